#include "generated-rules/RuleForm.hpp"

#include <vector>

#include "rules-runtime/core/SpecialIndices.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"

namespace vimo_kamso_2026 {

using kelbonrules_54_0::FieldSelector;
using kelbonrules_54_0::FieldSelectorBuilder;
using kelbonrules_54_0::INDEX_NONE;

namespace {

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

RuleForm::RuleForm(kelbonrules_54_0::MainValidatorController& controller, const std::string& rulePath, int severity,
                   int levels)
    : controller_(controller), space_(indexPattern(levels), indexPattern(levels)) {
  controller_.setRule(rulePath, severity, 0);
}

FieldSelector RuleForm::field(const std::string& uniqueName, int levels) {
  return selector(uniqueName, FieldSelectorBuilder::IS_FIELD, levels);
}

FieldSelector RuleForm::group(const std::string& containerPath, int levels) {
  return selector(containerPath, FieldSelectorBuilder::IS_GROUP, levels);
}

void RuleForm::report(const char* reportField, const kelbonrules_54_0::IterationState& state, const char* number,
                      const char* text) const {
  controller_.report(reportField, state, number, text);
}

void RuleForm::reportFailure(const char* reportField, const char* number, const std::exception& error) const {
  controller_.reportException(reportField, space_.firstState(), number, error);
}

}  // namespace vimo_kamso_2026
