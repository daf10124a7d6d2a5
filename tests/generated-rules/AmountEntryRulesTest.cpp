// The advance return's mandatory amounts and the seven amount pairs that
// must be given together, through the formal check and all rules.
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
using kelbonrules_54_0::testing::validSpecialAdvancePayment;
using ::testing::ElementsAreArray;

const std::string& B = kamso::BOGEN;

FieldValues advanceReturnWith(const FieldValues& replacements) { return with(validAdvanceReturn(), replacements); }

FieldValues advanceReturnWithout(const std::vector<std::string>& fields) {
  std::vector<std::string> paths;
  for (const std::string& field : fields) paths.push_back(B + "/" + field);
  return without(validAdvanceReturn(), paths);
}

INSTANTIATE_TEST_SUITE_P(
    AmountEntryRules, WholeRunTest,
    ::testing::Values(
        // An empty Kennzahl 09 also has the wrong length while persons are
        // given.
        RunCase{"NoKz09", advanceReturnWithout({"Kz09"}),
                firing({"mvk_Kamso_Laenge_Kz09", "mvk_Kamso_Kz09_Pflichtfeld"})},
        RunCase{"NoKz83", advanceReturnWithout({"Kz83"}), firing({"mvk_Kamso_Kz83_Gesamtsaldo_Pflichtfeld"})},
        // A zero balance is a value: without the set-off marker, which asks
        // for a negative balance, nothing is reported.
        RunCase{"ZeroKz83", with(advanceReturnWithout({"Kz29"}), {{B + "/Kz83", "0.00"}}), {}},
        RunCase{"Kz83ZeroWithoutCents",
                advanceReturnWith({{B + "/Kz83", "0"}}),
                {refused(B + "/Kz83", "zahlOhneDezimalTrenner")}},
        RunCase{"Kz83Rejected",
                advanceReturnWith({{B + "/Kz83", "12a"}}),
                {refused(B + "/Kz83", "zahlHatUngueltigeZeichen")}},
        // Rejected, it counts as given for its mandatory rule and as not
        // evaluable for its length.
        RunCase{
            "Kz09Rejected", advanceReturnWith({{B + "/Kz09", "1234"}}), {refused(B + "/Kz09", "stringFalschesMuster")}},
        RunCase{"NoAdvanceReturn", with(without(validAdvanceReturn(), {B}), validSpecialAdvancePayment()), {}},
        RunCase{"AdvanceReturnWithoutAnAcceptedValue",
                with(without(validAdvanceReturn(), {B}), {{B + "/Kz35", "12a"}, {B + "/Kz36", ""}}),
                {refused(B + "/Kz35", "zahlHatUngueltigeZeichen"), refused(B + "/Kz36", "feldLeer")}},
        RunCase{"Kz35WithoutKz36", advanceReturnWithout({"Kz36"}), firing({"mvk_Kamso_Kz35_36_Gemeinsam"})},
        // Reported on Kz35 although it is the one given.
        RunCase{"Kz36WithoutKz35", advanceReturnWithout({"Kz35"}), firing({"mvk_Kamso_Kz35_36_Gemeinsam"})},
        RunCase{"NeitherKz35NorKz36", advanceReturnWithout({"Kz35", "Kz36"}), {}},
        // A rejected field counts neither as given nor as empty.
        RunCase{"Kz35RejectedKz36Given",
                advanceReturnWith({{B + "/Kz35", "12a"}}),
                {refused(B + "/Kz35", "zahlHatUngueltigeZeichen")}},
        RunCase{"Kz35RejectedKz36Empty",
                with(advanceReturnWithout({"Kz36"}), {{B + "/Kz35", "12a"}}),
                {refused(B + "/Kz35", "zahlHatUngueltigeZeichen")}},
        // The error list's order, which is not the order of the numbers.
        RunCase{"AllNineInListOrder",
                advanceReturnWithout({"Kz09", "Kz36", "Kz47", "Kz74", "Kz80", "Kz83", "Kz85", "Kz98", "Kz96"}),
                firing({"mvk_Kamso_Laenge_Kz09", "mvk_Kamso_Kz09_Pflichtfeld", "mvk_Kamso_Kz35_36_Gemeinsam",
                        "mvk_Kamso_Kz46_47_Gemeinsam", "mvk_Kamso_Kz73_74_Gemeinsam", "mvk_Kamso_Kz76_80_Gemeinsam",
                        "mvk_Kamso_Kz83_Gesamtsaldo_Pflichtfeld", "mvk_Kamso_Kz84_85_Gemeinsam",
                        "mvk_Kamso_Kz95_98_Gemeinsam", "mvk_Kamso_Kz94_96_Gemeinsam"})}),
    caseName);

struct AmountPair {
  std::string function;
  std::string first;
  std::string second;
};

void PrintTo(const AmountPair& pair, std::ostream* out) { *out << pair.first << "/" << pair.second; }

class AmountPairTest : public ::testing::TestWithParam<AmountPair> {};

// Either half alone gives the pair's one error, on its first field.
TEST_P(AmountPairTest, ReportsEitherHalfAloneOnTheFirstField) {
  RuleHarness harness;
  EXPECT_THAT(harness.run(advanceReturnWithout({GetParam().second}), REGELART_ALLE),
              ElementsAreArray(firing({GetParam().function})));
  EXPECT_THAT(harness.run(advanceReturnWithout({GetParam().first}), REGELART_ALLE),
              ElementsAreArray(firing({GetParam().function})));
}

INSTANTIATE_TEST_SUITE_P(Pairs, AmountPairTest,
                         ::testing::Values(AmountPair{"mvk_Kamso_Kz35_36_Gemeinsam", "Kz35", "Kz36"},
                                           AmountPair{"mvk_Kamso_Kz46_47_Gemeinsam", "Kz46", "Kz47"},
                                           AmountPair{"mvk_Kamso_Kz73_74_Gemeinsam", "Kz73", "Kz74"},
                                           AmountPair{"mvk_Kamso_Kz76_80_Gemeinsam", "Kz76", "Kz80"},
                                           AmountPair{"mvk_Kamso_Kz84_85_Gemeinsam", "Kz84", "Kz85"},
                                           AmountPair{"mvk_Kamso_Kz95_98_Gemeinsam", "Kz95", "Kz98"},
                                           AmountPair{"mvk_Kamso_Kz94_96_Gemeinsam", "Kz94", "Kz96"}),
                         [](const ::testing::TestParamInfo<AmountPair>& test) {
                           return test.param.first + "_" + test.param.second;
                         });

}  // namespace
}  // namespace vimo_kamso_2026::testing
