// The form every generated rule shares: it declares the rule to the run,
// builds the rule's field selectors and its one combination of repetitions,
// reports each combination its condition chain holds on, and turns an
// evaluation failure into a finding of the rule.
#pragma once

#include <exception>
#include <string>

#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "rules-runtime/values/ValidationResult.hpp"

namespace vimo_kamso_2026 {

// A link of a condition chain holds unless it yields false: undetermined
// counts as holding, so it never keeps a rule from reporting.
inline bool holds(kelbonrules_54_0::ValidationResult result) { return result != kelbonrules_54_0::VALIDATION_FALSE; }

// One call of one generated rule. Built first in the rule: it sets the rule
// (path, severity, flag 0, so reported occurrences take the Usb of the
// state) and builds the space of the rule's index pattern, the Usb -2
// followed by index 1 on every path level of the report field. Every
// container of the form occurs at most once, so the space holds exactly this
// one combination. Lives on the stack of the rule's call; borrows the
// controller.
class RuleForm {
 public:
  RuleForm(kelbonrules_54_0::MainValidatorController& controller, const std::string& rulePath, int severity,
           int levels);

  // The selector of a field by its unique name, or of a group by its
  // container path, with the Usb -2 and index 1 on each of levels path
  // levels, built through a fresh FieldSelectorBuilder.
  static kelbonrules_54_0::FieldSelector field(const std::string& uniqueName, int levels);
  static kelbonrules_54_0::FieldSelector group(const std::string& containerPath, int levels);

  // Walks the space: for each combination chain(state) evaluates the
  // condition chain (true: it holds) and, when it holds, the rule reports
  // once on reportField with its number and text. A std::exception thrown by
  // the walk, the chain or the report ends the walk and becomes one finding
  // of the rule on reportField at the first combination, with the number
  // and the evaluation-failure text; the rule then returns normally. Other
  // exceptions, and those of building the iterator, leave the rule.
  template <typename Chain>
  void run(const char* reportField, const char* number, const char* text, Chain&& chain) const {
    kelbonrules_54_0::RepetitionIterator combinations = space_.iterator();
    try {
      while (combinations.hasNext()) {
        const kelbonrules_54_0::IterationState state = combinations.next();
        if (chain(state)) report(reportField, state, number, text);
      }
    } catch (const std::exception& error) {
      reportFailure(reportField, number, error);
    }
  }

 private:
  void report(const char* reportField, const kelbonrules_54_0::IterationState& state, const char* number,
              const char* text) const;
  void reportFailure(const char* reportField, const char* number, const std::exception& error) const;

  kelbonrules_54_0::MainValidatorController& controller_;
  kelbonrules_54_0::RepetitionSpace space_;
};

}  // namespace vimo_kamso_2026
