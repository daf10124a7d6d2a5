/*
 * Tests the verifier for EWAz file numbers at several levels: whole values with their error codes,
 * conversion between the typed and the internal form, the check-digit procedures on bare digits,
 * and the tables of states, masks and tax offices beneath them. A shared set of fake definition
 * data supplies the abbreviations and the tax-number procedure that the city states depend on;
 * tests change their own copy of it to provoke a failure. Unlike some other verifiers, this one
 * needs definition data for each of its operations.
 */
#include "rules-runtime/verifiers/EWAzVerifier.hpp"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/verifiers/detail/EWAzTables.hpp"
#include "tests/support/FakeDefdaten.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

using testing::FakeDefdaten;
using testing::FakeVerfahren;

const std::string invalidFileNumber = "Sie haben ein ungültiges Aktenzeichen angegeben.";

// Knows every state abbreviation, admits no further tax offices, and checks
// the numbers of the city states by the procedure by eleven.
FakeDefdaten ewazDefdaten() {
  FakeDefdaten d;
  d.laenderkuerzel = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
  for (const int cityState : {11, 21, 22, 24}) {
    d.formate[cityState] = {};
    // The five leading zeros leave the first five digits out of the sum. For 1100012345675 it is
    // 1*2 + 2*9 + 3*8 + 4*7 + 5*6 + 6*5 + 7*4 = 160; 160 mod 11 = 6 and 11 - 6 = 5, the last
    // digit.
    d.verfahren[cityState] = FakeVerfahren("11er-Verfahren", {0, 0, 0, 0, 0, 2, 9, 8, 7, 6, 5, 4});
  }
  return d;
}

struct CodeCase {
  std::string value;
  int expected;
};

// An internal value starts with four digits for the tax office, followed by the kind digit: 2812,
// then 4. Format, tax office, kind digit and check digit have a code each. Position 8 in the NW
// row counts from 0: 510151231567899 has a 1 there, 510151232567899 a 2. The SH district is the
// three digits after the kind digit, so 2171089812349 has 898 and passes, while 899 does not.
TEST(EWAzVerifierTest, Codes) {
  const FakeDefdaten defdaten = ewazDefdaten();
  const std::vector<CodeCase> cases = {
      {"2812434591234567893", 0},  // procedure 1
      {"510151231567899", 0},      // procedure 4
      {"9102412345678901233", 0},  // procedure 0
      {"2313412345678901231", 0},  // procedure 2
      {"3046412345678901236", 0},
      {"2601412345678901236", 0},
      {"1100012345675", 0},  // city states: the tax-number check
      {"2171001234562", 0},
      {"2171089812349", 0},
      {"2216012345675", 0},
      {"", EWAZ_FORMAT},
      {"x812434591234567893", EWAZ_FORMAT},
      {"1212434591234567893", EWAZ_FORMAT},  // no state 12
      {"281243459123456789", EWAZ_FORMAT},   // 18 digits in state 28
      {"28124345912345678930", EWAZ_FORMAT},
      {"2812434591234567a93", EWAZ_FORMAT},
      {"510151232567899", EWAZ_FORMAT},  // NW: position 8 must be 1 or 3
      {"2171000012345", EWAZ_FORMAT},    // SH: district 1 to 898
      {"2171089912341", EWAZ_FORMAT},
      {"2802434591234567893", EWAZ_FINANZAMT},  // 2802 is not in the list of code 28
      {"9912412345678901233", EWAZ_FINANZAMT},  // read as state 9; code 99 has no list
      {"2812034591234567893", EWAZ_ARTZIFFER},  // kind digit 0 instead of 4
      {"2812534591234567893", EWAZ_ARTZIFFER},
      {"2812434591234567894", EWAZ_PRUEFZIFFER},
      {"510151231567898", EWAZ_PRUEFZIFFER},
      {"9102412345678901234", EWAZ_PRUEFZIFFER},
      {"2313412345678901232", EWAZ_PRUEFZIFFER},
      {"1100012345676", EWAZ_PRUEFZIFFER},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EWAzVerifier::getInstance().check(c.value, &defdaten), c.expected) << c.value;
  }
}

