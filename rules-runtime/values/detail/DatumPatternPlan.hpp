// What the parser and the formatter derive from a date pattern, kept once
// per pattern text.
#pragma once

#include <string>
#include <vector>

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/detail/DatumGroupScan.hpp"

namespace kelbonrules_54_0::detail {

// The derived forms of one date pattern: its compiled expression, its part
// letters and its separator list, as patternExpressionText, patternLetters
// and patternSeparators give them, and the expression's groups for the scan
// without the engine (empty when the expression needs the engine).
struct DatumPatternPlan {
  Pattern expression;
  std::vector<char> letters;
  std::vector<char> separators;
  std::vector<DatumGroupStep> steps;
};

// The plan of the pattern, made on first use and kept, at the same address,
// until unload. Safe from any thread; a known pattern takes no exclusive lock
// (TextKeyedCache). Throws std::runtime_error when the pattern's expression
// does not compile; nothing is kept then.
const DatumPatternPlan& datumPatternPlan(const std::string& pattern);

}  // namespace kelbonrules_54_0::detail
