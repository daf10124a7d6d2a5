/*
 * Feeds bank identifiers to the BIC verifier and the two IBAN verifiers and compares the returned
 * codes, where 0 means that no error was found. Both IBAN verifiers get the same values, so that
 * their differences stand side by side. The mod 97 check and the country tables are also tested
 * directly: the lengths derived from the table expressions must agree with the lengths listed
 * here, and the expressions must have the shape that the verifiers rely on.
 */
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/verifiers/BICVerifier.hpp"
#include "rules-runtime/verifiers/CheckMod97.hpp"
#include "rules-runtime/verifiers/IBANVerifier.hpp"
#include "rules-runtime/verifiers/IBANinternationalVerifier.hpp"
#include "rules-runtime/verifiers/detail/BankCountryTables.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

struct CodeCase {
  std::string value;
  int expected;
};

void expectCodes(const IFeldtypVordefiniert& verifier, const std::vector<CodeCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(verifier.check(c.value, nullptr), c.expected) << c.value;
  }
}

TEST(BICVerifierTest, Codes) {
  // Eight or eleven characters are well formed, ten are not. Letter case matters for the country
  // alone: "abcdDEff" passes, but "ABCDdeFF" fails with the country code error. "ABCDXXFF" is well
  // formed, so it gets past the format check and fails for its unlisted country.
  expectCodes(BICVerifier::getInstance(), {
                                              {"ABCDDEFF", 0},
                                              {"ABCDDEFF500", 0},
                                              {"abcdDEff", 0},
                                              {"ABCDGFFF", 0},  // listed, though without IBAN form
                                              {"ABCDDEFF50", BIC_FORMAT},
                                              {"ABCD DEFF", BIC_FORMAT},
                                              {"ABC1DEFF", BIC_FORMAT},
                                              {"", BIC_FORMAT},
                                              {"ABCDDEFF\xFC", BIC_FORMAT},
                                              {"ABCDXXFF", BIC_LAENDERCODE},
                                              {"ABCDdeFF", BIC_LAENDERCODE},
                                          });
}

TEST(IBANVerifierTest, CodesOfBothIbanTypes) {
  struct Case {
    std::string value;
    int sepa;
    int international;
  };
  // The columns differ where the country decides: XK, BR and US are refused in the first and
  // accepted in the second. Lower-case "de" is an unknown country for the first but a format error
  // for the second. DE87 passes because moving the first four characters to the end and reading D
  // as 13 and E as 14 gives 123456781234567890131487, which leaves 1 when divided by 97; DE86
  // leaves 0.
  const std::vector<Case> cases = {
      {"DE87123456781234567890", 0, 0},
      {"DE86123456781234567890", IBAN_PRUEFZIFFER, IBANINT_PRUEFZIFFER},
      {"DE44123456780000000000", IBAN_LAENDERFORMAT, IBANINT_LAENDERFORMAT},  // check digits right, account number zero
      {"de87123456781234567890", IBAN_LAENDERCODE, IBANINT_FORMAT},
      {"GB42ABCD12345612345678", 0, 0},
      {"GB42abcd12345612345678", IBAN_LAENDERFORMAT,
       IBANINT_LAENDERFORMAT},                        // the form wants capitals, mod 97 does not
      {"FI2112345600000785", 0, 0},                   // through the two Finnish forms
      {"VA59001123000012345678", 0, 0},               // international: check digits only
      {"XK051212012345678906", IBAN_LAENDERCODE, 0},  // second international table
      {"AD1200012030200359100100", 0, 0},
      {"BR9700360305000010009795493P1", IBAN_LAENDERCODE, 0},
      {"US49123456789", IBAN_LAENDERCODE, 0},  // no form known: check digits only
      {"US48123456789", IBAN_LAENDERCODE, IBANINT_PRUEFZIFFER},
      {"DE87 123456781234567890", IBAN_FORMAT, IBANINT_FORMAT},
      {"DE8712345678123456789", IBAN_LAENDERFORMAT, IBANINT_LAENDERFORMAT},  // one digit short
      {"D87123456781234567890", IBAN_FORMAT, IBANINT_FORMAT},
      {"", IBAN_FORMAT, IBANINT_FORMAT},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IBANVerifier::getInstance().check(c.value, nullptr), c.sepa) << c.value;
    EXPECT_EQ(IBANinternationalVerifier::getInstance().check(c.value, nullptr), c.international) << c.value;
  }
}

TEST(IBANVerifierTest, ConvertsNothing) {
  const std::string value = "DE87 1234";
  for (const IFeldtypVordefiniert* verifier : std::vector<const IFeldtypVordefiniert*>{
           &BICVerifier::getInstance(), &IBANVerifier::getInstance(), &IBANinternationalVerifier::getInstance()}) {
    // The blank would be an obvious thing to strip, so its survival shows that the value is passed
    // through unchanged.
    EXPECT_EQ(verifier->convertToInternal(value, nullptr), Konvertierung(value, ""));
    EXPECT_EQ(verifier->convertToExternal(value, nullptr), Konvertierung(value, ""));
  }
}

