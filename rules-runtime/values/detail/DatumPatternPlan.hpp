// What the parser and the formatter derive from a date pattern, kept once
// per pattern text.
#pragma once

#include <string>
#include <vector>

#include "rules-runtime/values/Pattern.hpp"

namespace kelbonrules_54_0::detail {

// The derived forms of one date pattern: its compiled expression (an entry of
// the process-wide pattern cache), its part letters and its separator list,
// exactly as datumRegexText, datumPatternLetters and separatorsOfPattern
// give them.
struct DatumPatternPlan {
  const Pattern* expression;
  std::vector<char> letters;
  std::vector<char> separators;
};

// The plan of the pattern, made on first use and kept, at the same address,
// until unload. Safe from any thread: the plans are guarded by their own
// lock, which is never held while the pattern cache is asked. Throws
// std::runtime_error when the pattern's expression does not compile; nothing
// is kept then.
const DatumPatternPlan& datumPatternPlan(const std::string& pattern);

}  // namespace kelbonrules_54_0::detail
