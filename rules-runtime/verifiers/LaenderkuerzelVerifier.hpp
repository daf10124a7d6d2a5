// Verifier of the predefined type "Laenderkuerzel": a country abbreviation
// known to the definition data.
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing; never throws for a value.
class LaenderkuerzelVerifier : public IFeldtypVordefiniert {
 public:
  static const LaenderkuerzelVerifier& getInstance();

  // Without definition data 0; otherwise 801 when the definition data does not
  // know the value as it stands, else 0.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  LaenderkuerzelVerifier() = default;
};

}  // namespace kelbonrules_54_0
