// Verifier of the predefined type "IDNr": the 11-digit personal tax
// identification number ("Identifikationsnummer").
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing; never throws for a value.
class IdNrVerifier : public IFeldtypVordefiniert {
 public:
  static const IdNrVerifier& getInstance();

  // In test order: 703 not 11 characters; 701 not 11 digits; 702 the first ten
  // digits do not have exactly one digit repeated two or three times, or it is
  // repeated three times in a row; 704 wrong check digit (ISO/IEC 7064
  // MOD 11,10); 705 valid but a test number (first digit "0"); otherwise 0.
  // The definition data is not used.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  IdNrVerifier() = default;
};

}  // namespace kelbonrules_54_0
