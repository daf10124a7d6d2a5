// Verifier of the predefined type "EMail": an e-mail address whose last domain
// label is a top-level domain of the built-in list.
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing; never throws for a value.
class EMailVerifier : public IFeldtypVordefiniert {
 public:
  static const EMailVerifier& getInstance();

  // 0 when the value is local part, "@" and dot-separated domain labels (ASCII
  // letters, digits, inner hyphens, 1 to 63 characters each) and its last label
  // is in the list, compared without regard to the case of ASCII letters;
  // otherwise 501. A single domain label must itself be a top-level domain.
  // The definition data is not used.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  EMailVerifier() = default;
};

}  // namespace kelbonrules_54_0
