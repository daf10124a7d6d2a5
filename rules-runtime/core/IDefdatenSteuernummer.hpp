// Tax-number definition data ("Defdaten") of one validation run: display
// formats, known tax offices, check-digit procedures, negative patterns and
// country abbreviations, implemented by the plug-in over the host's master data.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/IFormatierung.hpp"
#include "rules-runtime/core/IPruefziffernverfahrenDefinition.hpp"

namespace kelbonrules_54_0 {

// The verifiers borrow the definition data as a const pointer for one call and
// never own it. What a query returns by reference belongs to the definition
// data and stays valid until the next call of the same query. Failures are
// exceptions; the queries documented below name theirs.
class IDefdatenSteuernummer {
 public:
  // Negative patterns of a state: the first text of each pair is a regular
  // expression matched against the whole 13-digit internal number; the second
  // text is not read by the verifiers.
  using Negativmuster = std::vector<std::pair<std::string, std::string>>;

  virtual ~IDefdatenSteuernummer() = default;

  // Display format of the tax numbers of a two-digit federal-state code.
  // Throws std::runtime_error for an unknown state code.
  virtual const IFormatierung& getFormatierung(int bundesland) const = 0;

  // True when the four-digit tax-office number is known.
  virtual bool isFinanzamtBekannt(unsigned finanzamtsnummer) const = 0;

  // Check-digit procedure of a tax number, chosen by state code, tax-office
  // number (all bits set for federal tax numbers, which have none) and
  // district number.
  virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int bundesland, unsigned finanzamtsnummer,
                                                                           unsigned bezirk) const = 0;

  // Passed through to the host's master data; the runtime does not call it.
  virtual std::string getLand(int nummer, int art) const = 0;

  // Negative patterns of a state; may be empty.
  virtual const Negativmuster& getNegativmuster(int bundesland) const = 0;

  // True when the country or state abbreviation (such as "BW") is known.
  virtual bool isLaenderkuerzelBekannt(const std::string& kuerzel) const = 0;

  // True when the tax office may issue unit-value file numbers although it is
  // not in the built-in list; the verifiers pass 0 as second argument.
  virtual bool isGueltigesEinheitswertFinanzamt(int finanzamtsnummer, int art) const = 0;
};

}  // namespace kelbonrules_54_0
