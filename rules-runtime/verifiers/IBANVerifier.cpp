#include "rules-runtime/verifiers/IBANVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/CheckMod97.hpp"
#include "rules-runtime/verifiers/detail/BankCountryTables.hpp"

namespace kelbonrules_54_0 {

const IBANVerifier& IBANVerifier::getInstance() {
  static const IBANVerifier instance;
  return instance;
}

int IBANVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern form = compilePattern("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", 0);
  // Every country form implies the general form with the country code in its
  // first two characters, so a value in its country's form needs one match;
  // any other value takes the tests in their order.
  const Pattern* countryForm = detail::sepaIbanFormats().find(detail::leadingCode(value));
  if (countryForm != nullptr && detail::matchesWhole(*countryForm, value)) {
    if (detail::isGermanZeroAccount(value)) {
      return feldtypfehler::IBAN_LAENDERFORMAT;
    }
    return checkMod97(value, 4) ? 0 : feldtypfehler::IBAN_PRUEFZIFFER;
  }
  if (!detail::matchesWhole(form, value)) {
    return feldtypfehler::IBAN_FORMAT;
  }
  return countryForm == nullptr ? feldtypfehler::IBAN_LAENDERCODE : feldtypfehler::IBAN_LAENDERFORMAT;
}

}  // namespace kelbonrules_54_0
