/*
 * Matches the address against a pattern whose two groups capture domain labels, then looks up the
 * last label in the list of top-level domains.
 */
#include "rules-runtime/verifiers/EMailVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/verifiers/TopLevelDomains.hpp"

namespace kelbonrules_54_0 {

const EMailVerifier& EMailVerifier::getInstance() {
  static const EMailVerifier instance;
  return instance;
}

int EMailVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern address = compilePattern(
      "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
      "(?:\\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*",
      0);
  PatternMatcher matcher(address, value);
  if (!matcher.matches()) {
    return feldtypfehler::EMAIL_UNGUELTIG;
  }
  // Group 2 holds the last of the further labels; without one, the first
  // label is the top-level domain.
  std::string candidate = matcher.group(2);
  if (candidate.empty()) {
    candidate = matcher.group(1);
  }
  return topLevelDomains().count(toLower(candidate)) != 0 ? 0 : feldtypfehler::EMAIL_UNGUELTIG;
}

}  // namespace kelbonrules_54_0
