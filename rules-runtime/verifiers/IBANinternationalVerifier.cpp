#include "rules-runtime/verifiers/IBANinternationalVerifier.hpp"

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/CheckMod97.hpp"
#include "rules-runtime/verifiers/detail/BankCountryTables.hpp"

namespace kelbonrules_54_0 {

const IBANinternationalVerifier& IBANinternationalVerifier::getInstance() {
  static const IBANinternationalVerifier instance;
  return instance;
}

int IBANinternationalVerifier::check(const std::string& value,
                                     const IDefdatenSteuernummer*) const {
  static const Pattern form = compilePattern("([A-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", 0);
  PatternMatcher matcher(form, value);
  if (!matcher.matches()) {
    return 2001;
  }
  const std::string land = matcher.group(1);
  const Pattern* countryForm = detail::europeanIbanFormats().find(land);
  if (countryForm == nullptr) {
    countryForm = detail::otherIbanFormats().find(land);
  }
  // Countries without a known form are tested by their check digits alone.
  if (countryForm != nullptr && !detail::hasCountryForm(value, land, *countryForm)) {
    return 2002;
  }
  if (!checkMod97(value, 4)) {
    return 2003;
  }
  return 0;
}

}  // namespace kelbonrules_54_0
