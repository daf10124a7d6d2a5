// Verifier of German VAT identification numbers without their prefix.
#pragma once

#include <string>

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Type "deutscheUStIdNr": the nine digits of a German VAT identification
// number without its prefix. One process-wide object.
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
 public:
  static const DeutscheUStIdNrVerifier& getInstance();

  // 0 for a valid number, else 1101 not 9 characters (bytes), 1102 not nine
  // digits with the first not 0, 1103 wrong check digit. The definition data
  // is not used and may be null. Throws nothing but std::bad_alloc while its
  // pattern or the registry are first built.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  DeutscheUStIdNrVerifier() = default;
};

}  // namespace kelbonrules_54_0
