// Verifier of the predefined type "IBAN": international bank account number
// of a country of the single euro payments area.
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing. Never throws for a value; a failure to allocate
// while the patterns are compiled on first use passes as std::bad_alloc.
class IBANVerifier : public IFeldtypVordefiniert {
 public:
  static const IBANVerifier& getInstance();

  // 0 valid; 601 malformed; 602 country not in the payments area (a lower-case
  // code never is); 603 not the form of its country, or a German account number
  // of zeros; 604 wrong check digits. The definition data is not used.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  IBANVerifier() = default;
};

}  // namespace kelbonrules_54_0
