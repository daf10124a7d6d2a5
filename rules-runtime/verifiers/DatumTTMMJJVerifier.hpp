// Verifier of the predefined type "DATUM_TTMMJJ": a day date TT.MM.JJ.
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing; never throws for a value.
class DatumTTMMJJVerifier : public IFeldtypVordefiniert {
 public:
  static const DatumTTMMJJVerifier& getInstance();

  // 0 for an existing day of month 01 to 12, with 29 February in years
  // divisible by 4 ("00" included), otherwise 401. The definition data is not
  // used.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  DatumTTMMJJVerifier() = default;
};

}  // namespace kelbonrules_54_0