// The check digit here is 5, not the 3 that goes with office 2812, so the office is the only thing
// wrong and admitting 2802 is enough to make the value valid. The row in Codes that keeps the 3
// shows that the office is judged before the check digit.
TEST(EWAzVerifierTest, DefinitionDataAdmitsFurtherTaxOffices) {
  FakeDefdaten defdaten = ewazDefdaten();
  EXPECT_EQ(EWAzVerifier::getInstance().check("2802434591234567895", &defdaten), EWAZ_FINANZAMT);
  defdaten.einheitswertFinanzaemter = {2802};
  EXPECT_EQ(EWAzVerifier::getInstance().check("2802434591234567895", &defdaten), 0);
}

// A negative pattern refuses a number whose check digit is right, and the result is still this
// verifier's own check-digit code.
TEST(EWAzVerifierTest, CityStatesFailWithTheTaxNumberCheck) {
  FakeDefdaten defdaten = ewazDefdaten();
  defdaten.negativmuster[11] = {{"1100.*", ""}};
  EXPECT_EQ(EWAzVerifier::getInstance().check("1100012345675", &defdaten), EWAZ_PRUEFZIFFER);
  defdaten.verfahren[11].faktoren.clear();
  // Removing the pattern leaves the missing factors as the only possible cause, and that error
  // must come out as an exception, not as a code.
  defdaten.negativmuster.clear();
  EXPECT_THROW(EWAzVerifier::getInstance().check("1100012345675", &defdaten), std::runtime_error);
}

// The typed form may contain separators, but the form given back has none, so a value typed with
// them does not return as it was entered.
struct ConversionCase {
  std::string displayed;  // as typed
  std::string internal;
  std::string shown;  // the displayed form the verifier gives back
};

// Converting inwards completes the tax office from the state and inserts the kind digit.
// 12-345-9-123456-789-3@BW becomes 28 + 12, then 4, then 34591234567893. For NW only the 5 is put
// before 101 and the kind digit is 5; for BE it is 0.
TEST(EWAzVerifierTest, ConversionsBothWays) {
  const FakeDefdaten defdaten = ewazDefdaten();
  const std::vector<ConversionCase> cases = {
      {"12-345-9-123456-789-3@BW", "2812434591234567893", "1234591234567893@BW"},
      {"1234591234567893@BW", "2812434591234567893", "1234591234567893@BW"},
      {"12 345/9.123456-789-3@BW", "2812434591234567893", "1234591234567893@BW"},
      {"101-123-1-56789-9@NW", "510151231567899", "1011231567899@NW"},
      {"102-123-4567-890-123-3@BY", "9102412345678901233", "10212345678901233@BY"},
      {"046-123-4567-890-123-6@BB", "3046412345678901236", "04612345678901236@BB"},
      {"13-123-4567-890-123-1@NI", "2313412345678901231", "1312345678901231@NI"},
      {"00-123-45675@BE", "1100012345675", "0012345675@BE"},
  };
  const EWAzVerifier& verifier = EWAzVerifier::getInstance();
  for (const auto& c : cases) {
    EXPECT_EQ(verifier.convertToInternal(c.displayed, &defdaten), Konvertierung(c.internal, "")) << c.displayed;
    EXPECT_EQ(verifier.convertToExternal(c.internal, &defdaten), Konvertierung(c.shown, "")) << c.internal;
    // The shown form must lead back to the same internal value, otherwise displaying and saving a
    // number again would change it.
    EXPECT_EQ(verifier.convertToInternal(c.shown, &defdaten), Konvertierung(c.internal, "")) << c.shown;
  }
}

