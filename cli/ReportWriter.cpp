#include "cli/ReportWriter.hpp"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>

namespace kamso::cli {

namespace {

// Columns on the screen: UTF-8 continuation bytes take none.
std::size_t displayWidth(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string codeText(int code) { return std::to_string(code) + " " + resultCodeName(code); }

std::string plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::vector<std::string> columnsOf(const Finding& finding) {
  std::string origin = finding.rule.empty() ? finding.field : finding.rule;
  if (!finding.rule.empty() && !finding.field.empty()) origin += " " + finding.field;
  return {finding.kind, origin.empty() ? "-" : origin, finding.number.empty() ? "-" : finding.number, finding.text};
}

}  // namespace

std::string summaryLine(const DocumentReport& report) {
  std::ostringstream line;
  line << report.file << ": ";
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
    std::vector<std::size_t> widths(3, 0);
    if (style.aligned) {
      for (const BlockReport& block : report.blocks) {
        for (const Finding& finding : block.findings) {
          const std::vector<std::string> columns = columnsOf(finding);
          for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], displayWidth(columns[i]));
        }
      }
    }
    for (const BlockReport& block : report.blocks) {
      out << report.file << " block " << block.ticket << ": " << codeText(block.code) << "\n";
      for (const Finding& finding : block.findings) {
        const std::vector<std::string> columns = columnsOf(finding);
        out << "  ";
        for (std::size_t i = 0; i < columns.size(); ++i) {
          out << columns[i];
          if (i + 1 == columns.size()) break;
          if (style.aligned) {
            out << std::string(widths[i] - displayWidth(columns[i]) + 2, ' ');
          } else {
            out << '\t';
          }
        }
        out << "\n";
      }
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
      findings.push_back({{"kind", finding.kind},
                          {"rule", finding.rule},
                          {"field", finding.field},
                          {"number", finding.number},
                          {"text", finding.text}});
    }
    blocks.push_back(
        {{"ticket", block.ticket}, {"code", block.code}, {"name", resultCodeName(block.code)}, {"findings", findings}});
  }
  document["blocks"] = blocks;
  document["pdfs"] = report.pdfs;
  return document;
}

}  // namespace kamso::cli
