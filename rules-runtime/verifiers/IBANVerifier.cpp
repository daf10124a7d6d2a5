#include "rules-runtime/verifiers/IBANVerifier.hpp"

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
  PatternMatcher matcher(form, value);
  if (!matcher.matches()) {
    return 601;
  }
  const std::string land = matcher.group(1);
  const Pattern* countryForm = detail::sepaIbanFormats().find(land);
  if (countryForm == nullptr) {
    return 602;
  }
  if (!detail::hasCountryForm(value, land, *countryForm)) {
    return 603;
  }
  if (!checkMod97(value, 4)) {
    return 604;
  }
  return 0;
}

}  // namespace kelbonrules_54_0
