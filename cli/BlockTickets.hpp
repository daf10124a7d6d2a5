// The tickets of a transfer document's payload blocks, taken from its data
// part once the plug-in has read the document: a scan of the markup alone,
// exact for well-formed XML, which the plug-in's successful read has shown
// the document to be. It spares the program a parse of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kamso::cli {

// One entry per "Nutzdatenblock" child element of the data part, in
// document order: the text of the block's first NutzdatenHeader's first
// NutzdatenTicket, decoded as readTransferFacts decodes it, "" for a block
// without one. Elements are matched by their local names, as the XML query
// reader matches them. `content` is the content of the document's
// "/Kelbon[1]/DatenTeil[1]", as the plug-in's read hands it to the request
// (IProcessingRequest::setDatenTeil). nullopt where the scan cannot vouch
// for the answer: content that is not well-formed as far as the scan sees
// (markup left open, an end tag without its start, a declaration other
// than a comment or a CDATA section), or a ticket whose value cannot be
// decoded; the caller then reads the whole document. Thread-safe; never
// throws but std::bad_alloc.
std::optional<std::vector<std::string>> readBlockTickets(std::string_view content);

}  // namespace kamso::cli
