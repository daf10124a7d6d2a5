// The ratio hints: a tax outside the band of its base times the lower and
// the upper rate, widened by 10.00 on either side, bounds included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated-rules/RuleFindings.hpp"
#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::REGELART_ALLE;
using kelbonrules_54_0::testing::validAdvanceReturn;
using ::testing::ElementsAreArray;

// Runs whole validations over a valid return whose base and tax sit on, just inside or just
// outside the band, and compares the findings with the expected ones. amounts builds the input,
// firing and refused build the expectation, and RunCase carries both into WholeRunTest. The
// WholeRunTest suites go through the sign of the base, the differing rates and incomplete or
// malformed input. RatioMemberTest then tries one tax above and one below the band for each of the
// seven field pairs. The rule names double as keys of the table behind firing, so they must match
// it letter for letter.
const std::string& B = kamso::BOGEN;

// Rates 0.05 and 0.19: a base of 1000 allows a tax from 40.00 to 200.00.
const std::string KZ35_36 = "mvk_Kamso_Kz35_und_36_Verhaeltnis_Hinweis";
// Rates 0.053 and 0.112: a base of 1000 allows 43.00 to 122.00. The tax belonging to Kz76 is Kz80,
// not a neighbouring number.
const std::string KZ76_80 = "mvk_Kamso_Kz76_und_80_Verhaeltnis_Hinweis";
// Rates 0 and 0.19: the lower bound does not move with a positive base, the upper one does.
const std::string KZ84_85 = "mvk_Kamso_Kz84_und_85_Verhaeltnis_Hinweis";
// Rates 0.16 and 0.19: the narrowest spread of rates here, 150.00 to 200.00 for a base of 1000.
const std::string KZ94_96 = "mvk_Kamso_Kz94_und_96_Verhaeltnis_Hinweis";

// The valid return with a base and its tax.
FieldValues amounts(const std::string& base, const std::string& baseValue, const std::string& tax,
                    const std::string& taxValue) {
  // Both paths are put together under B, so callers pass bare field names such as "Kz35". The
  // values go in as text, which lets a case pass an empty or malformed amount on to the formal
  // check.
  return with(validAdvanceReturn(), {{B + "/" + base, baseValue}, {B + "/" + tax, taxValue}});
}

// The pair on which the sign of the base and the missing or malformed amounts are tried. The
// arguments are the base first, then the tax.
FieldValues kz35(const std::string& base, const std::string& tax) { return amounts("Kz35", base, "Kz36", tax); }

// 1000 x 0.19 + 10.00 = 200.00 and 1000 x 0.05 - 10.00 = 40.00, so one cent beyond either bound
// has to fire. With a base of 100 the lower bound is 5.00 - 10.00 = -5.00, below zero although the
// base is positive.
INSTANTIATE_TEST_SUITE_P(RatioPositiveBase, WholeRunTest,
                         ::testing::Values(RunCase{"OnTheUpperBound", kz35("1000", "200.00"), {}},
                                           RunCase{"AboveTheUpperBound", kz35("1000", "200.01"), firing({KZ35_36})},
                                           RunCase{"OnTheLowerBound", kz35("1000", "40.00"), {}},
                                           RunCase{"BelowTheLowerBound", kz35("1000", "39.99"), firing({KZ35_36})},
                                           // A negative tax passes down to the lower bound.
                                           RunCase{"NegativeOnTheLowerBound", kz35("100", "-5.00"), {}},
                                           RunCase{"NegativeBelowTheLowerBound", kz35("100", "-5.01"),
                                                   firing({KZ35_36})}),
                         caseName);

// With a base of 0 both products vanish and only the tolerance is left, a band from -10.00 to
// 10.00. A zero base is therefore still compared, not skipped as if it were missing.
INSTANTIATE_TEST_SUITE_P(RatioZeroBase, WholeRunTest,
                         ::testing::Values(RunCase{"OnTheUpperTolerance", kz35("0", "10.00"), {}},
                                           RunCase{"OnTheLowerTolerance", kz35("0", "-10.00"), {}},
                                           RunCase{"AboveTheTolerance", kz35("0", "10.01"), firing({KZ35_36})},
                                           RunCase{"BelowTheTolerance", kz35("0", "-10.01"), firing({KZ35_36})},
                                           // In the band; both zero are the zero-value hint's.
                                           RunCase{"ZeroTax", kz35("0", "0.00"),
                                                   firing({"mvk_Kamso_Kz35_Nullwertangabe_Hinweis"})}),
                         caseName);

