/*
 * Holds the compiled pattern in a function-local static, whose one-time initialisation C++ makes
 * thread-safe.
 */
#include "rules-runtime/values/RuntimeConstants.hpp"

namespace kelbonrules_54_0 {

const Pattern& relativeIndexPlaceholderPattern() {
  static const Pattern pattern = compilePattern(RELATIVE_INDEX_PLACEHOLDER_PATTERN, 0);
  return pattern;
}

}  // namespace kelbonrules_54_0
