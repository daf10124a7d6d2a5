// The process-wide cache of compiled expressions, keyed by their text.
#pragma once

#include <string>

#include "rules-runtime/values/Pattern.hpp"

namespace kelbonrules_54_0 {

// The cached compilation of expression (compilePattern with options 0),
// compiled and inserted on first use. The entry lives, at the same address,
// until unload; match it with a PatternMatcher of your own. Safe from any
// thread: a hit takes no exclusive lock, and a text is compiled once however
// many threads ask for it together (TextKeyedCache). An expression that does
// not compile throws as compilePattern does, on every call, and leaves the
// cache unchanged.
const Pattern& compileCachedPattern(const std::string& expression);

}  // namespace kelbonrules_54_0
