// The print data over the form's own model, as the print operation uses it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comp/vimozym2/print/PrintDaten.hpp"
#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/PrintDatenTesting.hpp"

namespace vimo::zym2 {
namespace {

using testing::Occurrence;
namespace kamso = kelbonrules_54_0::testing::kamso;

// PrintDaten receives the address of this object, so it has to outlive the print data built in the
// test; at namespace scope it does.
const vimo_kamso_2026::TQValidator_vimo_kamso_2026 validator;

// The form's sample values carry their position in the path alone. The indices are derived from it
// with one index per level, the shape in which the block stores them.
std::vector<Occurrence> advanceReturn() {
  std::vector<Occurrence> occurrences;
  for (const auto& value : kelbonrules_54_0::testing::validAdvanceReturn()) {
    occurrences.push_back({value.path, ZYMIdentifier(value.path, IndexPerLevel::yes).getIndices(), value.value});
  }
  return occurrences;
}

TEST(PrintDatenForm, AdvanceReturnKeepsItsValuesAndAnswersItsFields) {
  ZYMDaten block("/Nutzdaten");
  testing::fill(block, advanceReturn());
  // The snapshot has to be taken before the construction, because PrintDaten works on the block
  // itself and may renumber its repetitions. Comparing the counts shows that no value was dropped
  // as a duplicate.
  const std::vector<Occurrence> before = testing::occurrencesOf(block);

  const PrintDaten printDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr);

  EXPECT_EQ(testing::occurrencesOf(block).size(), before.size());
  EXPECT_TRUE(printDaten.isQ77DV());
  const ZYMIdentifier amount(kamso::BOGEN + "/Kz36", IndexPerLevel::yes);
  EXPECT_EQ(printDaten.getWert(&amount), "100.00");
  EXPECT_FALSE(printDaten.getFeldtyp(&amount).empty());
  EXPECT_TRUE(printDaten.hasField(kamso::BOGEN + "/Steuernummer"));
  std::string path;
  // ASSERT stops here on failure, since path would hold no answer to compare.
  ASSERT_TRUE(printDaten.getPfadName(kamso::BOGEN + "/Kz36", path));
  EXPECT_EQ(path, kamso::BOGEN + "/Kz36");
  EXPECT_EQ(printDaten.getEindeutigenWert(kamso::BOGEN + "/Steuernummer"),
            kelbonrules_54_0::testing::KAMSO_STEUERNUMMER);
}

}  // namespace
}  // namespace vimo::zym2
