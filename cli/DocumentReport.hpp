// What checking (and printing) one transfer document found: its blocks with
// their findings, the code of the document and, when it stopped, why.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kamso::cli {

enum class FindingKind { error, hint };

// "error" or "hint", the word the reports write.
std::string_view findingKindName(FindingKind kind);

struct Finding {
  FindingKind kind = FindingKind::error;
  // The rule or check that fired: a plausibility rule's path, or
  // "formalePruefung" for the formal check of a field value; empty for a
  // check message of the frame (the plug-in's checks of headers and blocks).
  std::string rule;
  // The field it names, as the plug-in gives it; empty for a check message.
  std::string field;
  // The message number or error key.
  std::string number;
  // As the plug-in gave it: a field it names stands as '$<field path>$'.
  std::string text;
};

struct BlockReport {
  // The block's NutzdatenTicket; empty for a block without one.
  std::string ticket;
  // The code its findings give (0, VIMO_GLOBAL_PRUEF_FEHLER or
  // VIMO_GLOBAL_HINWEISE), the code that stopped the document in this block,
  // or none for a block that was never checked.
  std::optional<int> code;
  std::vector<Finding> findings;
};

struct DocumentReport {
  // As given on the command line ("-" for standard input).
  std::string file;
  // The merged result code of the document, or the code that stopped it.
  int code = 0;
  // Set when the document could not be processed: why, in one line.
  std::string failure;
  // Every payload block of the document, in document order.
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
