// Verifier of German business identification numbers with a distinguishing
// number.
#pragma once

#include <string>

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Type "WirtschaftsIdentifikationsnummerU": a business identification number,
// '-' and a five-digit distinguishing number ("Unterscheidungsmerkmal") from
// 00001 to 99999. One process-wide object.
class WIdNrUVerifier final : public IFeldtypVordefiniert {
 public:
  static const WIdNrUVerifier& getInstance();

  // 0 for a valid value, else 1901 wrong form, 1902 wrong check digit of the
  // business identification number. The definition data is not used and may
  // be null. Throws nothing but std::bad_alloc while its pattern or the
  // registry are first built.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  WIdNrUVerifier() = default;
};

}  // namespace kelbonrules_54_0
