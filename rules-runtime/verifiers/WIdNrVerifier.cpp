/*
 * Checks the form first and then lets the registry's German validator that allows a leading zero
 * judge the digits.
 */
#include "rules-runtime/verifiers/WIdNrVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

namespace kelbonrules_54_0 {

const WIdNrVerifier& WIdNrVerifier::getInstance() {
  static const WIdNrVerifier instance;
  return instance;
}

int WIdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern number = compilePattern("DE[0-9]{9}", 0);
  if (!PatternMatcher(number, value).matches()) {
    return feldtypfehler::WIDNR_FORMAT;
  }
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getWIdNrValidator();
  // The matched form guarantees eleven characters, so substr(2) leaves exactly nine digits; a null
  // validator would count as an invalid number, not as a crash.
  return validator != nullptr && validator->isValid(value.substr(2)) ? 0 : feldtypfehler::WIDNR_UNGUELTIG;
}

}  // namespace kelbonrules_54_0