TEST(CheckMod97Test, MovesTheFirstCharactersAndReadsLetters) {
  struct Case {
    std::string text;
    std::size_t moved;
    bool expected;
  };
  // A text passes when its number leaves 1 after division by 97, as "98" does. Lower-case letters
  // count like capitals, so "de87" gives the same number as "DE87".
  const std::vector<Case> cases = {
      {"DE87123456781234567890", 4, true},
      {"de87123456781234567890", 4, true},
      {"DE86123456781234567890", 4, false},
      {"123456781234567890DE87", 0, true},  // nothing moved
      {"1", 4, true},                       // shorter than the count
      {"98", 0, true},
      {"", 4, false},  // no digits: remainder 0
      {"DE87-123", 4, false},
      {"DE87\xC3\xA4", 4, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(checkMod97(c.text, c.moved), c.expected) << c.text;
  }
}

// Characters an expression of the form "XX" followed by "[...]{n}" pieces admits.
int admittedLength(std::string_view expression) {
  // Captures the count of each bracket piece. For "FI[0-9]{2}[0-9]{3}[0-9]{11}" the sum is 2 for
  // the country letters plus 2 + 3 + 11, which is 18.
  static const std::regex piece(R"(\[[^\]]*\]\{([0-9]+)\})");
  int length = 2;
  // The iterator keeps referring to the characters it searches, so they are held in a string that
  // lives as long as the loop.
  const std::string rest(expression.substr(2));
  for (std::sregex_iterator it(rest.begin(), rest.end(), piece), end; it != end; ++it) {
    length += std::stoi((*it)[1]);
  }
  return length;
}

void expectTable(const detail::IbanFormatTable& table, const std::map<std::string, int>& lengths) {
  // A failed ASSERT leaves just this helper, so the caller still goes on to its next table.
  ASSERT_EQ(table.rows().size(), lengths.size());
  // Each form implies the general form of an IBAN with its code in front,
  // which the verifiers rely on to match a valid value only once.
  static const std::regex shape(R"([A-Z]{2}\[0-9\]\{2\}(\[(0-9|A-Z|a-zA-Z0-9)\]\{[0-9]+\})+)");
  for (const auto& row : table.rows()) {
    // Stopping at an unexpected country also protects the lengths.at call below, which would throw
    // for a missing key.
    ASSERT_EQ(lengths.count(std::string(row.land)), 1u) << row.land;
    EXPECT_EQ(row.ausdruck.substr(0, 2), row.land);
    EXPECT_TRUE(std::regex_match(std::string(row.ausdruck), shape)) << row.ausdruck;
    // The shortest form has two country letters, two check digits and one more character; 34 is
    // the greatest length of an IBAN.
    EXPECT_GE(admittedLength(row.ausdruck), 5);
    EXPECT_LE(admittedLength(row.ausdruck), 34);
    EXPECT_EQ(admittedLength(row.ausdruck), lengths.at(std::string(row.land))) << row.land;
    EXPECT_NE(table.find(row.land), nullptr);
  }
  EXPECT_EQ(table.find("de"), nullptr);
  EXPECT_EQ(table.find("ZZ"), nullptr);
}

// Lengths count the whole IBAN, including country letters and check digits:
// "DE87123456781234567890" has the 22 listed for DE.
const std::map<std::string, int> sepaLengths = {
    {"AD", 24}, {"AL", 28}, {"AT", 20}, {"BE", 16}, {"BG", 22}, {"CH", 21}, {"CY", 28}, {"CZ", 24}, {"DE", 22},
    {"DK", 18}, {"EE", 20}, {"ES", 24}, {"FI", 18}, {"FR", 27}, {"GB", 22}, {"GI", 23}, {"GR", 27}, {"HR", 21},
    {"HU", 28}, {"IE", 22}, {"IS", 26}, {"IT", 27}, {"LI", 21}, {"LT", 20}, {"LU", 20}, {"LV", 21}, {"MC", 27},
    {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MT", 31}, {"NL", 18}, {"NO", 15}, {"PL", 28}, {"PT", 25}, {"RO", 24},
    {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"VA", 22}};

const std::map<std::string, int> otherLengths = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AZ", 28}, {"BA", 20}, {"BH", 22}, {"BR", 29}, {"BY", 28},
    {"CR", 22}, {"DO", 28}, {"FO", 18}, {"GE", 22}, {"GL", 18}, {"GT", 28}, {"IL", 23}, {"IQ", 23},
    {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"MD", 24}, {"ME", 22}, {"MK", 19},
    {"MR", 27}, {"MU", 30}, {"PK", 24}, {"PS", 29}, {"QA", 29}, {"RS", 22}, {"SA", 24}, {"SC", 31},
    {"ST", 25}, {"SV", 28}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VG", 24}, {"XK", 20}};

TEST(BankCountryTablesTest, RowsAndLengths) {
  expectTable(detail::sepaIbanFormats(), sepaLengths);
  expectTable(detail::otherIbanFormats(), otherLengths);

  std::map<std::string, int> europeanLengths = sepaLengths;
  // The European table is expected to equal the SEPA table without these six countries. Five of
  // them also appear in otherLengths; VA does not, which is why its IBAN above is checked
  // internationally by its check digits alone.
  for (const char* land : {"AD", "AL", "MD", "ME", "MK", "VA"}) {
    europeanLengths.erase(land);
  }
  expectTable(detail::europeanIbanFormats(), europeanLengths);
  for (const auto& row : detail::europeanIbanFormats().rows()) {
    if (row.land == "FI") {
      // The length check cannot tell how the digits are divided among the pieces, so the Finnish
      // form is compared literally.
      EXPECT_EQ(row.ausdruck, "FI[0-9]{2}[0-9]{3}[0-9]{11}");
    }
  }
}

TEST(BankCountryTablesTest, BicCountries) {
  // The BIC list is separate from the IBAN tables: GF, YT and MF have no row there, while XK has
  // one and is still refused as a BIC country below.
  for (const char* land : {"AD", "DE", "GF", "YT", "VA", "MF"}) {
    EXPECT_TRUE(detail::isBicCountryCode(land)) << land;
  }
  for (const char* land : {"de", "US", "XK", "", "DEU"}) {
    EXPECT_FALSE(detail::isBicCountryCode(land)) << land;
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
