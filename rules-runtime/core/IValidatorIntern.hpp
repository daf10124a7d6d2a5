// The rule dispatcher of a generated rule set, as the validation run calls it.
#pragma once

namespace kelbonrules_54_0 {

class MainValidatorController;
struct Kontrolldaten;

// Implemented by the generated rule set; shared by all runs, so it keeps no
// state of a run: everything a run needs comes through the controller.
class IValidatorIntern {
 public:
  virtual ~IValidatorIntern() = default;

  // Called once per run before the rules; may do nothing.
  virtual void prepare(MainValidatorController& controller) const = 0;
  // Runs the rule lists that kontrolldaten.regelart selects (REGELART_*);
  // another value throws std::runtime_error "Regelart <n> wird nicht
  // unterstuetzt.". Every rule reports through the controller.
  virtual void alleRegeln(MainValidatorController& controller, const Kontrolldaten& kontrolldaten) const = 0;
};

}  // namespace kelbonrules_54_0
