// Verifier of the predefined type "BIC": business identifier code of a bank,
// 8 or 11 characters.
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing. Never throws for a value; a failure to allocate
// while the patterns are compiled on first use passes as std::bad_alloc.
class BICVerifier : public IFeldtypVordefiniert {
 public:
  static const BICVerifier& getInstance();

  // 0 valid; 101 malformed (four letters bank, two letters country, two letters
  // or digits location, optional three letters or digits branch); 102 the
  // country code is not one a BIC may carry. The definition data is not used.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  BICVerifier() = default;
};

}  // namespace kelbonrules_54_0
