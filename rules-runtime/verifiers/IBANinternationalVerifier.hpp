// Verifier of the predefined type "IBANinternational": international bank
// account number of any country.
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing. Never throws for a value; a failure to allocate
// while the patterns are compiled on first use passes as std::bad_alloc.
class IBANinternationalVerifier : public IFeldtypVordefiniert {
 public:
  static const IBANinternationalVerifier& getInstance();

  // 0 valid; 2001 malformed (the country code in capitals); 2002 not the form
  // of its country, or a German account number of zeros (a country without a
  // known form skips this test); 2003 wrong check digits. The definition data
  // is not used.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  IBANinternationalVerifier() = default;
};

}  // namespace kelbonrules_54_0
