/*
 * Asks the definition data whether it knows the abbreviation, passing the value on unaltered.
 * Without definition data nothing can be looked up, so the value counts as valid.
 */
#include "rules-runtime/verifiers/LaenderkuerzelVerifier.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"

namespace kelbonrules_54_0 {

const LaenderkuerzelVerifier& LaenderkuerzelVerifier::getInstance() {
  static const LaenderkuerzelVerifier instance;
  return instance;
}

int LaenderkuerzelVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
  if (defdaten == nullptr) {
    return 0;
  }
  return defdaten->isLaenderkuerzelBekannt(value) ? 0 : feldtypfehler::LAENDERKUERZEL_UNBEKANNT;
}

}  // namespace kelbonrules_54_0
