// Verifier of the predefined type "Bundessteuernummer": a tax number issued by
// the federal tax office, 13 digits beginning "91160".
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing.
class BundessteuernummerVerifier : public IFeldtypVordefiniert {
 public:
  static const BundessteuernummerVerifier& getInstance();

  // Without definition data 0 for any value; otherwise 301 for any fault of the
  // shared tax-number check (state code 91, tax office taken as known), else 0.
  // Exceptions of that check pass.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  BundessteuernummerVerifier() = default;
};

}  // namespace kelbonrules_54_0
