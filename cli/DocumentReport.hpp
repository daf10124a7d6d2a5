// What checking (and printing) one transfer document found.
#pragma once

#include <string>
#include <vector>

namespace kamso::cli {

struct Finding {
  // "error" or "hint".
  std::string kind;
  // The rule that fired, or empty for a check of the frame or a formal check.
  std::string rule;
  std::string field;
  // The message number (error key).
  std::string number;
  std::string text;
};

struct BlockReport {
  std::string ticket;
  // 0, VIMO_GLOBAL_PRUEF_FEHLER or VIMO_GLOBAL_HINWEISE by its findings.
  int code = 0;
  std::vector<Finding> findings;
};

struct DocumentReport {
  // As given on the command line ("-" for standard input).
  std::string file;
  // The merged result code of the document, or the code that stopped it.
  int code = 0;
  // Set when the document could not be processed: why, in one line.
  std::string failure;
  std::vector<BlockReport> blocks;
  // The PDFs written, in block order.
  std::vector<std::string> pdfs;

  bool processed() const { return failure.empty(); }
  std::size_t errorCount() const;
  std::size_t hintCount() const;
};

// The symbolic name of a result code of the plug-in or of the host's
// renderer; "UNKNOWN_ERROR_CODE" for others.
std::string resultCodeName(int code);

}  // namespace kamso::cli
