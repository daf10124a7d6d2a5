// Verifier of the predefined type "Bundesfinanzamtsnummer": a four-digit
// tax-office number.
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing; never throws for a value.
class BundesfinanzamtsnummerVerifier : public IFeldtypVordefiniert {
 public:
  static const BundesfinanzamtsnummerVerifier& getInstance();

  // Without definition data 0 for any value; otherwise 201 not four digits,
  // 202 tax office unknown, else 0.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  BundesfinanzamtsnummerVerifier() = default;
};

}  // namespace kelbonrules_54_0
