// Country tables of the bank identifiers: the countries a BIC may name and the
// per-country forms of an IBAN, each form compiled once on first use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules-runtime/values/Pattern.hpp"

namespace kelbonrules_54_0::detail {

// One country's form of a whole IBAN.
struct IbanFormat {
  std::string_view land;
  std::string_view ausdruck;
};

// Rows sorted by country code in byte order, searched by binary search with
// exact, case-sensitive comparison. Read-only after construction.
class IbanFormatTable {
 public:
  // Compiles every row; throws std::runtime_error for an expression that does
  // not compile and std::logic_error for rows out of order.
  explicit IbanFormatTable(std::vector<IbanFormat> rows);

  // The compiled form of the country, or null when the table has no row for it.
  const Pattern* find(std::string_view land) const;

  const std::vector<IbanFormat>& rows() const { return rows_; }

 private:
  std::vector<IbanFormat> rows_;
  std::vector<Pattern> compiled_;
};

// True when the two-letter code is one of the 49 a BIC may carry.
bool isBicCountryCode(std::string_view land);

// The 41 countries of the single euro payments area.
const IbanFormatTable& sepaIbanFormats();
// The 35 European countries of the international IBAN, looked up first.
const IbanFormatTable& europeanIbanFormats();
// The 40 further countries of the international IBAN.
const IbanFormatTable& otherIbanFormats();

// The first two characters of a value, the country code of a well-formed IBAN
// ("" for a shorter value, which no table holds).
std::string_view leadingCode(const std::string& value);

// True when the expression matches the whole value.
bool matchesWhole(const Pattern& expression, const std::string& value);

// True for a German IBAN whose account number (the ten characters from
// position 13, counted from 1) is all zeros. The value must have the German
// form.
bool isGermanZeroAccount(const std::string& iban);

}  // namespace kelbonrules_54_0::detail
