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

// True when the IBAN matches its country's form and, for "DE", its account
// number (the ten characters from position 13, counted from 1) is not all
// zeros.
bool hasCountryForm(const std::string& iban, std::string_view land, const Pattern& countryForm);

}  // namespace kelbonrules_54_0::detail
