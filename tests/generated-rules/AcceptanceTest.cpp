// Whole runs of the form's blocks through the formal check and all rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::REGELART_ALLE;
using kelbonrules_54_0::REGELART_FEHLER;
using kelbonrules_54_0::REGELART_HINWEISE;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::vector<std::string> numbersOf(const std::vector<RecordedFinding>& findings) {
  std::vector<std::string> numbers;
  for (const RecordedFinding& finding : findings) numbers.push_back(finding.key);
  return numbers;
}

// The hints of advanceReturnWithManyHints in the order of the hint list:
// the running period, the further information, the thirty-two zero values
// (whose numbers follow their list positions), the missing business
// identification number and the direct-debit marker.
std::vector<std::string> manyHintNumbers() {
  std::vector<std::string> numbers = {"11085136", "110085049"};
  for (int number = 110085186; number <= 110085217; ++number) numbers.push_back(std::to_string(number));
  numbers.insert(numbers.end(), {"11085154", "11085155"});
  return numbers;
}

TEST(AcceptanceTest, AValidAdvanceReturnHasNoFinding) {
  RuleHarness harness;
  EXPECT_EQ(kelbonrules_54_0::testing::validAdvanceReturn().size(), 80u);
  EXPECT_THAT(harness.run(kelbonrules_54_0::testing::validAdvanceReturn(), REGELART_ALLE), IsEmpty());
}

TEST(AcceptanceTest, HintsComeInTheOrderOfTheHintList) {
  RuleHarness harness;
  const FieldValues values = kelbonrules_54_0::testing::advanceReturnWithManyHints();
  const std::vector<RecordedFinding>& all = harness.run(values, REGELART_ALLE);
  EXPECT_THAT(numbersOf(all), ElementsAreArray(manyHintNumbers()));
  for (const RecordedFinding& finding : all) {
    EXPECT_EQ(finding.kind, findingKind::HINWEIS) << finding.name;
    EXPECT_EQ(finding.occurrence.getUsb(), kelbonrules_54_0::INDEX_NONE) << finding.name;
    EXPECT_THAT(finding.occurrence.getIndices(), ElementsAreArray({1, 1, 1, 1})) << finding.name;
  }
  EXPECT_THAT(numbersOf(harness.run(values, REGELART_HINWEISE)), ElementsAreArray(manyHintNumbers()));
  EXPECT_THAT(harness.run(values, REGELART_FEHLER), IsEmpty());
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
