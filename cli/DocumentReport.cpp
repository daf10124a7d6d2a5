/*
 * Tallies findings over all blocks of a document and turns kinds and codes into the words the
 * reports write. The counts are taken afresh at each call, so they follow later changes to the
 * blocks.
 */
#include "cli/DocumentReport.hpp"

#include "host/print/TemplateRenderer.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::cli {

namespace {

std::size_t countOf(const std::vector<BlockReport>& blocks, FindingKind kind) {
  std::size_t count = 0;
  for (const BlockReport& block : blocks) {
    for (const Finding& finding : block.findings)
      if (finding.kind == kind) ++count;
  }
  return count;
}

}  // namespace

std::string_view findingKindName(FindingKind kind) { return kind == FindingKind::error ? "error" : "hint"; }

std::size_t DocumentReport::errorCount() const { return countOf(blocks, FindingKind::error); }
std::size_t DocumentReport::hintCount() const { return countOf(blocks, FindingKind::hint); }

std::string resultCodeName(int code) {
  // Only the renderer's codes listed here are named on the spot; any other, 0 included, goes to
  // errorCodeName.
  switch (code) {
    case vimo::print2::kRenderPageDescriptionInvalid:
      return "RENDER_PAGE_DESCRIPTION_INVALID";
    case vimo::print2::kRenderClassUnknown:
      return "RENDER_CLASS_UNKNOWN";
    case vimo::print2::kRenderOutputFailed:
      return "RENDER_OUTPUT_FAILED";
    default:
      return vimo::util::errorCodeName(code);
  }
}

}  // namespace kamso::cli
