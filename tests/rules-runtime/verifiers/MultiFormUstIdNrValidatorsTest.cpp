// Per-country tables of the member states whose national part has several
// forms. The clock stands at 1 July 2026 (the fixture).
#include "tests/rules-runtime/verifiers/UstIdNrNationalPartCase.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/RuntimeClock.hpp"
#include "rules-runtime/verifiers/UStIdNrVerifier.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

using testing::ValuesIn;

const NationalPartCase bulgaria[] = {
    {"BG", "123456786", true, 0},
    {"BG", "123456789", false, USTIDNR_UNGUELTIG},
    {"BG", "7523169263", true, 0},  // citizen born 16 March 1975
    {"BG", "9900000000", true, 0},  // foreigner
};
INSTANTIATE_TEST_SUITE_P(Bulgaria, NationalPartTest, ValuesIn(bulgaria), nationalPartCaseName);

const NationalPartCase czechRepublic[] = {
    {"CZ", "12345679", true, 0},
    {"CZ", "92345678", false, USTIDNR_UNGUELTIG},    // first digit 9
    {"CZ", "530131123", true, 0},                    // born 31 January 1953, no check digit
    {"CZ", "540131123", false, USTIDNR_UNGUELTIG},   // year 54 in the nine-digit form
    {"CZ", "531331123", false, USTIDNR_UNGUELTIG},   // month 13
    {"CZ", "531231123", true, 0},                    // December
    {"CZ", "535131123", true, 0},                    // January, women's months count from 51
    {"CZ", "612345670", true, 0},                    // special form
    {"CZ", "7103192745", true, 0},                   // born 19 March 1971
    {"CZ", "2703150010", false, USTIDNR_UNGUELTIG},  // year 27 lies after 2026
};
INSTANTIATE_TEST_SUITE_P(CzechRepublic, NationalPartTest, ValuesIn(czechRepublic), nationalPartCaseName);

const NationalPartCase spain[] = {
    {"ES", "12345678Z", true, 0},
    {"ES", "X1234567L", true, 0},
    {"ES", "Y1234567X", true, 0},
    {"ES", "A58818501", true, 0},
    {"ES", "P5881850A", true, 0},
    {"ES", "B12345674", true, 0},                   // control digit
    {"ES", "K12345674", false, USTIDNR_UNGUELTIG},  // K takes no control digit
};
INSTANTIATE_TEST_SUITE_P(Spain, NationalPartTest, ValuesIn(spain), nationalPartCaseName);

