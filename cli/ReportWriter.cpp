/*
 * Renders a finished document report as text or as JSON. For text, columnsOf turns a finding into
 * four strings, which widthsOf measures in a first pass and writeFinding prints in a second, so
 * both passes see the same strings; summaryLine closes the output and is all that a quiet run
 * gets. toJson goes its own way over the same report and keeps the raw values, with no "-" for
 * empty ones. Nothing here changes the report or keeps state between calls.
 */
#include "cli/ReportWriter.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/FieldLabels.hpp"

namespace kamso::cli {

namespace {

using Columns = std::array<std::string, 4>;
// The widths of the columns before the last, which is never padded.
using Widths = std::array<std::size_t, 3>;

// Columns on the screen: UTF-8 continuation bytes take none.
std::size_t displayWidth(const std::string& text) {
  // A continuation byte has the top bits 10, which the mask 0xC0 isolates. "für" has four bytes
  // but counts as 3, since the second byte of "ü" is skipped.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string codeText(int code) { return std::to_string(code) + " " + resultCodeName(code); }

// 0 takes the plural: "0 errors", "1 error", "2 errors".
std::string plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The second column joins rule and field with a space, or holds whichever of them is set. An empty
// origin or number becomes "-", so that a column is never blank and tab-separated output stays
// readable.
Columns columnsOf(const Finding& finding) {
  std::string origin = finding.rule.empty() ? finding.field : finding.rule;
  if (!finding.rule.empty() && !finding.field.empty()) origin += " " + finding.field;
  return {std::string(findingKindName(finding.kind)), origin.empty() ? "-" : origin,
          finding.number.empty() ? "-" : finding.number, withFieldLabels(finding.text)};
}

// Measures the findings of all blocks together, so the columns line up across the whole document
// and not just within a block. Without findings the widths stay 0.
Widths widthsOf(const DocumentReport& report) {
  Widths widths{};
  for (const BlockReport& block : report.blocks) {
    for (const Finding& finding : block.findings) {
      const Columns columns = columnsOf(finding);
      for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], displayWidth(columns[i]));
    }
  }
  return widths;
}

// Padded to the widths when there are any, else tab-separated.
void writeFinding(std::ostream& out, const Finding& finding, const std::optional<Widths>& widths) {
  const Columns columns = columnsOf(finding);
  out << "  ";
  for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
    out << columns[i];
    if (widths) {
      // Fills up to the widest entry plus a gap of two: width 8 and a text of 5 give 8 - 5 + 2 = 5
      // spaces. The widths must come from the report that holds this finding, as a wider text
      // would make the unsigned subtraction wrap.
      out << std::string((*widths)[i] - displayWidth(columns[i]) + 2, ' ');
    } else {
      out << '\t';
    }
  }
  out << columns.back() << "\n";
}

// The position counts from 0 but is shown from 1, so the first block without a ticket reads "1 (no
// ticket)".
std::string blockName(const BlockReport& block, std::size_t position) {
  return block.ticket.empty() ? std::to_string(position + 1) + " (no ticket)" : block.ticket;
}

}  // namespace

std::string summaryLine(const DocumentReport& report) {
  std::ostringstream line;
  line << report.file << ": ";
  // A document that was not processed gets no counts, as zeros could be taken for a clean result.
  if (!report.processed()) {
    line << "not processed: " << codeText(report.code);
    return line.str();
  }
  line << plural(report.blocks.size(), "block", "blocks") << ", " << plural(report.errorCount(), "error", "errors")
       << ", " << plural(report.hintCount(), "hint", "hints") << ": " << codeText(report.code);
  if (!report.pdfs.empty()) line << ", " << plural(report.pdfs.size(), "PDF", "PDFs") << " written";
  return line.str();
}

void writeText(std::ostream& out, const DocumentReport& report, const TextStyle& style) {
  if (!style.quiet) {
    // Skipped in quiet mode along with the blocks, since measuring formats each finding once more.
    const std::optional<Widths> widths = style.aligned ? std::optional<Widths>(widthsOf(report)) : std::nullopt;
    for (std::size_t i = 0; i < report.blocks.size(); ++i) {
      const BlockReport& block = report.blocks[i];
      out << report.file << " block " << blockName(block, i) << ": "
          << (block.code ? codeText(*block.code) : "not checked") << "\n";
      for (const Finding& finding : block.findings) writeFinding(out, finding, widths);
    }
  }
  out << summaryLine(report) << "\n";
}

nlohmann::ordered_json toJson(const DocumentReport& report) {
  nlohmann::ordered_json document;
  document["file"] = report.file;
  document["code"] = report.code;
  document["name"] = resultCodeName(report.code);
  document["processed"] = report.processed();
  document["failure"] = report.processed() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(report.failure);
  document["errors"] = report.errorCount();
  document["hints"] = report.hintCount();
  nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
  for (const BlockReport& block : report.blocks) {
    nlohmann::ordered_json findings = nlohmann::ordered_json::array();
    for (const Finding& finding : block.findings) {
      // nlohmann::json turns a list of pairs that each start with a string into an object, so each
      // row here is one key with its value.
      findings.push_back({{"kind", findingKindName(finding.kind)},
                          {"rule", finding.rule},
                          {"field", finding.field},
                          {"number", finding.number},
                          {"text", finding.text},
                          {"message", withFieldLabels(finding.text)}});
    }
    // An empty optional becomes JSON null in both code and name, which keeps the keys present for
    // a block that was not checked.
    const nlohmann::ordered_json code = block.code ? nlohmann::ordered_json(*block.code) : nullptr;
    const nlohmann::ordered_json name = block.code ? nlohmann::ordered_json(resultCodeName(*block.code)) : nullptr;
    blocks.push_back({{"ticket", block.ticket}, {"code", code}, {"name", name}, {"findings", findings}});
  }
  document["blocks"] = blocks;
  document["pdfs"] = report.pdfs;
  return document;
}

}  // namespace kamso::cli
