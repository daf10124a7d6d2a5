// What the kamso program reads of a transfer document itself, as a host
// does before it hands the document to the plug-in: the transfer header and
// the payload blocks with their tickets.
#pragma once

#include <string>
#include <vector>

namespace kamso::cli {

struct TransferFacts {
  std::string datenart;
  // The transfer header's version attribute ("11", "12").
  std::string version;
  std::string herstellerId;
  std::string testmerker;
  // One entry per payload block ("Nutzdatenblock") of the data part, in
  // document order: the block's NutzdatenTicket, "" for a block without one.
  std::vector<std::string> tickets;
};

// 0 (VIMO_OK) with the facts of the document `xml`, or the code of the
// failure with the reason in one line: VIMO_IO_PARSE_FEHLER for a document
// that is not well-formed XML or whose values cannot be decoded,
// VIMO_TRANSFER_ERR_XML_THEADER for one without a DatenArt in its transfer
// header. The XML parser must be initialised. The read of the whole
// document that decides what the program refuses.
int readTransferFacts(const std::string& xml, TransferFacts& facts, std::string& reason);

// The transfer header alone, from a parse that ends at the start tag of the
// data part ("/Kelbon[1]/DatenTeil[1]") or once every header value is
// found: 0 with the header's facts as readTransferFacts gives them (tickets
// left empty), or a code as readTransferFacts answers it for the part read.
// A document past its header is not looked at, so a 0 here does not mean
// that readTransferFacts would take the document; any other answer means
// nothing but that readTransferFacts must decide. The XML parser must be
// initialised.
int readTransferHeader(const std::string& xml, TransferFacts& facts, std::string& reason);

}  // namespace kamso::cli
