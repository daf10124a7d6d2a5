/*
 * Lets the pattern settle the digits and the dot, then compares the first two characters to rule
 * out the months that the pattern still lets through.
 */
#include "rules-runtime/verifiers/DatumMMJJVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"

namespace kelbonrules_54_0 {

const DatumMMJJVerifier& DatumMMJJVerifier::getInstance() {
  static const DatumMMJJVerifier instance;
  return instance;
}

int DatumMMJJVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern form = compilePattern("^[0-1][0-9]\\.[0-9]{2}$", 0);
  PatternMatcher matcher(form, value);
  if (!matcher.matches()) {
    return feldtypfehler::DATUM_UNGUELTIG;
  }
  const char tens = value[0];
  const char ones = value[1];
  // The pattern leaves 00 to 19, so 00 and 13 to 19 are refused here, while "12.99" passes.
  if ((tens == '0' && ones == '0') || (tens == '1' && ones > '2')) {
    return feldtypfehler::DATUM_UNGUELTIG;
  }
  return 0;
}

}  // namespace kelbonrules_54_0
