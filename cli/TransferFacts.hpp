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
// header. The XML parser must be initialised. The document's one header
// read: no other part of the program parses it.
int readTransferFacts(const std::string& xml, TransferFacts& facts, std::string& reason);

}  // namespace kamso::cli
