/*
 * Hands the value to the shared tax-number check with a pattern of its own and folds every fault
 * code of that check into a single one.
 */
#include "rules-runtime/verifiers/BundessteuernummerVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/verifiers/SteuernummerVerifier.hpp"

namespace kelbonrules_54_0 {

const BundessteuernummerVerifier& BundessteuernummerVerifier::getInstance() {
  static const BundessteuernummerVerifier instance;
  return instance;
}

int BundessteuernummerVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
  // Without groups, so the procedure lookup gets no tax-office number.
  static const Pattern federal = compilePattern("91160[0-9]{8}", 0);
  // The definition data is passed on untested, so the result for null is the shared check's own.
  const int code = SteuernummerVerifier::getInstance().checkInternalForm(value, defdaten, federal, true);
  return code == 0 ? 0 : feldtypfehler::BUNDESSTEUERNUMMER_UNGUELTIG;
}

}  // namespace kelbonrules_54_0
