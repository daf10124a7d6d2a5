// The zero-value hints: an amount declared as zero, alone or together with
// its tax, in a return that corrects nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "rules-runtime/core/Kontrolldaten.hpp"
#include "tests/generated-rules/RuleFindings.hpp"
#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::REGELART_ALLE;
using kelbonrules_54_0::REGELART_FEHLER;
using kelbonrules_54_0::REGELART_HINWEISE;
using kelbonrules_54_0::REGELART_KEINE;
using kelbonrules_54_0::testing::advanceReturnWithManyHints;
using kelbonrules_54_0::testing::validAdvanceReturn;
using kelbonrules_54_0::testing::validSpecialAdvancePayment;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The prefix of the field paths in this file, as in B + "/Kz41"; by itself it stands for the whole
// section, which the "NoAdvanceReturn" case removes.
const std::string& B = kamso::BOGEN;

// The valid return gives no finding by itself, so whatever a test finds comes from its
// replacements.
FieldValues advanceReturnWith(const FieldValues& replacements) { return with(validAdvanceReturn(), replacements); }

// Zero in the notation its field's format accepts: whole euros or cents.
const std::string WHOLE_EUROS = "0";
// The two notations are not interchangeable: Kz41 refuses "0.00" and Kz37 refuses "0", as the
// cases further down show. The wrong constant in a table row would bring a finding of the formal
// check instead of the hint.
const std::string CENTS = "0.00";

// One row for an amount that is judged alone: the rule function expected to fire, the field
// without its section, and zero in that field's notation.
struct SingleMember {
  std::string function;
  std::string field;
  std::string zero;
};

// GoogleTest finds this through the type's namespace and prints the field in its messages; without
// it a failure would show the row as raw bytes.
void PrintTo(const SingleMember& member, std::ostream* out) { *out << member.field; }

class ZeroValueSingleTest : public ::testing::TestWithParam<SingleMember> {};

// The run is not narrowed to certain rules, and the matcher checks number and order of the
// findings. For Kz21 set to "0" the result must be that one hint, so the test also shows that no
// other rule minds the zero.
TEST_P(ZeroValueSingleTest, ReportsTheZeroAmountAlone) {
  RuleHarness harness;
  EXPECT_THAT(harness.run(advanceReturnWith({{B + "/" + GetParam().field, GetParam().zero}}), REGELART_ALLE),
              ElementsAreArray(firing({GetParam().function})));
}

