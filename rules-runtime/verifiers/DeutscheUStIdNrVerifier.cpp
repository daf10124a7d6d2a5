/*
 * Narrows a value down by length, by its digits and at last by the validator registered for "DE",
 * with a separate error code for each step.
 */
#include "rules-runtime/verifiers/DeutscheUStIdNrVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

namespace kelbonrules_54_0 {

const DeutscheUStIdNrVerifier& DeutscheUStIdNrVerifier::getInstance() {
  static const DeutscheUStIdNrVerifier instance;
  return instance;
}

int DeutscheUStIdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern nineDigits = compilePattern("[1-9]{1}[0-9]{8}", 0);
  // The pattern asks for nine characters too; testing the size first gives a wrong length its own
  // code.
  if (value.size() != 9) {
    return feldtypfehler::DEUTSCHE_USTIDNR_LAENGE;
  }
  if (!PatternMatcher(nineDigits, value).matches()) {
    return feldtypfehler::DEUTSCHE_USTIDNR_FORMAT;
  }
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator("DE");
  // A null validator gives the same code as a failed number.
  return validator != nullptr && validator->isValid(value) ? 0 : feldtypfehler::DEUTSCHE_USTIDNR_UNGUELTIG;
}

}  // namespace kelbonrules_54_0
