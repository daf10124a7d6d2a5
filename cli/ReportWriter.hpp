// The output of check and print: per document its blocks and findings, as
// text (an aligned table on a terminal, tab-separated columns otherwise) or
// as JSON. Field placeholders of the message texts are shown as a reader
// knows the field (see FieldLabels.hpp).
#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/DocumentReport.hpp"

namespace kamso::cli {

struct TextStyle {
  // Pad the columns of the findings to one width (for a terminal).
  bool aligned = false;
  // Only the summary line of each document.
  bool quiet = false;
};

// The document's lines: per block the ticket with its result code ("not
// checked" for a block never checked), its findings under it, then the
// summary line.
void writeText(std::ostream& out, const DocumentReport& report, const TextStyle& style);
// The summary line alone: "FILE: B blocks, E errors, H hints: CODE NAME"
// (", P PDFs written" after a print), or "FILE: not processed: CODE NAME".
std::string summaryLine(const DocumentReport& report);

// The document as one JSON object:
// {"file", "code", "name", "processed", "failure" (null when processed),
//  "errors", "hints", "blocks": [{"ticket", "code", "name" (both null for a
//  block never checked), "findings": [{"kind", "rule", "field", "number",
//  "text" (as the plug-in gave it), "message" (its fields as a reader knows
//  them)}]}], "pdfs": [...]}
nlohmann::ordered_json toJson(const DocumentReport& report);

}  // namespace kamso::cli
