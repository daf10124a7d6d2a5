/*
 * Runs the verifiers for domestic identifiers and short dates against tables of values and the
 * error code expected for them, 0 meaning accepted. Where a value breaks several rules, the
 * expected code also fixes the order in which the rules are tested. The verifiers differ in how
 * they treat absent definition data: some ignore it, some then accept everything, and one throws.
 * Conversion must hand the value back unchanged in both directions.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/GregorianCalendar.hpp"
#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/verifiers/BundesfinanzamtsnummerVerifier.hpp"
#include "rules-runtime/verifiers/DatumMMJJVerifier.hpp"
#include "rules-runtime/verifiers/DatumTTMMJJVerifier.hpp"
#include "rules-runtime/verifiers/IdNrVerifier.hpp"
#include "rules-runtime/verifiers/LaenderkuerzelVerifier.hpp"
#include "rules-runtime/verifiers/StrafAzVerifier.hpp"
#include "tests/support/FakeDefdaten.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

using testing::FakeDefdaten;

struct CodeCase {
  std::string value;
  int expected;
};

// Takes the definition data as a pointer because nullptr is itself a case under test. The value is
// printed on failure, since rows carry no name.
void expectCodes(const IFeldtypVordefiniert& verifier, const IDefdatenSteuernummer* defdaten,
                 const std::vector<CodeCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(verifier.check(c.value, defdaten), c.expected) << c.value;
  }
}

// Digit frequency is judged on the first ten digits only: 12345678903 repeats the 3 just in its
// check digit and still counts as having no repeat. Exactly one digit may repeat, two or three
// times, but not three in a row. The check digit comes before the test-number rule, so 01234567805
// is reported for its check digit and 01234567804 as a test number. Length counts bytes, which
// lets the value ending in \xC3 get as far as the digit rule.
TEST(IdNrVerifierTest, Codes) {
  expectCodes(IdNrVerifier::getInstance(), nullptr,
              {
                  {"86539271051", 0},
                  {"12345678911", 0},
                  {"12134567895", 0},
                  {"12131567893", 0},  // three times, not in a row
                  {"1234567891", IDNR_LAENGE},
                  {"123456789111", IDNR_LAENGE},
                  {"", IDNR_LAENGE},
                  {"1234567891a", IDNR_ZIFFERN},
                  {"1234567891\xC3", IDNR_ZIFFERN},
                  {"01234567896", IDNR_ZIFFERNHAEUFIGKEIT},  // no digit repeats
                  {"12345678903", IDNR_ZIFFERNHAEUFIGKEIT},
                  {"11123456786", IDNR_ZIFFERNHAEUFIGKEIT},  // three in a row
                  {"12111345675", IDNR_ZIFFERNHAEUFIGKEIT},  // four times
                  {"11223456785", IDNR_ZIFFERNHAEUFIGKEIT},  // two digits repeat
                  {"12345678912", IDNR_PRUEFZIFFER},
                  {"12131567894", IDNR_PRUEFZIFFER},
                  {"01234567804", IDNR_TESTNUMMER},  // valid test number
                  {"01234567805", IDNR_PRUEFZIFFER},
              });
}

// The format is four digits, a capital D and twelve digits. It is judged before the tax office, so
// malformed values get the same code in both columns, and the office is judged before the check
// digit.
TEST(StrafAzVerifierTest, Codes) {
  FakeDefdaten known;
  // The office is compared as a number: the entry 0 is what admits the value beginning with 0000.
  known.finanzaemter = {1234, 0, 9999, 2801};
  const FakeDefdaten unknown;
  struct Case {
    std::string value;
    int withKnownOffice;
    int withUnknownOffice;
  };
  const std::vector<Case> cases = {
      {"1234D567812345672", 0, STRAFAZ_FINANZAMT},
      {"1234D567812345673", STRAFAZ_PRUEFZIFFER, STRAFAZ_FINANZAMT},  // the tax office is tested first
      {"0000D000000000001", 0, STRAFAZ_FINANZAMT},
      {"9999D999999999995", 0, STRAFAZ_FINANZAMT},  // the product wraps around 2^64
      {"9999D999999999999", STRAFAZ_PRUEFZIFFER, STRAFAZ_FINANZAMT},
      {"2801D000012345679", 0, STRAFAZ_FINANZAMT},
      {"1234d567812345672", STRAFAZ_FORMAT, STRAFAZ_FORMAT},
      {"1234D56781234567", STRAFAZ_FORMAT, STRAFAZ_FORMAT},
      {"1234D5678123456722", STRAFAZ_FORMAT, STRAFAZ_FORMAT},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrafAzVerifier::getInstance().check(c.value, &known), c.withKnownOffice) << c.value;
    EXPECT_EQ(StrafAzVerifier::getInstance().check(c.value, &unknown), c.withUnknownOffice) << c.value;
  }
}

// The format rule needs no definition data and runs first, so nullptr is noticed only once a value
// is well-formed.
TEST(StrafAzVerifierTest, WithoutDefinitionDataOnlyMalformedValuesGetACode) {
  const StrafAzVerifier& verifier = StrafAzVerifier::getInstance();
  EXPECT_EQ(verifier.check("1234d567812345672", nullptr), STRAFAZ_FORMAT);
  try {
    verifier.check("1234D567812345672", nullptr);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Der Parameter IDefdatenSteuernummer ist nullptr.");
  }
}

// The format is judged before the lookup: 281 gets the format code although it is not in the list
// either.
TEST(BundesfinanzamtsnummerVerifierTest, Codes) {
  FakeDefdaten defdaten;
  defdaten.finanzaemter = {2801};
  expectCodes(BundesfinanzamtsnummerVerifier::getInstance(), &defdaten,
              {{"2801", 0},
               {"2802", BUFANR_UNBEKANNT},
               {"281", BUFANR_FORMAT},
               {"28100", BUFANR_FORMAT},
               {"28a1", BUFANR_FORMAT},
               {"", BUFANR_FORMAT}});
  // Without definition data even the format rule is skipped, unlike in StrafAzVerifier: 281 and
  // the empty value pass.
  expectCodes(BundesfinanzamtsnummerVerifier::getInstance(), nullptr, {{"2801", 0}, {"2802", 0}, {"281", 0}, {"", 0}});
}

// The lookup is exact, with no change of case and no trimming, so "de" and "DE " are unknown
// although DE is listed.
TEST(LaenderkuerzelVerifierTest, Codes) {
  FakeDefdaten defdaten;
  defdaten.laenderkuerzel = {"DE", "BW"};
  expectCodes(LaenderkuerzelVerifier::getInstance(), &defdaten,
              {{"DE", 0},
               {"BW", 0},
               {"de", LAENDERKUERZEL_UNBEKANNT},
               {"DE ", LAENDERKUERZEL_UNBEKANNT},
               {"XX", LAENDERKUERZEL_UNBEKANNT},
               {"", LAENDERKUERZEL_UNBEKANNT}});
  expectCodes(LaenderkuerzelVerifier::getInstance(), nullptr, {{"XX", 0}, {"", 0}});
}

// The whole value must match, so a trailing newline is refused. The row 19.20 guards against
// testing the month digit by digit, where a leading 1 would let any second digit through.
TEST(DatumMMJJVerifierTest, Codes) {
  expectCodes(DatumMMJJVerifier::getInstance(), nullptr,
              {{"01.20", 0},
               {"12.99", 0},
               {"10.00", 0},
               {"00.20", DATUM_UNGUELTIG},
               {"13.20", DATUM_UNGUELTIG},
               {"19.20", DATUM_UNGUELTIG},
               {"1.20", DATUM_UNGUELTIG},
               {"01-20", DATUM_UNGUELTIG},
               {"01.2", DATUM_UNGUELTIG},
               {"01.20\n", DATUM_UNGUELTIG},
               {"", DATUM_UNGUELTIG}});
}

// Day limits follow the month, and the rows take both sides of them: 30.04 passes and 31.04 does
// not. 29.02.00 is valid because 00 means 2000, which is divisible by 400.
TEST(DatumTTMMJJVerifierTest, Codes) {
  expectCodes(DatumTTMMJJVerifier::getInstance(), nullptr,
              {
                  {"29.02.20", 0},
                  {"29.02.00", 0},
                  {"28.02.21", 0},
                  {"29.02.21", DATUM_UNGUELTIG},
                  {"30.02.20", DATUM_UNGUELTIG},
                  {"31.04.20", DATUM_UNGUELTIG},
                  {"30.04.20", 0},
                  {"31.06.20", DATUM_UNGUELTIG},
                  {"31.09.20", DATUM_UNGUELTIG},
                  {"31.11.20", DATUM_UNGUELTIG},
                  {"30.11.20", 0},
                  {"31.12.20", 0},
                  {"31.01.20", 0},
                  {"32.01.20", DATUM_UNGUELTIG},
                  {"00.01.20", DATUM_UNGUELTIG},
                  {"15.00.20", DATUM_UNGUELTIG},
                  {"15.13.20", DATUM_UNGUELTIG},
                  {"31.13.20", DATUM_UNGUELTIG},
                  {"15.10.20", 0},
                  {"1.01.20", DATUM_UNGUELTIG},
                  {"15.1.20", DATUM_UNGUELTIG},
                  {"15.01.2020", DATUM_UNGUELTIG},
                  {"", DATUM_UNGUELTIG},
              });
}

// A two-digit year is one of 2000 to 2099 for the one rule of leap years.
TEST(DatumTTMMJJVerifierTest, LeapDaysFollowTheOneRule) {
  for (int year = 0; year < 100; ++year) {
    // The first digit is wrapped in a std::string because adding a char to the string literal
    // would move a pointer instead of appending. Year 7 becomes 29.02.07.
    const std::string text =
        "29.02." + std::string(1, static_cast<char>('0' + year / 10)) + static_cast<char>('0' + year % 10);
    // Comparing two truth values checks both directions: 29.02.24 must pass because 2024 is a leap
    // year, and 29.02.23 must fail.
    EXPECT_EQ(DatumTTMMJJVerifier::getInstance().check(text, nullptr) == 0, kamso::platform::isLeapYear(2000 + year))
        << text;
  }
}

// The value is well-formed only for StrafAzVerifier, so the other verifiers show that converting
// does not validate. The external direction is given nullptr to show that it needs no definition
// data, although StrafAzVerifier's check throws without it for this same value.
TEST(DomesticIdentifierVerifierTest, ConvertNothing) {
  FakeDefdaten defdaten;
  const std::string value = "1234D567812345672";
  for (const IFeldtypVordefiniert* verifier : std::vector<const IFeldtypVordefiniert*>{
           &IdNrVerifier::getInstance(), &StrafAzVerifier::getInstance(),
           &BundesfinanzamtsnummerVerifier::getInstance(), &LaenderkuerzelVerifier::getInstance(),
           &DatumMMJJVerifier::getInstance(), &DatumTTMMJJVerifier::getInstance()}) {
    EXPECT_EQ(verifier->convertToInternal(value, &defdaten), Konvertierung(value, ""));
    EXPECT_EQ(verifier->convertToExternal(value, nullptr), Konvertierung(value, ""));
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
