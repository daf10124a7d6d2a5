// Verifier of VAT identification numbers ("Umsatzsteuer-Identifikationsnummer")
// of the member states.
#pragma once

#include <string>

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Type "UStIdNr": a member state's two-letter prefix and its national part,
// judged by the country validator of the prefix. One process-wide object.
class UStIdNrVerifier final : public IFeldtypVordefiniert {
 public:
  static const UStIdNrVerifier& getInstance();

  // 0 for a valid number, else the first fault: 901 not two capitals and
  // letters, digits, '+' or '*'; 902 a German part not of 9 characters; 903
  // a foreign part under 5 characters; 904 one over 12; 905 no validator for
  // the prefix, '+' or '*' outside the Netherlands, or a failed country
  // check. The definition data is not used and may be null. Throws nothing
  // but std::bad_alloc while its patterns or the registry are first built.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  UStIdNrVerifier() = default;
};

}  // namespace kelbonrules_54_0