// The rates change sides: the band runs from -200.00 to -40.00.
INSTANTIATE_TEST_SUITE_P(RatioNegativeBase, WholeRunTest,
                         ::testing::Values(RunCase{"OnTheUpperBound", kz35("-1000", "-40.00"), {}},
                                           RunCase{"OnTheLowerBound", kz35("-1000", "-200.00"), {}},
                                           RunCase{"AboveTheUpperBound", kz35("-1000", "-39.99"), firing({KZ35_36})},
                                           RunCase{"BelowTheLowerBound", kz35("-1000", "-200.01"), firing({KZ35_36})},
                                           RunCase{"ZeroTax", kz35("-1000", "0.00"), firing({KZ35_36})}),
                         caseName);

// For Kz80, 333 x 0.053 - 10.00 = 7.649 and 333 x 0.112 + 10.00 = 47.296. Rounding the upper bound
// to cents would give 47.30 and let that tax pass; cutting the lower one off to 7.64 would do the
// same at the other end. The tax above the band of Kz96 is tried among the members further down.
INSTANTIATE_TEST_SUITE_P(
    RatioOtherRates, WholeRunTest,
    ::testing::Values(
        // A lower rate of 0: the band starts at -10.00.
        RunCase{"Kz85ZeroTax", amounts("Kz84", "1000", "Kz85", "0.00"), {}},
        RunCase{"Kz85BelowTheTolerance", amounts("Kz84", "1000", "Kz85", "-10.01"), firing({KZ84_85})},
        RunCase{"Kz85AboveTheUpperBound", amounts("Kz84", "1000", "Kz85", "200.01"), firing({KZ84_85})},
        // Bounds with more decimals than either field: 7.649 and 47.296.
        RunCase{"Kz80JustAboveTheLowerBound", amounts("Kz76", "333", "Kz80", "7.65"), {}},
        RunCase{"Kz80JustBelowTheUpperBound", amounts("Kz76", "333", "Kz80", "47.29"), {}},
        RunCase{"Kz80BelowTheLowerBound", amounts("Kz76", "333", "Kz80", "7.64"), firing({KZ76_80})},
        RunCase{"Kz80AboveTheUpperBound", amounts("Kz76", "333", "Kz80", "47.30"), firing({KZ76_80})},
        // 1234567890123 x 0.053 - 10.00 = 65432098166.519, compared exactly.
        RunCase{"Kz80JustAboveALargeLowerBound", amounts("Kz76", "1234567890123", "Kz80", "65432098166.52"), {}},
        RunCase{"Kz80JustBelowALargeLowerBound", amounts("Kz76", "1234567890123", "Kz80", "65432098166.51"),
                firing({KZ76_80})},
        RunCase{"Kz96OnTheLowerBound", amounts("Kz94", "1000", "Kz96", "150.00"), {}},
        RunCase{"Kz96InTheBand", amounts("Kz94", "1000", "Kz96", "175.00"), {}},
        RunCase{"Kz96OnTheUpperBound", amounts("Kz94", "1000", "Kz96", "200.00"), {}},
        RunCase{"Kz96BelowTheLowerBound", amounts("Kz94", "1000", "Kz96", "149.99"), firing({KZ94_96})}),
    caseName);

