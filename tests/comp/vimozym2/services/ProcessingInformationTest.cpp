// The processing-information list always begins with "isBetaVersion" =
// "false", whatever the given entries say about it.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "comp/vimozym2/services/ProcessingInformation.hpp"

namespace vimo::zym2 {
namespace {

// One row of the table: the pairs handed to buildProcessingInformation and the complete list
// expected back, order included.
struct InformationCase {
  const char* name;
  ProcessingInformation given;
  ProcessingInformation built;

  friend void PrintTo(const InformationCase& value, std::ostream* out) { *out << value.name; }
};

class BuildProcessingInformation : public ::testing::TestWithParam<InformationCase> {};

TEST_P(BuildProcessingInformation, PutsTheBetaFlagFirstAndKeepsTheRestInOrder) {
  // The lists are compared whole, so a lost duplicate, a changed order or a second beta flag fails
  // the row.
  EXPECT_EQ(buildProcessingInformation(GetParam().given), GetParam().built);
}

// In GivenBetaFlagsDropped three entries go in and the two with the exact key "isBetaVersion" are
// dropped, whatever their value. The one left stands behind the new flag, which makes two.
// "IsBetaVersion" differs in its first letter and therefore stays as an ordinary entry.
INSTANTIATE_TEST_SUITE_P(
    Lists, BuildProcessingInformation,
    ::testing::Values(
        InformationCase{"Empty", {}, {{"isBetaVersion", "false"}}},
        InformationCase{"OrderAndDuplicatesKept",
                        {{"datenArt", "Kamso"}, {"verfahren", "A"}, {"verfahren", "B"}},
                        {{"isBetaVersion", "false"}, {"datenArt", "Kamso"}, {"verfahren", "A"}, {"verfahren", "B"}}},
        InformationCase{"GivenBetaFlagsDropped",
                        {{"isBetaVersion", "true"}, {"datenArt", "Kamso"}, {"isBetaVersion", "x"}},
                        {{"isBetaVersion", "false"}, {"datenArt", "Kamso"}}},
        InformationCase{
            "KeysCompareByCase", {{"IsBetaVersion", "true"}}, {{"isBetaVersion", "false"}, {"IsBetaVersion", "true"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vimo::zym2
