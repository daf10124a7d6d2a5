/*
 * Checks how a data block turns identifiers into readable text and how it stores and hands out
 * values. The text cases run through one parameterized test that asks for the text twice, once as
 * a new string and once appended to an existing one. The storage tests add values, read them back
 * by identifier and walk them with an iterator. A null identifier is accepted throughout and leads
 * to empty results.
 */
#include "rules-runtime/core/DatenImpl.hpp"

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

constexpr int kMinInt = std::numeric_limits<int>::min();

// One row of the table below. The label becomes part of the test name, so it must be unique and
// use just letters, digits and underscores.
struct TextCase {
  const char* label;
  RtExternalIdentifier identifier;
  std::string expected;
};

class DatenImplTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DatenImplTextTest, WritesPartsWithTheirIndices) {
  EXPECT_EQ(DatenImpl().getIdentifierText(&GetParam().identifier), GetParam().expected);
  // Appended in place, the text leaves what stands before it alone.
  std::string message = "Feld <";
  DatenImpl().appendIdentifierText(message, &GetParam().identifier);
  EXPECT_EQ(message, "Feld <" + GetParam().expected);
}

// With as many indices as parts, each part takes its own. With fewer, the first part takes the
// first index and the last part the last one, so "A/B" with the single index 4 shows 4 twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatenImplTextTest,
    ::testing::Values(TextCase{"without_usb", external("Kz09", {1}), "/[]/Kz09[1]"},
                      TextCase{"with_usb", external("Kz09", {1}, 3), "/[3]/Kz09[1]"},
                      TextCase{"without_indices", external("Kz09", {}), "/[]/Kz09[]"},
                      TextCase{"path_without_indices", external("/Anmeldungssteuern/Kz09", {}, 2),
                               "/[2]/[]/Anmeldungssteuern[]/Kz09[]"},
                      TextCase{"index_per_part", external("Anmeldungssteuern/Steuerfall/Kz09", {1, 2, 3}),
                               "/[]/Anmeldungssteuern[1]/Steuerfall[2]/Kz09[3]"},
                      // A leading '/' gives one part more than indices: the inner ones stay empty.
                      TextCase{"path", external("/Anmeldungssteuern/Steuerfall/Kz09", {1, 2, 3}),
                               "/[]/[1]/Anmeldungssteuern[]/Steuerfall[]/Kz09[3]"},
                      TextCase{"more_parts_than_indices", external("A/B", {4}), "/[]/A[4]/B[4]"},
                      TextCase{"signed_numbers", external("A/B", {-12, 105}, -1), "/[-1]/A[-12]/B[105]"},
                      // The longest numbers in every bracket, the shortest parts around them.
                      TextCase{"longest_numbers", external("A/B/C", {kMinInt, kMinInt, kMinInt}, kMinInt),
                               "/[-2147483648]/A[-2147483648]/B[-2147483648]/C[-2147483648]"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(DatenImplTest, NullIdentifierGivesEmptyTexts) {
  DatenImpl data;
  data.addWert(nullptr, "1");
  EXPECT_EQ(data.getWert(nullptr), "");
  EXPECT_EQ(data.getIdentifierText(nullptr), "");
  // createIterator hands over a raw pointer that the caller must delete, hence the unique_ptr.
  const std::unique_ptr<IDatenIterator> iterator(data.createIterator());
  EXPECT_FALSE(iterator->hasNext());
}

TEST(DatenImplTest, KeepsTheFirstValueAndIteratesInIdentifierOrder) {
  DatenImpl data;
  const RtExternalIdentifier kz83 = external("/A/Kz83", {1, 1});
  const RtExternalIdentifier kz09sheet2 = external("/A/Kz09", {1, 1}, 2);
  const RtExternalIdentifier kz09sheet1 = external("/A/Kz09", {1, 1}, 1);
  // Added out of order on purpose: the iteration below sorts by name first and by Usb second, so
  // sheet 1 of Kz09 comes before sheet 2, and Kz83 comes last.
  data.addWert(&kz83, "83");
  data.addWert(&kz09sheet2, "09-2");
  data.addWert(&kz09sheet1, "09-1");
  // A second value for a stored identifier is dropped without an error.
  data.addWert(&kz83, "later");

  EXPECT_EQ(data.getWert(&kz83), "83");
  // Differs from kz83 in the last index alone. A missing value reads as the empty text, just as a
  // null identifier does.
  const RtExternalIdentifier absent = external("/A/Kz83", {1, 2});
  EXPECT_EQ(data.getWert(&absent), "");

  std::vector<std::pair<RtExternalIdentifier, std::string>> seen;
  const std::unique_ptr<IDatenIterator> iterator(data.createIterator());
  while (iterator->hasNext()) {
    // Builds an identifier of its own from the one pointed to, so the list does not rely on the
    // iterator's pointer after next().
    seen.emplace_back(RtExternalIdentifier(*iterator->getIdentifier()), iterator->getWert());
    iterator->next();
  }
  EXPECT_THAT(seen, ElementsAre(Pair(kz09sheet1, "09-1"), Pair(kz09sheet2, "09-2"), Pair(kz83, "83")));
}

}  // namespace
}  // namespace kelbonrules_54_0
