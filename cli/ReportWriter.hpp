// The output of check and print: per document its blocks and findings, as
// text (an aligned table on a terminal, tab-separated columns otherwise) or
// as JSON.
#pragma once

#include <iosfwd>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/DocumentReport.hpp"

namespace kamso::cli {

struct TextStyle {
  // Pad the columns of the findings to one width (for a terminal).
  bool aligned = false;
  // Only the summary line of each document.
  bool quiet = false;
};

// The document's lines: per block the ticket with its result code, its
// findings under it, then the summary line.
void writeText(std::ostream& out, const DocumentReport& report, const TextStyle& style);
// The summary line alone.
std::string summaryLine(const DocumentReport& report);

// The document as one JSON object:
// {"file", "code", "name", "processed", "failure" (null when processed),
//  "errors", "hints", "blocks": [{"ticket", "code", "name",
//  "findings": [{"kind", "rule", "field", "number", "text"}]}], "pdfs": [...]}
nlohmann::ordered_json toJson(const DocumentReport& report);

}  // namespace kamso::cli
