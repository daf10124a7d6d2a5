// Verifier of the predefined type "DATUM_MMJJ": a month date MM.JJ.
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing; never throws for a value.
class DatumMMJJVerifier : public IFeldtypVordefiniert {
 public:
  static const DatumMMJJVerifier& getInstance();

  // 0 for month 01 to 12 and any two-digit year, otherwise 401. The definition
  // data is not used.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  DatumMMJJVerifier() = default;
};

}  // namespace kelbonrules_54_0
