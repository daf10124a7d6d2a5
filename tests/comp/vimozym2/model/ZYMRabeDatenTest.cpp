// RABE data: the two block ids and the reference ids per occurrence.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "comp/vimozym2/model/ZYMRabeDaten.hpp"
#include "tests/support/Zym2Testing.hpp"

namespace vimo::zym2 {
namespace {

// The two differ in the last index alone, so kFirst sorts before kSecond.
const ZYMIdentifier kFirst("/A/B", {1, 1});
const ZYMIdentifier kSecond("/A/B", {1, 2});

TEST(ZYMRabeDaten, HoldsOneReferenceIdPerOccurrence) {
  ZYMRabeDaten rabe;
  // Set in reverse order, so that the walk below shows the order of the identifiers and not that
  // of the calls.
  rabe.setReferenzId(&kSecond, "R2");
  rabe.setReferenzId(&kFirst, "R1");
  // A second id for the same occurrence replaces the first, unlike a private Kennnummer, which is
  // refused.
  rabe.setReferenzId(&kSecond, "R2b");
  EXPECT_EQ(rabe.getReferenzId(&kFirst), "R1");
  EXPECT_EQ(rabe.getReferenzId(&kSecond), "R2b");
  EXPECT_EQ(rabe.getReferenzId(nullptr), "");
  // Same path and indices, but with a Usb: a different occurrence without an id.
  const ZYMIdentifier other("/A/B", {1, 1}, 3);
  EXPECT_EQ(rabe.getReferenzId(&other), "");
  // Three calls, two occurrences: replacing does not add to the count.
  EXPECT_EQ(rabe.getReferenzIdCount(), 2u);

  std::vector<std::pair<ZYMIdentifier, std::string>> walked;
  const std::unique_ptr<kelbonrules_54_0::IRabeDatenIterator> iterator(rabe.createIterator());
  for (; iterator->hasNext(); iterator->next()) {
    walked.emplace_back(ZYMIdentifier(iterator->getIdentifier()), iterator->getWert());
  }
  EXPECT_EQ(walked, (std::vector<std::pair<ZYMIdentifier, std::string>>{{kFirst, "R1"}, {kSecond, "R2b"}}));
}

TEST(ZYMRabeDaten, IsEmptyOnlyWithoutIdsAndReferences) {
  ZYMRabeDaten rabe;
  EXPECT_TRUE(rabe.isEmpty());
  // Each of the three parts is filled alone in turn, so isEmpty must look at every one of them.
  // Setting an id back to an empty text counts as having none.
  rabe.setVerifikationsId("V");
  EXPECT_FALSE(rabe.isEmpty());
  rabe.setVerifikationsId("");
  rabe.setRabeId("R");
  EXPECT_FALSE(rabe.isEmpty());
  rabe.setRabeId("");
  rabe.setReferenzId(&kFirst, "R1");
  EXPECT_FALSE(rabe.isEmpty());
  rabe.clearReferenzIds();
  EXPECT_TRUE(rabe.isEmpty());
}

TEST(ZYMRabeDaten, AssignmentCopiesEverythingAndSurvivesItself) {
  ZYMRabeDaten source;
  source.setRabeId("R");
  source.setVerifikationsId("V");
  source.setReferenzId(&kFirst, "R1");
  ZYMRabeDaten target;
  // An entry that the source lacks must vanish: assignment replaces the references and does not
  // merge them.
  target.setReferenzId(&kSecond, "alt");
  target = source;
  EXPECT_EQ(target.getRabeId(), "R");
  EXPECT_EQ(target.getVerifikationsId(), "V");
  EXPECT_EQ(target.getReferenzId(&kFirst), "R1");
  EXPECT_EQ(target.getReferenzId(&kSecond), "");

  ZYMRabeDaten& same = target;
  // Clearing the target before copying would empty the source too, because both are the same
  // object here.
  target = same;
  EXPECT_EQ(target.getReferenzId(&kFirst), "R1");
  EXPECT_EQ(target.getReferenzIdCount(), 1u);
}

}  // namespace
}  // namespace vimo::zym2
