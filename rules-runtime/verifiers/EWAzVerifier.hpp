// Verifier of the predefined type "EinheitswertAktenzeichen": the file number
// under which a tax office keeps the assessed unit value of real estate.
#pragma once

#include <optional>
#include <string>

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

namespace detail {
struct EWAzLand;
}

// Internal form: 13, 15 or 19 digits by state (tax office, kind digit, the
// rest, check digit last). Displayed form: the digits with optional separators
// (blank, "/", "." or "-"), then "@" and the state abbreviation in capitals,
// such as "12-345-9-123456-789-3@BW". The layouts are built in; the definition
// data confirms abbreviations and further tax offices and is required: every
// operation throws std::invalid_argument "Der Parameter IDefdatenSteuernummer
// ist nullptr." without it. Stateless.
class EWAzVerifier : public IFeldtypVordefiniert {
 public:
  static const EWAzVerifier& getInstance();

  // In test order: 1601 form (state, length, digits, the state's own rules);
  // 1602 tax office not admitted; 1606 wrong kind digit; 1603 wrong check
  // digit, or for the city states any fault of the tax-number check, whose
  // exceptions pass; otherwise 0.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

  // (internal value, "") or (value, "Sie haben ein ungültiges Aktenzeichen
  // angegeben.").
  Konvertierung convertToInternal(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

  // (displayed value without separators, "") or, for a value that fails the
  // check, (value, "Konvertiere nur gültige Aktenzeichen. " and the catalogue
  // text of the code).
  Konvertierung convertToExternal(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

  // Applies check-digit procedure 0, 1, 2 or 4 to the file number without its
  // kind digit, whose last character is the check digit; false for a text
  // shorter than the procedure's factors plus the check digit (17 + 1 for
  // procedures 0 to 2, 13 + 1 for procedure 4). The characters are taken as
  // digits without a test. Throws std::runtime_error "Es wird kein
  // Prüfziffernverfahren mit der Bezeichnung "<n>" unterstützt." for any other
  // procedure, and std::runtime_error "Parameter ist negativ." when a
  // character below '0' makes a sum negative.
  static bool matchesCheckDigit(const std::string& digits, int verfahren);

 private:
  EWAzVerifier() = default;

  // The state number: the first character when it is "5" or "9", else the
  // first two, read as a leading decimal number; none when nothing is read.
  static std::optional<int> stateNumberOf(const std::string& value);

  [[nodiscard]] int checkInternalForm(const std::string& value, const IDefdatenSteuernummer& defdaten,
                                      const detail::EWAzLand& land) const;
};

}  // namespace kelbonrules_54_0
