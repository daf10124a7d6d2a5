#include "rules-runtime/values/detail/DatumPatternPlan.hpp"

#include "rules-runtime/core/TextKeyedCache.hpp"
#include "rules-runtime/values/detail/DatumPatternText.hpp"

namespace kelbonrules_54_0::detail {

const DatumPatternPlan& datumPatternPlan(const std::string& pattern) {
  static TextKeyedCache<DatumPatternPlan> plans;
  return plans.get(pattern, [](const std::string& text) {
    // The plan owns its expression, so that making it takes no other cache's lock.
    const std::string expression = patternExpressionText(text);
    return DatumPatternPlan{compilePattern(expression, 0), patternLetters(text), patternSeparators(text),
                            datumGroupSteps(expression)};
  });
}

}  // namespace kelbonrules_54_0::detail
