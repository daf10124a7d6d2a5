/*
 * Checks the form of the number first and then asks the caller's definition data whether the
 * office exists, so the lookup sees nothing but four-digit texts.
 */
#include "rules-runtime/verifiers/BundesfinanzamtsnummerVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

const BundesfinanzamtsnummerVerifier& BundesfinanzamtsnummerVerifier::getInstance() {
  static const BundesfinanzamtsnummerVerifier instance;
  return instance;
}

int BundesfinanzamtsnummerVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
  if (defdaten == nullptr) {
    return 0;
  }
  static const Pattern form = compilePattern("[0-9]{4}", 0);
  PatternMatcher matcher(form, value);
  if (!matcher.matches()) {
    return feldtypfehler::BUFANR_FORMAT;
  }
  // The pattern has limited the text to four digits, so the number lies between 0 and 9999 and the
  // cast to unsigned loses nothing.
  return defdaten->isFinanzamtBekannt(static_cast<unsigned>(toInt(value))) ? 0 : feldtypfehler::BUFANR_UNBEKANNT;
}

}  // namespace kelbonrules_54_0