// These 25 rows and the seven pairs below make up the 32 zero-value hints of the "EveryAmountZero"
// case. A new hint needs a row in one of the two tables and its place in that list.
INSTANTIATE_TEST_SUITE_P(Members, ZeroValueSingleTest,
                         ::testing::Values(SingleMember{"mvk_Kamso_Kz21_Nullwertangabe_Hinweis", "Kz21", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz37_Nullwertangabe_Hinweis", "Kz37", CENTS},
                                           SingleMember{"mvk_Kamso_Kz39_Nullwertangabe_Hinweis", "Kz39", CENTS},
                                           SingleMember{"mvk_Kamso_Kz41_Nullwertangabe_Hinweis", "Kz41", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz42_Nullwertangabe_Hinweis", "Kz42", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz43_Nullwertangabe_Hinweis", "Kz43", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz44_Nullwertangabe_Hinweis", "Kz44", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz45_Nullwertangabe_Hinweis", "Kz45", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz48_Nullwertangabe_Hinweis", "Kz48", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz49_Nullwertangabe_Hinweis", "Kz49", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz50_Nullwertangabe_Hinweis", "Kz50", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz59_Nullwertangabe_Hinweis", "Kz59", CENTS},
                                           SingleMember{"mvk_Kamso_Kz60_Nullwertangabe_Hinweis", "Kz60", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz61_Nullwertangabe_Hinweis", "Kz61", CENTS},
                                           SingleMember{"mvk_Kamso_Kz62_Nullwertangabe_Hinweis", "Kz62", CENTS},
                                           SingleMember{"mvk_Kamso_Kz63_Nullwertangabe_Hinweis", "Kz63", CENTS},
                                           SingleMember{"mvk_Kamso_Kz64_Nullwertangabe_Hinweis", "Kz64", CENTS},
                                           SingleMember{"mvk_Kamso_Kz65_Nullwertangabe_Hinweis", "Kz65", CENTS},
                                           SingleMember{"mvk_Kamso_Kz67_Nullwertangabe_Hinweis", "Kz67", CENTS},
                                           SingleMember{"mvk_Kamso_Kz69_Nullwertangabe_Hinweis", "Kz69", CENTS},
                                           SingleMember{"mvk_Kamso_Kz77_Nullwertangabe_Hinweis", "Kz77", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz86_Nullwertangabe_Hinweis", "Kz86", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz89_Nullwertangabe_Hinweis", "Kz89", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz91_Nullwertangabe_Hinweis", "Kz91", WHOLE_EUROS},
                                           SingleMember{"mvk_Kamso_Kz93_Nullwertangabe_Hinweis", "Kz93", WHOLE_EUROS}),
                         [](const ::testing::TestParamInfo<SingleMember>& test) { return test.param.field; });

// An amount and its tax that are judged together. The function bears the number of the base, the
// base is in whole euros and the tax in cents. The tax is not simply the next number: Kz76 goes
// with Kz80.
struct PairMember {
  std::string function;
  std::string base;
  std::string tax;
};

void PrintTo(const PairMember& member, std::ostream* out) { *out << member.base << "/" << member.tax; }

class ZeroValuePairTest : public ::testing::TestWithParam<PairMember> {};

// One hint on the base; the tax has no member of its own.
TEST_P(ZeroValuePairTest, ReportsBaseAndTaxBothZeroOnTheBase) {
  // For the first pair Kz35 becomes "0" and Kz36 "0.00". Exactly one hint may come back, so a
  // second one for the tax would fail the test.
  RuleHarness harness;
  const PairMember& pair = GetParam();
  EXPECT_THAT(
      harness.run(advanceReturnWith({{B + "/" + pair.base, WHOLE_EUROS}, {B + "/" + pair.tax, CENTS}}), REGELART_ALLE),
      ElementsAreArray(firing({pair.function})));
}

// The band of every ratio hint holds a tax of 0.00 on a base of 50 and a tax
// of 1.00 on a base of 0, so that nothing is reported at all.
TEST_P(ZeroValuePairTest, ReportsNothingWhenOnlyOneOfThemIsZero) {
  RuleHarness harness;
  const PairMember& pair = GetParam();
  // Only the tax is zero here; a rule that looked at the tax alone would fire.
  EXPECT_THAT(harness.run(advanceReturnWith({{B + "/" + pair.base, "50"}, {B + "/" + pair.tax, CENTS}}), REGELART_ALLE),
              IsEmpty());
  // The reverse, with only the base zero: a rule that looked at the base alone would fire.
  // Together the two runs show that the rule needs both zeros.
  EXPECT_THAT(
      harness.run(advanceReturnWith({{B + "/" + pair.base, WHOLE_EUROS}, {B + "/" + pair.tax, "1.00"}}), REGELART_ALLE),
      IsEmpty());
}

// Bases that have a tax belong in this table and not among the single amounts, because a zero base
// with a tax of 1.00 must stay silent.
INSTANTIATE_TEST_SUITE_P(Members, ZeroValuePairTest,
                         ::testing::Values(PairMember{"mvk_Kamso_Kz35_Nullwertangabe_Hinweis", "Kz35", "Kz36"},
                                           PairMember{"mvk_Kamso_Kz46_Nullwertangabe_Hinweis", "Kz46", "Kz47"},
                                           PairMember{"mvk_Kamso_Kz73_Nullwertangabe_Hinweis", "Kz73", "Kz74"},
                                           PairMember{"mvk_Kamso_Kz76_Nullwertangabe_Hinweis", "Kz76", "Kz80"},
                                           PairMember{"mvk_Kamso_Kz84_Nullwertangabe_Hinweis", "Kz84", "Kz85"},
                                           PairMember{"mvk_Kamso_Kz94_Nullwertangabe_Hinweis", "Kz94", "Kz96"},
                                           PairMember{"mvk_Kamso_Kz95_Nullwertangabe_Hinweis", "Kz95", "Kz98"}),
                         [](const ::testing::TestParamInfo<PairMember>& test) {
                           // The underscore replaces the slash that PrintTo writes, since test
                           // names allow only letters, digits and underscores.
                           return test.param.base + "_" + test.param.tax;
                         });

// The hints of the many-hints block that are no zero-value hints.
const std::vector<std::string> OTHER_HINTS = {"mvk_Kamso_Zeitraum_nicht_beendet", "mvk_Kz500_Hinweis_2",
                                              "mvk_WIdNr_Hinweis_2", "mvk_Kz26_Hinweis_1"};

// The body of this test is in WholeRunTest.cpp and compares the whole result in order, so each
// case must list everything its run reports. The hint list is not sorted by number: among the
// zero-value hints Kz41 comes first and Kz37 last. Of the 36 hints of the first case, Kz10 set to
// "1" takes away the 32 zero-value ones and leaves the four of OTHER_HINTS. A base without its
// tax, or a tax without its base, brings the hint about the incomplete pair instead.
INSTANTIATE_TEST_SUITE_P(
    ZeroValueRules, WholeRunTest,
    ::testing::Values(
        // Each of the 32 once, in the order of the hint list.
        RunCase{"EveryAmountZero", advanceReturnWithManyHints(),
                firing({"mvk_Kamso_Zeitraum_nicht_beendet",
                        "mvk_Kz500_Hinweis_2",
                        "mvk_Kamso_Kz41_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz44_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz49_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz43_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz48_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz86_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz35_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz77_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz76_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz91_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz89_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz93_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz95_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz94_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz42_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz60_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz21_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz45_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz46_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz73_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz84_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz61_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz62_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz67_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz63_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz64_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz59_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz65_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz69_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz39_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz50_Nullwertangabe_Hinweis",
                        "mvk_Kamso_Kz37_Nullwertangabe_Hinweis",
                        "mvk_WIdNr_Hinweis_2",
                        "mvk_Kz26_Hinweis_1"})},
        RunCase{"EveryAmountZeroInACorrectedReturn", with(advanceReturnWithManyHints(), {{B + "/Kz10", "1"}}),
                firing(OTHER_HINTS)},
        // A rejected correction flag is not empty either.
        RunCase{"EveryAmountZeroWithTheCorrectionFlagRejected",
                with(advanceReturnWithManyHints(), {{B + "/Kz10", "2"}}),
                [] {
                  // A vector cannot be spliced into a braced list, so a lambda called on the spot
                  // puts the list together. The refused flag goes first because findings of the
                  // formal check precede those of the rules.
                  std::vector<FindingMatcher> findings{refused(B + "/Kz10", "feldJaFalsch")};
                  // The loop keeps the temporary list alive until it ends, so the references into
                  // it stay valid while push_back copies each matcher.
                  for (FindingMatcher& hint : firing(OTHER_HINTS)) findings.push_back(hint);
                  return findings;
                }()},
        RunCase{"NotZero", advanceReturnWith({{B + "/Kz41", "5"}, {B + "/Kz21", "-1"}, {B + "/Kz37", "0.01"}}), {}},
        RunCase{"OnlyTheBaseOfAPair", with(without(validAdvanceReturn(), {B + "/Kz36"}), {{B + "/Kz35", WHOLE_EUROS}}),
                firing({"mvk_Kamso_Kz35_36_Gemeinsam"})},
        RunCase{"OnlyTheTaxOfAPair", with(without(validAdvanceReturn(), {B + "/Kz35"}), {{B + "/Kz36", CENTS}}),
                firing({"mvk_Kamso_Kz35_36_Gemeinsam"})},
        RunCase{"NoAdvanceReturn", with(without(advanceReturnWithManyHints(), {B}), validSpecialAdvancePayment()), {}},
        // The formal check decides these: the field is rejected and so
        // neither filled nor zero for the rules.
        RunCase{"EmptyAmount", advanceReturnWith({{B + "/Kz41", ""}}), {refused(B + "/Kz41", "feldLeer")}},
        RunCase{"AmountWithALetter",
                advanceReturnWith({{B + "/Kz41", "12a"}}),
                {refused(B + "/Kz41", "zahlHatUngueltigeZeichen")}},
        RunCase{"WholeEurosZeroWithCents",
                advanceReturnWith({{B + "/Kz41", "0.00"}}),
                {refused(B + "/Kz41", "zahlHatDezimalTrenner")}},
        RunCase{"WholeEurosZeroWithOneDecimal",
                advanceReturnWith({{B + "/Kz41", "0.0"}}),
                {refused(B + "/Kz41", "zahlHatDezimalTrenner")}},
        RunCase{"WholeEurosZeroWithASign",
                advanceReturnWith({{B + "/Kz41", "-0"}}),
                {refused(B + "/Kz41", "zahlNullEnthaeltVorzeichen")}},
        RunCase{"WholeEurosZeroTwice",
                advanceReturnWith({{B + "/Kz41", "00"}}),
                {refused(B + "/Kz41", "zahlHatFuehrendeNullen")}},
        RunCase{"CentsZeroWithoutCents",
                advanceReturnWith({{B + "/Kz37", "0"}}),
                {refused(B + "/Kz37", "zahlOhneDezimalTrenner")}},
        RunCase{"CentsZeroWithOneDecimal",
                advanceReturnWith({{B + "/Kz37", "0.0"}}),
                {refused(B + "/Kz37", "zahlFalscheAnzahlNachkommastellen")}},
        RunCase{"CentsZeroWithADecimalComma",
                advanceReturnWith({{B + "/Kz37", "0,00"}}),
                {refused(B + "/Kz37", "zahlHatUngueltigeZeichen")}},
        RunCase{"UnsignedCentsZeroWithASign",
                advanceReturnWith({{B + "/Kz37", "-0.00"}}),
                {refused(B + "/Kz37", "zahlMitVorzeichen")}},
        RunCase{"TaxZeroWithASign",
                advanceReturnWith({{B + "/Kz35", WHOLE_EUROS}, {B + "/Kz36", "-0.00"}}),
                {refused(B + "/Kz36", "zahlNullEnthaeltVorzeichen")}}),
    caseName);

// The valid return with every amount in cents written with a decimal comma.
FieldValues withDecimalCommas(FieldValues values) {
  // An optional minus, at least one digit, a point and exactly two digits. "-12.50" matches, while
  // whole euros such as "50" and a tax number have no point and stay as they are.
  const std::regex cents("-?[0-9]+\\.[0-9]{2}");
  // The block was passed by value, so the caller's copy keeps its points.
  for (FieldValue& entry : values) {
    // regex_match demands that the whole value fits, so a longer text with an amount inside is
    // left alone. A matching value holds a single point, so "12.50" becomes "12,50" and nothing
    // else changes.
    if (std::regex_match(entry.value, cents)) std::replace(entry.value.begin(), entry.value.end(), '.', ',');
  }
  return values;
}

// With the run's decimal separator a comma, "0,00" is the zero of a field in
// cents.
TEST(ZeroValueRulesTest, ReadsAZeroWrittenWithTheRunsDecimalComma) {
  RuleHarness harness;
  // Set before the first run and valid for both runs of this harness.
  harness.kontrolldaten.darstellungsInformation.setWert("DezimalTrenner", ",");
  // The other amounts must be converted as well: one left with a point would be refused under this
  // setting, as the next run shows for Kz37, and its finding would spoil the exact comparison.
  EXPECT_THAT(harness.run(with(withDecimalCommas(validAdvanceReturn()), {{B + "/Kz37", "0,00"}}), REGELART_ALLE),
              ElementsAreArray(firing({"mvk_Kamso_Kz37_Nullwertangabe_Hinweis"})));
  // Kz37 is replaced after the conversion, so its point survives. The roles are now swapped:
  // "0.00" gets the key that "0,00" gets in the "CentsZeroWithADecimalComma" case, where the
  // separator is the point.
  EXPECT_THAT(harness.run(with(withDecimalCommas(validAdvanceReturn()), {{B + "/Kz37", "0.00"}}), REGELART_ALLE),
              ElementsAreArray({refused(B + "/Kz37", "zahlHatUngueltigeZeichen")}));
}

// Only the kinds that run the hint list run the zero-value hints.
TEST(ZeroValueRulesTest, RunWithTheHintRulesOnly) {
  // One harness serves all four runs; each expectation looks at what its own run returns, so the
  // hint must not depend on which kind ran before.
  RuleHarness harness;
  // "0" is the valid notation for Kz21, so the formal check has nothing to report and an empty
  // result means that the hint did not run.
  const FieldValues values = advanceReturnWith({{B + "/Kz21", WHOLE_EUROS}});
  EXPECT_THAT(harness.run(values, REGELART_FEHLER), IsEmpty());
  EXPECT_THAT(harness.run(values, REGELART_KEINE), IsEmpty());
  // The same block that gave nothing in the two runs before now gives the hint, so the difference
  // lies in the rule kind alone.
  EXPECT_THAT(harness.run(values, REGELART_HINWEISE),
              ElementsAreArray(firing({"mvk_Kamso_Kz21_Nullwertangabe_Hinweis"})));
  // The kind that runs all rules includes the hints and reports this one once, not a second time.
  EXPECT_THAT(harness.run(values, REGELART_ALLE), ElementsAreArray(firing({"mvk_Kamso_Kz21_Nullwertangabe_Hinweis"})));
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