// A failed conversion returns the typed text unchanged with the message beside it. In the last row
// the internal office would have to begin with 30, so the three typed digits must start with 0, as
// in 046.
TEST(EWAzVerifierTest, DisplayedValuesThatDoNotConvert) {
  FakeDefdaten defdaten = ewazDefdaten();
  const std::vector<std::string> values = {
      "12-345-9-123456-789-3@bw",  // abbreviations are capitals
      "12-345-9-123456-789-3",     // no abbreviation
      "12-345-9-123456-789-3@",    "",
      "12-345-9-123456-789-3@XY",
      "12-345-9-123456-789-3@BY",  // not the mask of Bavaria
      "12--345-9-123456-789-3@BW", "12_345-9-123456-789-3@BW",
      "146-123-4567-890-123-6@BB",  // the typed office does not continue 30
  };
  for (const std::string& value : values) {
    EXPECT_EQ(EWAzVerifier::getInstance().convertToInternal(value, &defdaten), Konvertierung(value, invalidFileNumber))
        << value;
  }
  // The mask for BW still fits, and the same value converts in the test above, so the abbreviation
  // must also be known to the definition data.
  defdaten.laenderkuerzel.erase("BW");
  EXPECT_EQ(EWAzVerifier::getInstance().convertToInternal("1234591234567893@BW", &defdaten),
            Konvertierung("1234591234567893@BW", invalidFileNumber));
}

// The three values fail on the check digit, the kind digit and the format, so converting outwards
// runs the full check first.
TEST(EWAzVerifierTest, OnlyValidInternalValuesConvertToTheDisplayedForm) {
  const FakeDefdaten defdaten = ewazDefdaten();
  for (const std::string value : {"2812434591234567894", "2812034591234567893", "12"}) {
    EXPECT_EQ(EWAzVerifier::getInstance().convertToExternal(value, &defdaten),
              Konvertierung(value, "Konvertiere nur gültige Aktenzeichen. " + invalidFileNumber))
        << value;
  }
}

// The value is fully valid, so the exception can come only from the missing definition data.
TEST(EWAzVerifierTest, EveryOperationNeedsDefinitionData) {
  const EWAzVerifier& verifier = EWAzVerifier::getInstance();
  const std::string value = "2812434591234567893";
  const std::string message = "Der Parameter IDefdatenSteuernummer ist nullptr.";
  try {
    verifier.check(value, nullptr);
    FAIL() << "check";
  } catch (const std::invalid_argument& e) {
    // Comparing with a std::string compares the text; two plain char pointers would be compared by
    // address here.
    EXPECT_EQ(e.what(), message);
  }
  EXPECT_THROW(verifier.convertToInternal("1234591234567893@BW", nullptr), std::invalid_argument);
  EXPECT_THROW(verifier.convertToExternal(value, nullptr), std::invalid_argument);
}

struct ProcedureCase {
  const char* name;
  int verfahren;
  std::string digits;  // valid: the factors' digits and the check digit
};

class EWAzCheckDigitTest : public ::testing::TestWithParam<ProcedureCase> {};

TEST_P(EWAzCheckDigitTest, ValidWrongDigitAndTooShort) {
  const ProcedureCase& c = GetParam();
  EXPECT_TRUE(EWAzVerifier::matchesCheckDigit(c.digits, c.verfahren));
  std::string wrong = c.digits;
  // Moves the last digit on by one, with 9 going to 0 so that it stays a digit: 281245912345678914
  // becomes 281245912345678915.
  wrong.back() = wrong.back() == '9' ? '0' : static_cast<char>(wrong.back() + 1);
  EXPECT_FALSE(EWAzVerifier::matchesCheckDigit(wrong, c.verfahren));
  // Shorter than the factors and the check digit: nothing is read past the end.
  for (const std::size_t length : {std::size_t{0}, std::size_t{1}, c.digits.size() - 1}) {
    EXPECT_FALSE(EWAzVerifier::matchesCheckDigit(c.digits.substr(0, length), c.verfahren)) << length;
  }
}

TEST_P(EWAzCheckDigitTest, ACharacterBelowZeroThrowsTheDocumentedError) {
  const ProcedureCase& c = GetParam();
  // In ASCII '/' stands directly before '0', so each character counts as -1.
  std::string digits(c.digits.size(), '/');
  try {
    EWAzVerifier::matchesCheckDigit(digits, c.verfahren);
    // The digit functions report a negative argument with std::domain_error and this same text.
    // That type derives from std::logic_error, not std::runtime_error, so a caller catching the
    // documented type would miss it; the handler below makes such a leak visible.
    FAIL() << "no exception";
  } catch (const std::domain_error&) {
    FAIL() << "std::domain_error instead of std::runtime_error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Parameter ist negativ.");
  }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Procedures, EWAzCheckDigitTest,
                         ::testing::Values(ProcedureCase{"SumMod10", 0, "281245912345678914"},
                                           ProcedureCase{"CrossSums", 1, "281245912345678915"},
                                           ProcedureCase{"Weights137", 2, "281245912345678917"},
                                           ProcedureCase{"ThirteenFactors", 4, "22161234567894"}),
                         [](const auto& test) { return std::string(test.param.name); });

