// Verifier of German business identification numbers
// ("Wirtschafts-Identifikationsnummer").
#pragma once

#include <string>

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Type "WirtschaftsIdentifikationsnummer": "DE" and nine digits with the check
// digit of German VAT identification numbers; unlike those, the first digit
// may be 0. One process-wide object.
class WIdNrVerifier final : public IFeldtypVordefiniert {
 public:
  static const WIdNrVerifier& getInstance();

  // 0 for a valid number, else 1701 not "DE" and nine digits, 1702 wrong
  // check digit. The definition data is not used and may be null. Throws
  // nothing but std::bad_alloc while its pattern or the registry are first
  // built.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  WIdNrVerifier() = default;
};

}  // namespace kelbonrules_54_0
