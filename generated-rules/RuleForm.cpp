/*
 * Builds the constants of a generated rule and the selectors for its fields and groups. The
 * constructor and both selector factories follow one index scheme, INDEX_NONE for the Usb and then
 * FIRST_REPETITION per path level, so a rule's state and its selectors point at the same
 * occurrence.
 */
#include "generated-rules/RuleForm.hpp"

#include <utility>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"

namespace vimo_kamso_2026 {

using kelbonrules_54_0::FieldSelector;
using kelbonrules_54_0::FieldSelectorBuilder;
using kelbonrules_54_0::INDEX_NONE;

namespace {

// Two levels give {-2, 1, 1}, and zero levels give just {-2}. A negative count is not allowed,
// since front() needs an element.
std::vector<int> indexPattern(int levels) {
  std::vector<int> pattern(static_cast<std::size_t>(levels) + 1, kelbonrules_54_0::FIRST_REPETITION);
  pattern.front() = INDEX_NONE;
  return pattern;
}

FieldSelector selector(const std::string& name, std::int32_t isField, int levels) {
  FieldSelectorBuilder builder;
  builder.setName(name).setIsField(isField).setUsb(INDEX_NONE);
  for (int level = 0; level < levels; ++level) builder.addIndex(kelbonrules_54_0::FIRST_REPETITION);
  FieldSelector built;
  builder.build(built);
  return built;
}

}  // namespace

// state_ is taken from space_, so space_ must stay declared before it in the class.
RuleForm::RuleForm(std::string rulePath, int severity, int levels, std::string reportField, std::string number,
                   std::string text)
    : rulePath_(std::move(rulePath)),
      severity_(severity),
      space_(indexPattern(levels), indexPattern(levels)),
      state_(space_.firstState()),
      reportField_(std::move(reportField)),
      number_(std::move(number)),
      text_(std::move(text)) {}

FieldSelector RuleForm::field(const std::string& uniqueName, int levels) {
  return selector(uniqueName, FieldSelectorBuilder::IS_FIELD, levels);
}

FieldSelector RuleForm::group(const std::string& containerPath, int levels) {
  return selector(containerPath, FieldSelectorBuilder::IS_GROUP, levels);
}

}  // namespace vimo_kamso_2026
