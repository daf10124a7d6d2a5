/*
 * Holds the country rows of bank identifiers and turns them into searchable tables of compiled
 * patterns. Three row sets feed three IbanFormatTable objects, the European one being derived from
 * the SEPA rows when first asked for. A caller takes the code with leadingCode, looks up the
 * pattern with find and applies it with matchesWhole; isGermanZeroAccount comes after a successful
 * match, because it relies on the length. Each search is binary, so the row sets and the BIC codes
 * have to stay in ascending byte order.
 */
#include "rules-runtime/verifiers/detail/BankCountryTables.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules-runtime/values/PatternMatcher.hpp"

namespace kelbonrules_54_0::detail {

namespace {

// Must stay sorted for the binary search in isBicCountryCode; the array size has to follow when a
// code is added. BL, GF, GP, MF, MQ, PM, RE and YT appear here although no IBAN table has a row
// for them.
constexpr std::array<std::string_view, 49> bicCountryCodes = {
    "AD", "AL", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GF",
    "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MD", "ME", "MF", "MK",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};

// Each expression describes the whole IBAN, so its repeat counts add up to the country's length:
// DE has 2 + 2 + 8 + 10 = 22 characters. The views point at string literals, so copies of a row
// stay valid. A row changed here also changes the European table unless europeanRows leaves it out
// or replaces it.
const std::vector<IbanFormat> sepaRows = {
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AL", "AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}"},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MD", "MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}"},
    {"ME", "ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"MK", "MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
};

// AD, AL, MD, ME and MK are also in sepaRows with the same expressions, so a change to one of
// these forms has to be made in both places.
const std::vector<IbanFormat> otherRows = {
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AE", "AE[0-9]{2}[0-9]{3}[0-9]{16}"},
    {"AL", "AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}"},
    {"AZ", "AZ[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{20}"},
    {"BA", "BA[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{8}[0-9]{2}"},
    {"BH", "BH[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{14}"},
    {"BR", "BR[0-9]{2}[0-9]{8}[0-9]{5}[0-9]{10}[A-Z]{1}[a-zA-Z0-9]{1}"},
    {"BY", "BY[0-9]{2}[a-zA-Z0-9]{4}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"CR", "CR[0-9]{2}[0-9]{4}[0-9]{14}"},
    {"DO", "DO[0-9]{2}[a-zA-Z0-9]{4}[0-9]{20}"},
    {"FO", "FO[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GE", "GE[0-9]{2}[A-Z]{2}[0-9]{16}"},
    {"GL", "GL[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GT", "GT[0-9]{2}[a-zA-Z0-9]{4}[a-zA-Z0-9]{20}"},
    {"IL", "IL[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{13}"},
    {"IQ", "IQ[0-9]{2}[A-Z]{4}[0-9]{3}[0-9]{12}"},
    {"JO", "JO[0-9]{2}[A-Z]{4}[0-9]{4}[a-zA-Z0-9]{18}"},
    {"KW", "KW[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{22}"},
    {"KZ", "KZ[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LB", "LB[0-9]{2}[0-9]{4}[a-zA-Z0-9]{20}"},
    {"LC", "LC[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{24}"},
    {"MD", "MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}"},
    {"ME", "ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"MK", "MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}"},
    {"MR", "MR[0-9]{2}[0-9]{5}[0-9]{5}[0-9]{11}[0-9]{2}"},
    {"MU", "MU[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{12}[0-9]{3}[A-Z]{3}"},
    {"PK", "PK[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"PS", "PS[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"QA", "QA[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"RS", "RS[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"SA", "SA[0-9]{2}[0-9]{2}[a-zA-Z0-9]{18}"},
    {"SC", "SC[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{16}[A-Z]{3}"},
    {"ST", "ST[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"SV", "SV[0-9]{2}[A-Z]{4}[0-9]{20}"},
    {"TL", "TL[0-9]{2}[0-9]{3}[0-9]{14}[0-9]{2}"},
    {"TN", "TN[0-9]{2}[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"TR", "TR[0-9]{2}[0-9]{5}[0-9]{1}[a-zA-Z0-9]{16}"},
    {"UA", "UA[0-9]{2}[0-9]{6}[a-zA-Z0-9]{19}"},
    {"VG", "VG[0-9]{2}[A-Z]{4}[0-9]{16}"},
    {"XK", "XK[0-9]{2}[0-9]{4}[0-9]{10}[0-9]{2}"},
};

// The European table of the international IBAN: the SEPA rows without the
// countries the other table holds and without VA, with Finland's own form.
std::vector<IbanFormat> europeanRows() {
  // These six taken from the 41 SEPA rows leave 35. Five of them have their row in otherRows; VA
  // is in neither international table.
  constexpr std::array<std::string_view, 6> notEuropean = {"AD", "AL", "MD", "ME", "MK", "VA"};
  std::vector<IbanFormat> rows;
  for (const IbanFormat& row : sepaRows) {
    if (std::find(notEuropean.begin(), notEuropean.end(), row.land) != notEuropean.end()) {
      continue;
    }
    // Replacing the row in place keeps the sort order that the table constructor demands. Both
    // Finnish forms accept the same texts, "FI" and 16 digits: 2 + 6 + 7 + 1 there, 2 + 3 + 11
    // here.
    rows.push_back(row.land == "FI" ? IbanFormat{"FI", "FI[0-9]{2}[0-9]{3}[0-9]{11}"} : row);
  }
  return rows;
}

// Compares the code alone, which lets find search with a probe row whose expression is empty.
bool byLand(const IbanFormat& a, const IbanFormat& b) { return a.land < b.land; }

}  // namespace

IbanFormatTable::IbanFormatTable(std::vector<IbanFormat> rows) : rows_(std::move(rows)) {
  // Out-of-order rows would make the binary search miss countries silently, so they are refused
  // here. Two neighbouring rows with the same code pass this test, and find would then return the
  // first of them.
  if (!std::is_sorted(rows_.begin(), rows_.end(), byLand)) {
    throw std::logic_error("IBAN country table is not sorted");
  }
  compiled_.reserve(rows_.size());
  for (const IbanFormat& row : rows_) {
    // Compiled in row order, so compiled_[i] belongs to rows_[i]; find depends on this pairing.
    compiled_.push_back(compilePattern(std::string(row.ausdruck), 0));
  }
}

const Pattern* IbanFormatTable::find(std::string_view land) const {
  // lower_bound yields the first row not below the code, which need not be the code itself: "DD"
  // in the SEPA table lands on "DE". Hence the comparison that follows, after the test for the
  // end.
  const auto found = std::lower_bound(rows_.begin(), rows_.end(), IbanFormat{land, {}}, byLand);
  if (found == rows_.end() || found->land != land) {
    return nullptr;
  }
  // Points into the table's own vector, so it is valid only as long as the table lives; the three
  // shared tables are static.
  return &compiled_[static_cast<std::size_t>(found - rows_.begin())];
}

bool isBicCountryCode(std::string_view land) {
  return std::binary_search(bicCountryCodes.begin(), bicCountryCodes.end(), land);
}

// The view refers to the caller's string and must not outlive it.
std::string_view leadingCode(const std::string& value) {
  return value.size() < 2 ? std::string_view() : std::string_view(value).substr(0, 2);
}

bool matchesWhole(const Pattern& expression, const std::string& value) {
  PatternMatcher matcher(expression, value);
  return matcher.matches();
}

bool isGermanZeroAccount(const std::string& iban) {
  // Offset 12 skips "DE", two digits and the eight-digit block, leaving the last ten of 22
  // characters. On a German value shorter than 12 characters compare would throw
  // std::out_of_range, hence the precondition; other countries stop at the first test.
  return leadingCode(iban) == "DE" && iban.compare(12, 10, "0000000000") == 0;
}

const IbanFormatTable& sepaIbanFormats() {
  // Built on the first call, with concurrent callers waiting for it; if the constructor throws,
  // the exception reaches the caller and the next call builds again. The other two tables work
  // alike.
  static const IbanFormatTable table(sepaRows);
  return table;
}

const IbanFormatTable& europeanIbanFormats() {
  static const IbanFormatTable table(europeanRows());
  return table;
}

const IbanFormatTable& otherIbanFormats() {
  static const IbanFormatTable table(otherRows);
  return table;
}

}  // namespace kelbonrules_54_0::detail
