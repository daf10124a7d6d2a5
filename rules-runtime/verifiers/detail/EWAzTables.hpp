// Built-in tables of the unit-value file numbers ("Einheitswert-Aktenzeichen"):
// the layout per federal state and the tax offices that issue such numbers.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "rules-runtime/values/Pattern.hpp"

namespace kelbonrules_54_0::detail {

// Layout of the file numbers of one state.
struct EWAzLand {
  std::string kuerzel;   // two capitals, such as "BW"
  int nummer;            // state number; its decimal text starts every internal number
  int stellenFinanzamt;  // tax-office digits in the displayed form
  char artziffer;        // kind digit at position 5 of the internal form
  std::size_t laenge;    // digits of the internal form
  int verfahren;         // check-digit procedure; 3 is the tax-number check
  std::string maske;     // displayed form in the mask language
};

// State abbreviation to state number, exact case.
const std::map<std::string, int>& stateAbbreviations();

// The layout of a state number, or null for a number no state has.
const EWAzLand* ewazLand(int nummer);

// The tax offices of a two-digit code. Throws std::invalid_argument "Die
// übergebene Bundeslandnummer \"<code>\" ist nicht gültig" for a code the
// built-in lists do not hold.
std::set<int> buildTaxOfficeList(int code);

// The tax offices of a two-digit code, empty for an unknown code.
const std::set<int>& taxOfficesOfCode(int code);

// Translates a mask into a regular expression: "Z" a digit, "B" a capital,
// "-" an optional separator (blank, "/", "." or "-"); digits, "@" and "|" stay.
// Throws std::domain_error "Unhandled character in pseudo-regex encountered:
// '<c>'" for any other character.
std::string translatePseudoRegex(const std::string& mask);

// The compiled mask of a state, built once for all states on first use.
const Pattern& compiledMask(const EWAzLand& land);

}  // namespace kelbonrules_54_0::detail
