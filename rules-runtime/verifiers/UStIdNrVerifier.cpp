#include "rules-runtime/verifiers/UStIdNrVerifier.hpp"

#include <algorithm>
#include <string_view>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

namespace kelbonrules_54_0 {

const UStIdNrVerifier& UStIdNrVerifier::getInstance() {
  static const UStIdNrVerifier instance;
  return instance;
}

int UStIdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern outerForm = compilePattern("[A-Z]{2}[a-zA-Z0-9\\+\\*]*", 0);
  if (!PatternMatcher(outerForm, value).matches()) {
    return feldtypfehler::USTIDNR_FORMAT;
  }
  // The pattern admits ASCII only, so sizes are counts of characters.
  const std::string_view prefix = std::string_view(value).substr(0, 2);
  const std::size_t restSize = value.size() - 2;
  if (prefix == "DE") {
    if (restSize != 9) {
      return feldtypfehler::USTIDNR_LAENGE_DE;
    }
  } else if (restSize < 5) {
    return feldtypfehler::USTIDNR_ZU_KURZ;
  } else if (restSize > 12) {
    return feldtypfehler::USTIDNR_ZU_LANG;
  }
  // Dutch parts may hold '+' and '*'; their validator reads them. Within the
  // outer form, the form without them is the absence of both characters: a
  // scan answers as a second match would, without its match data.
  if (prefix != "NL" && std::any_of(value.begin(), value.end(), [](char c) { return c == '+' || c == '*'; })) {
    return feldtypfehler::USTIDNR_UNGUELTIG;
  }
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(std::string(prefix));
  // At most 12 characters: the rest stays in the short-string buffer.
  return validator != nullptr && validator->isValid(value.substr(2)) ? 0 : feldtypfehler::USTIDNR_UNGUELTIG;
}

}  // namespace kelbonrules_54_0
