// The form every generated rule shares: its constants, the declaration of the
// rule to the run, the walk over its one combination of repetitions, the
// report of each combination its condition chain holds on, and the finding
// that an evaluation failure becomes.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "rules-runtime/values/ValidationResult.hpp"

namespace vimo_kamso_2026 {

// A field value that a condition chain reads at several places of one state:
// read at the first place reached, kept for the others. One object per
// state, local to the chain's call; a read that throws keeps nothing.
template <typename Value>
class ReadOnce {
 public:
  template <typename Read>
  const Value& get(Read&& read) {
    if (!value_) value_.emplace(read());
    return *value_;
  }

 private:
  std::optional<Value> value_;
};

// A link of a condition chain holds unless it yields false: undetermined
// counts as holding, so it never keeps a rule from reporting.
inline bool holds(kelbonrules_54_0::ValidationResult result) { return result != kelbonrules_54_0::VALIDATION_FALSE; }

// The constants of one generated rule: its path and severity, the space of
// its index pattern (the Usb -2 followed by index 1 on every path level of
// the report field; every container of the form occurs at most once, so the
// space holds exactly this one combination), its report field, message
// number and message text. A rule builds its form, like its selectors, on
// its first call and only reads them afterwards, so any number of runs use
// them at once.
class RuleForm {
 public:
  RuleForm(std::string rulePath, int severity, int levels, std::string reportField, std::string number,
           std::string text);

  // The selector of a field by its unique name, or of a group by its
  // container path, with the Usb -2 and index 1 on each of levels path
  // levels, built through a fresh FieldSelectorBuilder.
  static kelbonrules_54_0::FieldSelector field(const std::string& uniqueName, int levels);
  static kelbonrules_54_0::FieldSelector group(const std::string& containerPath, int levels);

  // One call of the rule in a run: sets the rule on the controller (flag 0:
  // reported occurrences take the Usb of the state), then walks the space;
  // for each combination chain(state) evaluates the condition chain (true:
  // it holds) and, when it holds, the rule reports once on its field with
  // its number and text. A std::exception thrown by the walk, the chain or
  // the report ends the walk and becomes one finding of the rule on its
  // field at the first combination, with its number and the
  // evaluation-failure text; the rule then returns normally. Other
  // exceptions, and those of building the iterator, leave the rule.
  //
  // The space's one combination is taken once, with the form: a walk of it
  // would yield the same state in every run, so no run builds an iterator.
  template <typename Chain>
  void run(kelbonrules_54_0::MainValidatorController& controller, Chain&& chain) const {
    controller.setRule(rulePath_, severity_, 0);
    try {
      if (chain(state_)) controller.report(reportField_, state_, number_, text_);
    } catch (const std::exception& error) {
      controller.reportException(reportField_, state_, number_, error);
    }
  }

  // The space's one combination: the index pattern, no semantic value.
  const kelbonrules_54_0::IterationState& state() const { return state_; }

 private:
  std::string rulePath_;
  int severity_;
  kelbonrules_54_0::RepetitionSpace space_;
  // space_'s first (and only) combination; read only after construction.
  kelbonrules_54_0::IterationState state_;
  std::string reportField_;
  std::string number_;
  std::string text_;
};

}  // namespace vimo_kamso_2026