// 3 is a gap between the known procedures 2 and 4, so a plain range test up to 4 would wrongly let
// it through.
TEST(EWAzVerifierTest, UnknownProcedureThrows) {
  for (const int verfahren : {3, 5, -1}) {
    try {
      EWAzVerifier::matchesCheckDigit("281234591234567893", verfahren);
      FAIL() << verfahren;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), "Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" + std::to_string(verfahren) +
                              "\" unterstützt.");
    }
  }
}

// Z becomes a digit, B a capital letter and the hyphen at most one separator, while digits, @ and
// | are copied. At most one separator is why a typed double hyphen does not convert.
TEST(EWAzTablesTest, MaskTranslation) {
  EXPECT_EQ(detail::translatePseudoRegex("ZB-9@|"), "\\d[A-Z][ \\/\\.-]{0,1}9@|");
  EXPECT_EQ(detail::translatePseudoRegex(""), "");
  try {
    detail::translatePseudoRegex("ZZX");
    FAIL() << "no exception";
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "Unhandled character in pseudo-regex encountered: 'X'");
  }
}

TEST(EWAzTablesTest, StateLayoutsAgreeWithTheirMasks) {
  const auto& abbreviations = detail::stateAbbreviations();
  ASSERT_EQ(abbreviations.size(), 16u);
  for (const auto& [kuerzel, nummer] : abbreviations) {
    const detail::EWAzLand* land = detail::ewazLand(nummer);
    ASSERT_NE(land, nullptr) << kuerzel;
    EXPECT_EQ(land->kuerzel, kuerzel);
    // Every alternative holds the typed tax-office digits and the rest after
    // the kind digit, then "@" and the abbreviation.
    std::size_t start = 0;
    // For the last alternative find gives npos, which min turns into the mask's length; start then
    // lies one past that length and the loop ends.
    while (start <= land->maske.size()) {
      const std::size_t end = std::min(land->maske.find('|', start), land->maske.size());
      const std::string alternative = land->maske.substr(start, end - start);
      const auto digits = static_cast<std::size_t>(std::count_if(
          alternative.begin(), alternative.end(), [](char c) { return c == 'Z' || (c >= '0' && c <= '9'); }));
      // The internal length includes four office digits and the kind digit, hence the 5. For BW, 2
      // typed office digits + 19 - 5 = 16, the number of digits in 1234591234567893.
      EXPECT_EQ(digits, static_cast<std::size_t>(land->stellenFinanzamt) + land->laenge - 5)
          << kuerzel << " " << alternative;
      // B is the mask's sign for any capital letter, not the abbreviation of one state, so this
      // ending holds for each of them.
      EXPECT_EQ(alternative.substr(alternative.size() - 3), "@BB") << kuerzel;
      start = end + 1;
    }
    // The result is not used; an exception from this call would fail the test.
    detail::compiledMask(*land);
  }
  EXPECT_EQ(detail::ewazLand(12), nullptr);
}

// An unknown code is treated in two ways: looking it up gives an empty set, which the check can
// report as a bad tax office, whereas building a list for it throws.
TEST(EWAzTablesTest, TaxOfficeLists) {
  EXPECT_EQ(detail::buildTaxOfficeList(11).size(), 96u);
  EXPECT_EQ(detail::buildTaxOfficeList(22), std::set<int>{2216});
  EXPECT_EQ(detail::taxOfficesOfCode(28).count(2802), 0u);
  EXPECT_EQ(detail::taxOfficesOfCode(28).count(2899), 1u);
  EXPECT_EQ(detail::taxOfficesOfCode(53).size(), 84u);
  EXPECT_TRUE(detail::taxOfficesOfCode(12).empty());
  try {
    detail::buildTaxOfficeList(12);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Die übergebene Bundeslandnummer \"12\" ist nicht gültig");
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
