/*
 * Tests the shape of a bank code with a pattern and then looks up the two country letters its
 * first group captured, so the country test runs only on a value of the right form.
 */
#include "rules-runtime/verifiers/BICVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/detail/BankCountryTables.hpp"

namespace kelbonrules_54_0 {

const BICVerifier& BICVerifier::getInstance() {
  static const BICVerifier instance;
  return instance;
}

int BICVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern form = compilePattern("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?", 0);
  PatternMatcher matcher(form, value);
  if (!matcher.matches()) {
    return feldtypfehler::BIC_FORMAT;
  }
  // The letters are handed over as typed; the pattern admits both cases.
  if (!detail::isBicCountryCode(matcher.group(1))) {
    return feldtypfehler::BIC_LAENDERCODE;
  }
  return 0;
}

}  // namespace kelbonrules_54_0
