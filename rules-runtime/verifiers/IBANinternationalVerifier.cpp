#include "rules-runtime/verifiers/IBANinternationalVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/CheckMod97.hpp"
#include "rules-runtime/verifiers/detail/BankCountryTables.hpp"

namespace kelbonrules_54_0 {

const IBANinternationalVerifier& IBANinternationalVerifier::getInstance() {
  static const IBANinternationalVerifier instance;
  return instance;
}

int IBANinternationalVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern form = compilePattern("([A-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", 0);
  const std::string_view land = detail::leadingCode(value);
  const Pattern* countryForm = detail::europeanIbanFormats().find(land);
  if (countryForm == nullptr) {
    countryForm = detail::otherIbanFormats().find(land);
  }
  // As for the SEPA IBAN, a value in its country's form needs one match.
  if (countryForm != nullptr && detail::matchesWhole(*countryForm, value)) {
    if (detail::isGermanZeroAccount(value)) {
      return feldtypfehler::IBANINT_LAENDERFORMAT;
    }
    return checkMod97(value, 4) ? 0 : feldtypfehler::IBANINT_PRUEFZIFFER;
  }
  if (!detail::matchesWhole(form, value)) {
    return feldtypfehler::IBANINT_FORMAT;
  }
  // A country without a known form is tested by its check digits alone.
  if (countryForm != nullptr) {
    return feldtypfehler::IBANINT_LAENDERFORMAT;
  }
  return checkMod97(value, 4) ? 0 : feldtypfehler::IBANINT_PRUEFZIFFER;
}

}  // namespace kelbonrules_54_0
