/*
 * Checks what a metadata container answers for its string keys, each answer being a boost::any
 * whose type and value both count. Two tests read containers of the shared probe model, one a
 * repeating table group and one a sheet group with a sheet limit and a sheet index field. The last
 * test builds a container by hand from a record, adds a field and then finishes its lists, to show
 * how the index field list is matched against field names.
 */
#include "rules-runtime/meta/MetaContainer.hpp"

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/SchluesselNichtDefiniertException.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/meta/MetaFeld.hpp"
#include "tests/rules-runtime/meta/MetaTesting.hpp"
#include "tests/rules-runtime/meta/ProbeModel.hpp"
#include "tests/support/FieldRecords.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using testing::Holds;
using ::testing::IsEmpty;
using testing::pathsOf;
using testing::probeModel;
using Annotations = std::map<std::string, std::string>;
using Felder = std::vector<const IMetaFeld*>;
using Container = std::vector<const IMetaContainer*>;

// The lookup result is dereferenced unchecked, so path must name a container of the probe model.
const IMetaContainer& container(const std::string& path) { return *probeModel().findContainer(path); }

TEST(MetaContainerTest, AnswersEveryContainerKeyOfATableGroup) {
  const IMetaContainer& posten = container("/Wurzel/Posten");
  EXPECT_EQ(posten.getKeys().size(), 10u);
  EXPECT_EQ(posten.getName(), "Posten");
  EXPECT_TRUE(Holds<std::string>(posten.getWert("Name"), "Posten"));
  EXPECT_TRUE(Holds<std::string>(posten.getWert("PfadName"), "/Wurzel/Posten"));
  EXPECT_THAT(pathsOf(boost::any_cast<Container>(posten.getWert("ContainerListe"))),
              ElementsAre("/Wurzel/Posten/Unter"));
  EXPECT_THAT(pathsOf(boost::any_cast<Felder>(posten.getWert("FelderListe"))),
              ElementsAre("/Wurzel/Posten/Betrag", "/Wurzel/Posten/Art", "/Wurzel/Posten/Nr", "/Wurzel/Posten/Land"));
  // One limit per level from the root down: 1 for /Wurzel and 5 for Posten, so the last entry
  // equals MaxIndex.
  EXPECT_TRUE(Holds<std::vector<long>>(posten.getWert("MaxIndices"), {1, 5}));
  EXPECT_TRUE(Holds<long>(posten.getWert("MaxIndex"), 5L));
  // A missing sheet limit is an empty any, but a missing sheet index field is a typed null
  // pointer.
  EXPECT_TRUE(posten.getWert("MaxUSB").empty());
  EXPECT_TRUE(Holds<const IMetaFeld*>(posten.getWert("USBIndexFeld"), nullptr));
  // One index field listed by its name, one by its path.
  const auto* indexFields = boost::any_cast<const Felder*>(posten.getWert("IndexFields"));
  // This any holds a pointer to the list, while FelderListe holds its vector by value.
  ASSERT_NE(indexFields, nullptr);
  EXPECT_THAT(pathsOf(*indexFields), ElementsAre("/Wurzel/Posten/Art", "/Wurzel/Posten/Nr"));
  EXPECT_TRUE(posten.getWert("Annotation").empty());
  EXPECT_TRUE(posten.getWertParams("Annotation", {boost::any(std::string("Quelle"))}).empty());
  EXPECT_THROW(posten.getWert("Unbekannt"), SchluesselNichtDefiniertException);
}

TEST(MetaContainerTest, AnswersTheSheetSettingsOfASheetGroup) {
  const IMetaContainer& blatt = container("/Blatt");
  EXPECT_TRUE(Holds<long>(blatt.getWert("MaxUSB"), 4L));
  EXPECT_TRUE(Holds<std::vector<long>>(blatt.getWert("MaxIndices"), {3}));
  EXPECT_TRUE(Holds<const IMetaFeld*>(blatt.getWert("USBIndexFeld"), probeModel().findFeldByPath("/Blatt/BlattNr")));
  EXPECT_TRUE(Holds<Annotations>(blatt.getWert("Annotation"), {{"Quelle", "blatt"}}));
  EXPECT_TRUE(Holds<std::string>(blatt.getWertParams("Annotation", {boost::any(std::string("Quelle"))}), "blatt"));
  EXPECT_THAT(*boost::any_cast<const Felder*>(blatt.getWert("IndexFields")), IsEmpty());
  // Any other key answers as getWert.
  EXPECT_TRUE(Holds<long>(blatt.getWertParams("MaxIndex", {}), 3L));

  EXPECT_TRUE(Holds<std::vector<long>>(container("/Blatt/Zeile").getWert("MaxIndices"), {3, 2}));
  // Four levels give four limits; the 5 of Posten carries over to all that lies below it.
  EXPECT_TRUE(Holds<std::vector<long>>(container("/Wurzel/Posten/Unter/Grund").getWert("MaxIndices"), {1, 5, 1, 1}));
}

TEST(MetaContainerTest, SplitsTheIndexFieldListAsItStands) {
  // Empty names stay and nothing is trimmed: " Art" is no field's name.
  const MetaContainerDaten daten{"/X", 0, "Nr,, Art,", -1, "", nullptr};
  // Cut at the commas, "Nr,, Art," gives "Nr", an empty name and " Art". The only field is "Art",
  // so nothing matches.
  MetaContainer x(daten, {});
  // The record's limit of 0 answers an empty any, not a 0.
  EXPECT_TRUE(x.getWert("MaxIndex").empty());
  const MetaFeldDaten artDaten = testing::feld(0, "Art", "/X/Art", 42, nullptr);
  MetaDatenartVZApp model(testing::PROBE_DATENART, nullptr, nullptr, nullptr);
  MetaFeld art(model, artDaten, {});
  // The field is added before finishLists, so it is there when the lists are finished.
  x.addField(art);
  x.finishLists();
  EXPECT_THAT(*boost::any_cast<const Felder*>(x.getWert("IndexFields")), IsEmpty());
  EXPECT_EQ(boost::any_cast<Felder>(x.getWert("FelderListe")).size(), 1u);
}

}  // namespace
}  // namespace kelbonrules_54_0
