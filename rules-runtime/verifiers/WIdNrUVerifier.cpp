/*
 * Matches a business identification number and its suffix against one pattern, then has the
 * registry's German validator that allows a leading zero judge the nine digits after "DE".
 */
#include "rules-runtime/verifiers/WIdNrUVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

namespace kelbonrules_54_0 {

const WIdNrUVerifier& WIdNrUVerifier::getInstance() {
  static const WIdNrUVerifier instance;
  return instance;
}

int WIdNrUVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  // Group 1 is the business identification number, group 2 the
  // distinguishing number, which no other test reads.
  static const Pattern numberWithSuffix =
      compilePattern("(DE[0-9]{9})-(0000[1-9]|000[1-9][0-9]|00[1-9][0-9]{2}|0[1-9][0-9]{3}|[1-9][0-9]{4})", 0);
  PatternMatcher matcher(numberWithSuffix, value);
  if (!matcher.matches()) {
    return feldtypfehler::WIDNRU_FORMAT;
  }
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getWIdNrValidator();
  // For "DE012345678-00001" group 1 is "DE012345678" and the validator reads "012345678". A suffix
  // of "00000" never gets here: no alternative of the pattern accepts it, so it ends as
  // WIDNRU_FORMAT.
  return validator != nullptr && validator->isValid(matcher.group(1).substr(2)) ? 0 : feldtypfehler::WIDNRU_UNGUELTIG;
}

}  // namespace kelbonrules_54_0
