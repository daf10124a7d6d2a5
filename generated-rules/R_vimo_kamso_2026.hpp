// The rule dispatcher of the form's rule set: which rule lists a run's rule
// kind selects, and how a list calls its rules.
#pragma once

#include <span>
#include <vector>

#include "rules-runtime/core/IValidatorIntern.hpp"

namespace kelbonrules_54_0 {
class MainValidatorController;
struct Kontrolldaten;
}  // namespace kelbonrules_54_0

namespace vimo_kamso_2026 {

class Meta_vimo_kamso_2026;
class R_vimo_kamso_2026;

// A generated rule: "mvk_" and the rule name. It reads the dispatcher only
// for the form's model and the root index not at all; it reports through the
// controller and lets through only what its own form does not catch.
using RegelFunktion = void (*)(const R_vimo_kamso_2026& regelwerk, kelbonrules_54_0::MainValidatorController& ctrl,
                               const std::vector<int>& wurzel);

// One entry of a rule list: the rule's function name, under which it is
// timed, and the function.
struct RegelEintrag {
  const char* name;
  RegelFunktion regel;
};

// The form's implementation of the runtime's rule-set interface ("R_" the
// rules of the form). One per validator; it keeps no run state, so one
// dispatcher serves concurrent runs. Borrows the model, which outlives it.
class R_vimo_kamso_2026 : public kelbonrules_54_0::IValidatorIntern {
 public:
  explicit R_vimo_kamso_2026(Meta_vimo_kamso_2026& meta) : meta_(&meta) {}

  // Nothing to prepare in this rule set.
  void prepare(kelbonrules_54_0::MainValidatorController&) const override {}

  // By kontrolldaten.regelart: REGELART_FEHLER the document-level list, then
  // the error list; REGELART_HINWEISE the hint list; REGELART_KEINE
  // nothing; REGELART_ALLE the document-level list, then the list of all
  // rules. The document-level list runs once with the index {0}, the others
  // once for the first occurrence of the root group, with the index {1}, and
  // not at all when the data hold no root group. Any other rule kind throws
  // std::runtime_error "Regelart <n> wird nicht unterstuetzt." before a rule
  // runs. Whatever a rule lets through ends the run there.
  void alleRegeln(kelbonrules_54_0::MainValidatorController& controller,
                  const kelbonrules_54_0::Kontrolldaten& kontrolldaten) const override;

  const Meta_vimo_kamso_2026& getMeta() const { return *meta_; }

 private:
  // Calls the rules of list in order, each between the controller's
  // startTimer and logRuleTime under its name with index[0].
  void runList(std::span<const RegelEintrag> list, kelbonrules_54_0::MainValidatorController& controller,
               const std::vector<int>& index) const;
  // The list for each recorded occurrence of the root group that is visited:
  // the first one, when any is recorded.
  void runPerRoot(std::span<const RegelEintrag> list, kelbonrules_54_0::MainValidatorController& controller) const;

  Meta_vimo_kamso_2026* meta_;
};

}  // namespace vimo_kamso_2026