// The amounts are chosen so that a comparison made by mistake would show. 900.00 lies far above
// the 200.00 allowed for a base of 1000. An empty base read as 0 would put 10.01 above the
// tolerance, and "12a" read as 12 would fall below 40.00. Each case would then bring the ratio
// hint as well.
INSTANTIATE_TEST_SUITE_P(
    RatioIncomplete, WholeRunTest,
    ::testing::Values(
        // Either amount alone is the joint-entry rule's, whatever its value.
        RunCase{"BaseAlone", without(kz35("1000", "900.00"), {B + "/Kz36"}), firing({"mvk_Kamso_Kz35_36_Gemeinsam"})},
        RunCase{"TaxAlone", without(kz35("1000", "900.00"), {B + "/Kz35"}), firing({"mvk_Kamso_Kz35_36_Gemeinsam"})},
        // The formal check rejects an empty base and a tax with a letter:
        // neither is compared.
        RunCase{"EmptyBase", kz35("", "10.01"), {refused(B + "/Kz35", "feldLeer")}},
        RunCase{"TaxWithALetter", kz35("1000", "12a"), {refused(B + "/Kz36", "zahlHatUngueltigeZeichen")}}),
    caseName);

// One ratio rule with its two fields and a tax on either side of its band. All five members are
// strings set by position, so exchanged values still compile and only show as a failing test.
struct RatioMember {
  // The key of the rule in ruleFindings(); a name the table lacks makes firing throw.
  std::string function;
  // A bare field name, without the path. Together with tax it also forms the test's name, so it
  // may hold only letters, digits and underscores, and the pair must be unique.
  std::string base;
  // The field on which the finding is expected: the ratio rules report on the tax, not on the
  // base.
  std::string tax;
  // For Kz76 and Kz80: 1000 x 0.112 + 10.00 = 122.00, hence 122.01.
  std::string above;  // the tax just above the band of a base of 1000
  // For Kz76 and Kz80: 1000 x 0.053 - 10.00 = 43.00, hence 42.99. With a lower rate of 0 it is
  // -10.01.
  std::string below;  // the tax just below it
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// RatioMember. Without it a failing case would print the bytes of the struct.
void PrintTo(const RatioMember& member, std::ostream* out) { *out << member.base << "/" << member.tax; }

// Only carries the parameter; the harness is made in the test body, so no state passes from one
// pair to the next.
class RatioMemberTest : public ::testing::TestWithParam<RatioMember> {};

TEST_P(RatioMemberTest, ReportsATaxJustOutsideItsBandOnTheTax) {
  // Both runs share this harness. As each expectation allows exactly one finding, the second one
  // also fails if the result still holds the finding of the first run.
  RuleHarness harness;
  const RatioMember& member = GetParam();
  // ElementsAreArray takes neither missing nor extra findings, and REGELART_ALLE runs error rules
  // and hints together. So this also shows that no other rule objects to the two amounts.
  EXPECT_THAT(harness.run(amounts(member.base, "1000", member.tax, member.above), REGELART_ALLE),
              ElementsAreArray(firing({member.function})));
  EXPECT_THAT(harness.run(amounts(member.base, "1000", member.tax, member.below), REGELART_ALLE),
              ElementsAreArray(firing({member.function})));
}

INSTANTIATE_TEST_SUITE_P(
    Members, RatioMemberTest,
    ::testing::Values(RatioMember{KZ35_36, "Kz35", "Kz36", "200.01", "39.99"},
                      RatioMember{"mvk_Kamso_Kz46_und_47_Verhaeltnis_Hinweis", "Kz46", "Kz47", "200.01", "39.99"},
                      RatioMember{"mvk_Kamso_Kz73_und_74_Verhaeltnis_Hinweis", "Kz73", "Kz74", "200.01", "39.99"},
                      RatioMember{KZ76_80, "Kz76", "Kz80", "122.01", "42.99"},
                      RatioMember{KZ84_85, "Kz84", "Kz85", "200.01", "-10.01"},
                      RatioMember{KZ94_96, "Kz94", "Kz96", "200.01", "149.99"},
                      RatioMember{"mvk_Kamso_Kz95_und_98_Verhaeltnis_Hinweis", "Kz95", "Kz98", "200.01", "39.99"}),
    [](const ::testing::TestParamInfo<RatioMember>& test) { return test.param.base + "_" + test.param.tax; });

}  // namespace
}  // namespace vimo_kamso_2026::testing
