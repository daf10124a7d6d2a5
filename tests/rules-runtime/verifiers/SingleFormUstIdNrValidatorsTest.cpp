// Per-country tables of the member states whose national part has one form.
#include "tests/rules-runtime/verifiers/UstIdNrNationalPartCase.hpp"

#include "rules-runtime/values/FeldtypFehlerIds.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

using testing::ValuesIn;

// The third value of a row is the answer of the country's validator, the fourth the code of the
// whole verifier; the two can disagree, as in the last Swedish row. For 1234567, doubling every
// second digit and reducing it to its digit sum gives 1+4+3+8+5+3+7 = 31; 31 + 4 = 35 needs check
// digit 5 to reach 40.
const NationalPartCase austria[] = {
    {"AT", "U12345675", true, 0},
    {"AT", "u12345675", false, USTIDNR_UNGUELTIG},  // small u
    {"AT", "U1234567", false, USTIDNR_UNGUELTIG},   // too short
};
INSTANTIATE_TEST_SUITE_P(Austria, NationalPartTest, ValuesIn(austria), nationalPartCaseName);

// 11234567 mod 97 = 27 gives 70, and 21234567 mod 97 = 6 gives 91, so the last row fails on
// nothing but its first digit.
const NationalPartCase belgium[] = {
    {"BE", "0123456749", true, 0},  // 97 - 1234567 mod 97 = 49
    {"BE", "2123456749", false, USTIDNR_UNGUELTIG},
    {"BE", "1123456770", true, 0},
    {"BE", "2123456791", false, USTIDNR_UNGUELTIG},  // right remainder, first digit 2
};
INSTANTIATE_TEST_SUITE_P(Belgium, NationalPartTest, ValuesIn(belgium), nationalPartCaseName);

