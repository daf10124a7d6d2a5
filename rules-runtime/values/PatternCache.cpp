/*
 * Looks an expression up in one static cache shared by its callers and compiles it when missing.
 */
#include "rules-runtime/values/PatternCache.hpp"

#include "rules-runtime/core/TextKeyedCache.hpp"

namespace kelbonrules_54_0 {

const Pattern& compileCachedPattern(const std::string& expression) {
  static TextKeyedCache<Pattern> cache;
  return cache.get(expression, [](const std::string& text) { return compilePattern(text, 0); });
}

}  // namespace kelbonrules_54_0