const NationalPartCase france[] = {
    {"FR", "40303265045", true, 0},  // key of digits
    {"FR", "BB303265045", true, 0},  // key with letters
    {"FR", "2J303265045", true, 0},  // a digit, then a letter
    {"FR", "A9303265045", true, 0},  // a letter, then a digit
    // Keys that would fit if 'I' and 'O' had values.
    {"FR", "2I303265045", false, USTIDNR_UNGUELTIG},
    {"FR", "BO303265045", false, USTIDNR_UNGUELTIG},
    {"FR", "IF303265045", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(France, NationalPartTest, ValuesIn(france), nationalPartCaseName);

const NationalPartCase unitedKingdom[] = {
    {"GB", "GD001", true, 0},
    {"GB", "HA500", true, 0},
    {"GB", "GD500", false, USTIDNR_UNGUELTIG},
    {"GB", "HA499", false, USTIDNR_UNGUELTIG},
    {"GB", "123456782", true, 0},                      // modulo 97
    {"GB", "123456727", true, 0},                      // shifted by 55
    {"GB", "123456782000", false, USTIDNR_UNGUELTIG},  // branch 000
    {"GB", "123456782001", true, 0},
    // Sums that fit, but first seven digits in the ranges left out.
    {"GB", "011234540", false, USTIDNR_UNGUELTIG},
    {"GB", "950234641", false, USTIDNR_UNGUELTIG},
    {"GB", "999000690", false, USTIDNR_UNGUELTIG},
    {"GB", "050000007", false, USTIDNR_UNGUELTIG},  // shifted scheme, up to 1000000
};
INSTANTIATE_TEST_SUITE_P(UnitedKingdom, NationalPartTest, ValuesIn(unitedKingdom), nationalPartCaseName);

const NationalPartCase northernIreland[] = {
    {"XI", "123456782", true, 0},
    {"XI", "GD001", true, 0},
    {"XI", "123456782000", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(NorthernIreland, NationalPartTest, ValuesIn(northernIreland), nationalPartCaseName);

const NationalPartCase ireland[] = {
    {"IE", "6433435F", true, 0},
    {"IE", "1234567T", true, 0},
    {"IE", "8Z49289F", true, 0},   // old form
    {"IE", "1234567FA", true, 0},  // second letter
    {"IE", "1234567U", false, USTIDNR_UNGUELTIG},
    {"IE", "1234506W", true, 0},  // W stands for remainder 0
};
INSTANTIATE_TEST_SUITE_P(Ireland, NationalPartTest, ValuesIn(ireland), nationalPartCaseName);

const NationalPartCase latvia[] = {
    {"LV", "40003521600", true, 0},                   // legal person
    {"LV", "16117512345", true, 0},                   // born 16 November 1975
    {"LV", "31027512345", false, USTIDNR_UNGUELTIG},  // 31 February
};
INSTANTIATE_TEST_SUITE_P(Latvia, NationalPartTest, ValuesIn(latvia), nationalPartCaseName);

const NationalPartCase lithuania[] = {
    {"LT", "119511515", true, 0},
    {"LT", "119511510", true, 0},  // the second remainder
    {"LT", "119511519", false, USTIDNR_UNGUELTIG},
    {"LT", "100001919017", true, 0},
};
INSTANTIATE_TEST_SUITE_P(Lithuania, NationalPartTest, ValuesIn(lithuania), nationalPartCaseName);

const NationalPartCase netherlands[] = {
    {"NL", "123456782B01", true, 0},  // check digit; suffix 01 is enough
    {"NL", "123456782B00", false, USTIDNR_UNGUELTIG},
    {"NL", "000099998B57", true, 0},  // modulo 97 only
    {"NL", "000099998B99", false, USTIDNR_UNGUELTIG},
    {"NL", "000099998B01", false, USTIDNR_UNGUELTIG},
    // Remainder 1 modulo 97, but the suffix outside 2 to 98.
    {"NL", "100000024B01", false, USTIDNR_UNGUELTIG},
    {"NL", "100000067B99", false, USTIDNR_UNGUELTIG},
    // '+' and '*' reach the Dutch validator and count 36 and 37.
    {"NL", "12345678+B31", true, 0},
    {"NL", "1234567*9B70", true, 0},
    {"NL", "1234567*9B71", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Netherlands, NationalPartTest, ValuesIn(netherlands), nationalPartCaseName);

// Ten-digit Czech numbers refuse two-digit years after today's and before 54:
// 27 is refused in 2026 and accepted from 2027 on, which begins in German
// legal time an hour before it does in UTC.
TEST(CzechPersonNumbers, FollowTodaysYear) {
  using boost::posix_time::hours;
  using boost::posix_time::ptime;
  const boost::gregorian::date newYearsEve(2026, 12, 31);
  ScopedUtcTimeOverride clock(ptime(newYearsEve, hours(22)));
  const IUstIdNrValidator* czech = UstIdNrValidatorRegistry::getInstance().getValidator("CZ");
  ASSERT_NE(czech, nullptr);
  EXPECT_FALSE(czech->isValid("2703150010"));
  EXPECT_EQ(UStIdNrVerifier::getInstance().check("CZ2703150010", nullptr), USTIDNR_UNGUELTIG);
  clock.set(ptime(newYearsEve, hours(23)));
  EXPECT_TRUE(czech->isValid("2703150010"));
  EXPECT_EQ(UStIdNrVerifier::getInstance().check("CZ2703150010", nullptr), 0);
}

}  // namespace
}  // namespace kelbonrules_54_0