// In 00123456 the digits at odd places convert to 1, 0, 7 and 13, those at even places count as
// they are: 21 + 12 = 33, and 33 mod 26 = 7 is H when A is 0. The last three rows isolate the
// first digits 1, 7 and 8.
const NationalPartCase cyprus[] = {
    {"CY", "00123456H", true, 0},
    {"CY", "00123456G", false, USTIDNR_UNGUELTIG},
    // Each with the letter its digits would call for.
    {"CY", "12345678F", false, USTIDNR_UNGUELTIG},
    {"CY", "72345678W", false, USTIDNR_UNGUELTIG},
    {"CY", "82345678Y", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Cyprus, NationalPartTest, ValuesIn(cyprus), nationalPartCaseName);

// Weights 2, 7, 6, 5, 4, 3, 2, 1 give 143 = 13 * 11 for the valid number.
const NationalPartCase denmark[] = {
    {"DK", "88146328", true, 0}, {"DK", "08146328", false, USTIDNR_UNGUELTIG},  // leading 0
};
INSTANTIATE_TEST_SUITE_P(Denmark, NationalPartTest, ValuesIn(denmark), nationalPartCaseName);

// ISO 7064 MOD 11,10: after 12345678 the running product is 3, and 11 - 3 = 8 is the check digit.
const NationalPartCase germany[] = {
    {"DE", "123456788", true, 0},
    {"DE", "123456789", false, USTIDNR_UNGUELTIG},
    {"DE", "012345679", false, USTIDNR_UNGUELTIG},  // right check digit, but a leading 0
};
INSTANTIATE_TEST_SUITE_P(Germany, NationalPartTest, ValuesIn(germany), nationalPartCaseName);

const NationalPartCase estonia[] = {
    {"EE", "101234568", true, 0},
    {"EE", "201234568", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Estonia, NationalPartTest, ValuesIn(estonia), nationalPartCaseName);

// Weights 7, 9, 10, 5, 8, 4, 2 give 153; 153 mod 11 = 10, and 11 - 10 = 1.
const NationalPartCase finland[] = {
    {"FI", "12345671", true, 0},
    {"FI", "12345672", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Finland, NationalPartTest, ValuesIn(finland), nationalPartCaseName);

const NationalPartCase greece[] = {
    {"EL", "123456783", true, 0},
    {"EL", "123456784", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Greece, NationalPartTest, ValuesIn(greece), nationalPartCaseName);

// The same method as for Germany, over ten digits: after 1234567890 the product is 8, and 11 - 8 =
// 3.
const NationalPartCase croatia[] = {
    {"HR", "12345678903", true, 0},
    {"HR", "12345678904", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Croatia, NationalPartTest, ValuesIn(croatia), nationalPartCaseName);

const NationalPartCase hungary[] = {
    {"HU", "12345676", true, 0},
    {"HU", "12345677", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Hungary, NationalPartTest, ValuesIn(hungary), nationalPartCaseName);

// The office code is the eighth to tenth digit, the check digit follows it: 0000001 012 4. The
// refused 119 and the accepted 120 sit on either side of a bound.
const NationalPartCase italy[] = {
    {"IT", "00000010124", true, 0},  // office code 012
    {"IT", "12345671205", true, 0},  // office code 120
    {"IT", "12345678887", true, 0},  // office code 888
    // Right check digits, office codes 0, 101 and 119.
    {"IT", "12345670009", false, USTIDNR_UNGUELTIG},
    {"IT", "12345671015", false, USTIDNR_UNGUELTIG},
    {"IT", "12345671197", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Italy, NationalPartTest, ValuesIn(italy), nationalPartCaseName);

const NationalPartCase luxembourg[] = {
    {"LU", "10000053", true, 0},  // 100000 mod 89 = 53
    {"LU", "10000054", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Luxembourg, NationalPartTest, ValuesIn(luxembourg), nationalPartCaseName);

// For 100000 the sum is 3 and 37 - 3 = 34, so the second row has the right check digits and fails
// on the lower bound alone.
const NationalPartCase malta[] = {
    {"MT", "12345634", true, 0},                   // s = 151, 37 - 151 mod 37 = 34
    {"MT", "10000034", false, USTIDNR_UNGUELTIG},  // 100000 is not above 100000
};
INSTANTIATE_TEST_SUITE_P(Malta, NationalPartTest, ValuesIn(malta), nationalPartCaseName);

// With weights 6, 5, 7, 2, 3, 4, 5, 6, 7 the digits 123456781 give 174, and 174 mod 11 = 9 is the
// last digit. 123456789 gives 230, remainder 10.
const NationalPartCase poland[] = {
    {"PL", "1234567819", true, 0},
    // Remainder 10 after 123456789: no last digit helps.
    {"PL", "1234567890", false, USTIDNR_UNGUELTIG},
    {"PL", "1234567899", false, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Poland, NationalPartTest, ValuesIn(poland), nationalPartCaseName);

// Weights 9 down to 2: 12345678 gives 156, remainder 2, check digit 11 - 2 = 9. 12345607 gives
// 133, remainder 1, and 10 is no digit.
const NationalPartCase portugal[] = {
    {"PT", "123456789", true, 0},
    {"PT", "123456788", false, USTIDNR_UNGUELTIG},
    {"PT", "123456070", true, 0},  // remainder 1 gives check digit 0
};
INSTANTIATE_TEST_SUITE_P(Portugal, NationalPartTest, ValuesIn(portugal), nationalPartCaseName);

// The refused rows differ from valid numbers in length only: 1235 has the right check digit (5 + 6
// + 6 = 17, 170 mod 11 = 5), and 01234567897 is the third row with a 0 in front.
const NationalPartCase romania[] = {
    {"RO", "18547290", true, 0},    // read as 0018547290
    {"RO", "0018547290", true, 0},  // the same, padded by hand
    {"RO", "1234567897", true, 0},
    {"RO", "1235", false, USTIDNR_ZU_KURZ},           // 4 characters
    {"RO", "01234567897", false, USTIDNR_UNGUELTIG},  // 11 characters
};
INSTANTIATE_TEST_SUITE_P(Romania, NationalPartTest, ValuesIn(romania), nationalPartCaseName);

// The first ten digits are right in each row, so the suffix alone decides.
const NationalPartCase sweden[] = {
    {"SE", "123456789701", true, 0},
    {"SE", "123456789702", false, USTIDNR_UNGUELTIG},
    // The suffix is read as a number; the verifier refuses the plus sign.
    {"SE", "1234567897+1", true, USTIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(Sweden, NationalPartTest, ValuesIn(sweden), nationalPartCaseName);

// 2022749619 is 11 * 183886329. The rows with 0 or 1 as third digit, and the last one, show that
// divisibility is not enough.
const NationalPartCase slovakia[] = {
    {"SK", "2022749619", true, 0},
    // Divisible by 11, but 0 or 1 third.
    {"SK", "2000000002", false, USTIDNR_UNGUELTIG},
    {"SK", "2010000003", false, USTIDNR_UNGUELTIG},
    {"SK", "0022749619", false, USTIDNR_UNGUELTIG},
    {"SK", "0020000002", false, USTIDNR_UNGUELTIG},  // divisible by 11, but below 1000000000
};
INSTANTIATE_TEST_SUITE_P(Slovakia, NationalPartTest, ValuesIn(slovakia), nationalPartCaseName);

// Weights 8 down to 2 give 112 for 1234567; 112 mod 11 = 2, and 11 - 2 = 9.
const NationalPartCase slovenia[] = {
    {"SI", "12345679", true, 0},
    {"SI", "12345670", false, USTIDNR_UNGUELTIG},
    {"SI", "02345679", false, USTIDNR_UNGUELTIG},  // leading 0
};
INSTANTIATE_TEST_SUITE_P(Slovenia, NationalPartTest, ValuesIn(slovenia), nationalPartCaseName);

}  // namespace
}  // namespace kelbonrules_54_0
