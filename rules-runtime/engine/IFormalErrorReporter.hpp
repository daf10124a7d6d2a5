// The part of a validation run's check command through which rule code
// reports a formal finding.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

class IErgebnis;
class IIdentifier;

// Implemented by the run's CheckCommand, which alone knows whether the run
// reports formal findings; the rule runner holds it by this interface so that
// it does not depend on the formal check itself.
class IFormalErrorReporter {
 public:
  virtual ~IFormalErrorReporter() = default;

  // Reports one formal finding of the occurrence into result, as the formal
  // check reports its own: under the name "formalePruefung", the key and the
  // text with every "<fieldName>" replaced by the occurrence's identifier
  // text, and only when the run reports formal findings. The occurrence is
  // borrowed for the call.
  virtual void addFormalError(IErgebnis* result, const IIdentifier* occurrence, const std::string& key,
                              const std::string& text) = 0;
};

}  // namespace kelbonrules_54_0
