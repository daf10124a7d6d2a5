/*
 * Checks the validation view of the metadata model: settings, names and paths, repetition and
 * sheet limits, index and mandatory fields, container contents, formats and enumeration texts.
 * Most tests read the shared probe model through view(); two build a model of their own from the
 * probe record. Free functions that take the view are tried beside its methods, since some of them
 * accept other forms of a name. A recurring point is which calls throw for an unknown name and
 * which answer a default.
 */
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"

#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/LegalSequenceTree.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/meta/MetaFeld.hpp"
#include "rules-runtime/meta/ValidierungQueries.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"
#include "tests/rules-runtime/meta/MetaTesting.hpp"
#include "tests/rules-runtime/meta/ProbeModel.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::messageOf;
using testing::pathsOf;
using testing::probeModel;
namespace probe = testing::probe;

// Gives the read-only interface. The sequence tree test needs the writable type instead and gets
// it from a non-const model.
const IMetaDataValidierung& view() { return probeModel().getValidierung(); }

TEST(MetaDataValidierungInternTest, AnswersTheModelSettings) {
  EXPECT_EQ(view().getAnwendung(), "testapp");
  EXPECT_EQ(view().getDatenart(), "Probe");
  EXPECT_TRUE(view().isVZbasiert());
  EXPECT_EQ(view().getVZ(), "2025");
  EXPECT_EQ(view().getAppVersion(), "25.1");
  EXPECT_EQ(view().getVersion(), "1.0");
  EXPECT_EQ(view().getDezimalTrenner(), ',');
  EXPECT_EQ(view().getPeriodYear(), 2025);
  EXPECT_EQ(*view().getPeriodStart(), boost::posix_time::time_from_string("2025-01-01 00:00:00"));
  EXPECT_THAT(*view().getUsbIndexFieldNames(), ElementsAre("BlattNr"));
  EXPECT_TRUE(hasUsbIndexFelder(view()));
  // The negated form of the record's q77dv flag, which is set here and cleared in the bare model
  // below.
  EXPECT_FALSE(view().isNotQ77DV());
  EXPECT_TRUE(view().hasIndexFields());
  // The model carries the switch-off annotation, with an empty value.
  EXPECT_TRUE(view().isLegalCharCheckDeactivated());
  const auto [begin, end] = view().getLegalCharRanges();
  // The range is a pair of pointers into the record's own table, not a copy, and end lies one past
  // the last entry.
  EXPECT_EQ(begin, std::begin(testing::PROBE_RANGES));
  EXPECT_EQ(end, std::end(testing::PROBE_RANGES));
  EXPECT_TRUE(view().getLegalSequences().children.empty());
}

TEST(MetaDataValidierungInternTest, ModelWithoutPeriodOrAppVersion) {
  // A copy, so the shared record stays as it is for the other tests.
  MetaDatenartVZAppDaten daten = testing::PROBE_DATENART;
  daten.vzBasiert = false;
  daten.vz = 0;
  daten.appVersion = nullptr;
  daten.q77dv = false;
  daten.annotationen = nullptr;
  const MetaDatenartVZApp model(daten, nullptr, nullptr, nullptr);
  const IMetaDataValidierung& bare = model.getValidierung();
  // The year still has an answer for this model, but the period and version texts have none: with
  // vz 0 and a null appVersion their values are empty, and the cast to a string throws.
  EXPECT_EQ(bare.getPeriodYear(), 2000);
  EXPECT_THROW(bare.getVZ(), boost::bad_any_cast);
  EXPECT_THROW(bare.getAppVersion(), boost::bad_any_cast);
  EXPECT_TRUE(bare.isNotQ77DV());
  EXPECT_FALSE(bare.hasIndexFields());
  EXPECT_FALSE(bare.isLegalCharCheckDeactivated());
  const auto [begin, end] = bare.getLegalCharRanges();
  // Two null pointers form an empty range, so a loop from begin to end does nothing.
  EXPECT_EQ(begin, nullptr);
  EXPECT_EQ(end, nullptr);
  // The validator exception then names no AppVersion.
  try {
    throwValidatorException("kaputt", bare);
  } catch (const ValidatorException& e) {
    // The view's own getAppVersion throws for this model, yet building the exception does not fail
    // on it; the missing version becomes an empty text.
    EXPECT_EQ(e.getAppVersion(), "");
    EXPECT_EQ(e.getAnwendung(), "testapp");
    EXPECT_STREQ(e.what(), "kaputt");
  }
}

TEST(MetaDataValidierungInternTest, TakesOverASequenceTree) {
  MetaDatenartVZApp model(testing::PROBE_DATENART, nullptr, nullptr, nullptr);
  MetaDataValidierungIntern& writable = model.getValidierung();
  // The sequence 0x41, 0x301 becomes two nodes, one below the other, and the node of its last code
  // is marked terminal.
  writable.setLegalSequences(buildLegalSequenceTree({{0x41, 0x301}}));
  ASSERT_EQ(writable.getLegalSequences().children.size(), 1u);
  EXPECT_TRUE(writable.getLegalSequences().children.at(0x41)->children.at(0x301)->terminal);
  // A second tree replaces the first and is not merged into it: 0x41 is gone, and 0x42, a sequence
  // of one code, is terminal directly below the root.
  writable.setLegalSequences(buildLegalSequenceTree({{0x42}}));
  EXPECT_FALSE(writable.getLegalSequences().children.contains(0x41));
  EXPECT_TRUE(writable.getLegalSequences().children.at(0x42)->terminal);
}

TEST(MetaDataValidierungInternTest, ConvertsBetweenPathsAndUniqueNames) {
  // Several containers have a field Betrag, so the bare leaf name is not unique and this one is
  // known as Betrag_1.
  EXPECT_EQ(view().getPfadName("Betrag_1"), "/Wurzel/Posten/Betrag");
  EXPECT_EQ(view().getPfadName("/Wurzel/Posten"), "/Wurzel/Posten");
  // A field path is neither a unique name nor a container path.
  EXPECT_EQ(messageOf<std::invalid_argument>([] { view().getPfadName("/Wurzel/Posten/Betrag"); }),
            "Container </Wurzel/Posten/Betrag> in Regelmenge nicht definiert");

  // Accepts more than getPfadName does: a field path is converted, while a unique name or a
  // container path comes back unchanged.
  EXPECT_EQ(view().getUniqueName("/Wurzel/Posten/Betrag"), "Betrag_1");
  EXPECT_EQ(view().getUniqueName("Betrag_1"), "Betrag_1");
  EXPECT_EQ(view().getUniqueName("/Wurzel/Posten"), "/Wurzel/Posten");
  EXPECT_EQ(messageOf<std::invalid_argument>([] { view().getUniqueName("/Wurzel/Fehlt"); }),
            "Feld </Wurzel/Fehlt> in Regelmenge nicht definiert");
  EXPECT_EQ(getUniqueName("/Blatt/BlattNr", view()), "BlattNr");

  // isFeld takes a path or a unique name, isUniqueName just the latter, and isContainer wants the
  // full path.
  EXPECT_TRUE(view().isFeld("/Wurzel/Posten/Art"));
  EXPECT_TRUE(view().isFeld("Art"));
  EXPECT_FALSE(view().isFeld("/Wurzel/Posten"));
  EXPECT_FALSE(view().isFeld("Betrag"));
  EXPECT_TRUE(view().isUniqueName("Art"));
  EXPECT_FALSE(view().isUniqueName("/Wurzel/Posten/Art"));
  EXPECT_TRUE(view().isContainer("/Wurzel/Posten/Unter"));
  EXPECT_FALSE(view().isContainer("/Wurzel/Posten/Art"));
  EXPECT_FALSE(view().isContainer("Posten"));
}

TEST(MetaDataValidierungInternTest, AnswersRepetitionAndSheetLimits) {
  // The limits of the containers come first and the field's own limit last: 1 for /Wurzel, 5 for
  // Posten, 1 for the field.
  EXPECT_THAT(view().getMaxIndices(view().getMetaFeld("Betrag_1")), ElementsAre(1, 5, 1));
  EXPECT_THAT(view().getMaxIndicesByUniqueName("Betrag_2"), ElementsAre(3, 2, 4));
  // This call takes unique names only, so even the path of an existing field throws.
  EXPECT_EQ(messageOf<std::invalid_argument>([] { view().getMaxIndicesByUniqueName("/Blatt/Zeile/Betrag"); }),
            "Feld </Blatt/Zeile/Betrag> in Regelmenge nicht definiert");
  EXPECT_THAT(view().getContainerMaxIndices("/Blatt/Zeile"), ElementsAre(3, 2));
  EXPECT_EQ(messageOf<std::invalid_argument>([] { view().getContainerMaxIndices("/Fehlt"); }),
            "Container </Fehlt> in Regelmenge nicht definiert");
  // Levels count from 0: in {3, 2, 4} level 1 is 2, and level 3 lies past the end.
  EXPECT_EQ(getMaxIndexOfLevel("Betrag_2", 1, view()), 2);
  EXPECT_EQ(messageOf<std::out_of_range>([] { getMaxIndexOfLevel("Betrag_2", 3, view()); }),
            "invalid vector subscript");

  // The field's own limit, the last entry of {3, 2, 4}. An unknown name answers 0 here, while
  // getValidierungNumber throws for it.
  EXPECT_EQ(view().getMaxZeile("Betrag_2"), 4);
  EXPECT_EQ(view().getMaxZeile("Fehlt"), 0);
  EXPECT_EQ(view().getValidierungNumber("Land"), probe::LAND);
  EXPECT_THROW(view().getValidierungNumber("Fehlt"), std::invalid_argument);

  // Every name below the sheet group has the group's limit.
  for (const char* name : {"/Blatt", "/Blatt/Zeile", "Betrag_2", "BlattNr"}) {
    EXPECT_EQ(view().getMaxUSBByName(name), 4) << name;
  }
  // -2 means that no sheet limit was found. It covers a name outside the sheet group, an unknown
  // name and also the path of a field inside the group, because fields are looked up by unique
  // name here.
  for (const char* name : {"/Wurzel", "Betrag_0", "Fehlt", "/Blatt/Zeile/Betrag"}) {
    EXPECT_EQ(view().getMaxUSBByName(name), -2) << name;
  }
  // The free function also takes a field path, so the path that gave -2 above gives 4. In return
  // an unknown path throws instead of answering -2.
  EXPECT_EQ(getMaxUSB("/Blatt/Zeile/Betrag", view()), 4);
  EXPECT_EQ(getMaxUSB("Betrag_0", view()), -2);
  EXPECT_THROW(getMaxUSB("/Blatt/Fehlt", view()), std::invalid_argument);
}

TEST(MetaDataValidierungInternTest, AnswersIndexAndMandatoryFields) {
  EXPECT_THAT(pathsOf(*view().getIndexFields("/Wurzel/Posten")),
              ElementsAre("/Wurzel/Posten/Art", "/Wurzel/Posten/Nr"));
  // A container without index fields answers an empty list, and an unknown container throws, so a
  // caller can tell the two apart.
  EXPECT_THAT(*view().getIndexFields("/Wurzel/Kopf"), IsEmpty());
  EXPECT_THROW(view().getIndexFields("/Fehlt"), std::invalid_argument);
  EXPECT_TRUE(view().isIndexField("Art"));
  EXPECT_FALSE(view().isIndexField("Land"));
  EXPECT_FALSE(view().isIndexField("Fehlt"));

  EXPECT_TRUE(view().isExplicitlyMandatory("Name"));
  EXPECT_TRUE(view().isExplicitlyMandatory("/Wurzel/Posten/Nr"));
  // Being an index field does not make a field explicitly mandatory: Art and Nr are both index
  // fields, but only Nr is mandatory.
  EXPECT_FALSE(view().isExplicitlyMandatory("Art"));
  EXPECT_FALSE(view().isExplicitlyMandatory("Fehlt"));

  const std::string pflichtfeldText = getRuntimeFormalErrorText(feldFehler::PFLICHTFELD);
  // Nr has a text of its own; Name is mandatory as well but answers the catalogue's text.
  EXPECT_EQ(view().getMandatoryText("Nr"), "Die Nummer fehlt.");
  EXPECT_EQ(view().getMandatoryText("Name"), pflichtfeldText);
  // An index field and a plain field that are not explicitly mandatory
  // answer the catalogue's text.
  EXPECT_EQ(view().getMandatoryText("Art"), pflichtfeldText);
  EXPECT_EQ(view().getMandatoryText("/Wurzel/Kopf/Betrag"), pflichtfeldText);
  EXPECT_THROW(view().getMandatoryText("Fehlt"), std::invalid_argument);
}

TEST(MetaDataValidierungInternTest, GetMetaFeldThrowsByValue) {
  EXPECT_EQ(view().getMetaFeld("Art"), probeModel().findFeldByPath("/Wurzel/Posten/Art"));
  EXPECT_EQ(view().getMetaFeld("/Wurzel/Posten/Art"), view().getMetaFeld("Art"));
  // An unknown name has an English text here, unlike the German one of getUniqueName for the same
  // kind of mistake.
  EXPECT_EQ(messageOf<std::invalid_argument>([] { view().getMetaFeld("Fehlt"); }),
            "The set of fields does not contain <Fehlt>.");
}

TEST(MetaDataValidierungInternTest, ListsTheEntriesOfAContainer) {
  // One set mixes two kinds of names: sub-containers by path and fields by unique name. It is
  // sorted as text and does not keep the field order of the model.
  EXPECT_EQ(view().getContainerEntries("/Wurzel/Posten"),
            (std::set<std::string>{"/Wurzel/Posten/Unter", "Art", "Betrag_1", "Land", "Nr"}));
  EXPECT_EQ(view().getSubContainerPaths("/Wurzel"), (std::set<std::string>{"/Wurzel/Kopf", "/Wurzel/Posten"}));
  EXPECT_EQ(view().getFieldUniqueNames("/Blatt"), (std::set<std::string>{"BlattNr"}));
  EXPECT_EQ(view().getContainerEntries("/Wurzel"), (std::set<std::string>{"/Wurzel/Kopf", "/Wurzel/Posten"}));
  // These three calls answer an empty set for an unknown path or a field's path, where
  // getIndexFields would throw.
  EXPECT_THAT(view().getContainerEntries("/Fehlt"), IsEmpty());
  EXPECT_THAT(view().getSubContainerPaths("/Wurzel/Posten/Art"), IsEmpty());
  EXPECT_THAT(view().getFieldUniqueNames("/Fehlt"), IsEmpty());
}

TEST(MetaDataValidierungInternTest, FindsFormatDefinitionsByUniqueName) {
  // The format definition is read through the concrete class; the reference cast throws if the
  // field is of another type.
  const auto& betrag = dynamic_cast<const MetaFeld&>(*view().getMetaFeld("Betrag_0"));
  ASSERT_NE(betrag.getFormatDefinition(), nullptr);
  EXPECT_EQ(view().getFormatDefinition("Betrag_0"), betrag.getFormatDefinition());
  // The name counts up to its first zero byte.
  EXPECT_EQ(view().getFormatDefinition(std::string("Betrag_0\0Rest", 13)), betrag.getFormatDefinition());
  // Null has two meanings: Notiz is a field without a format, Fehlt is no field at all.
  EXPECT_EQ(view().getFormatDefinition("Notiz"), nullptr);
  EXPECT_EQ(view().getFormatDefinition("Fehlt"), nullptr);

  EXPECT_TRUE(isZahlFeld("Betrag_0", view()));
  EXPECT_FALSE(isZahlFeld("Notiz", view()));
  EXPECT_FALSE(isZahlFeld("Fehlt", view()));
}

// Columns of the table of a table enumeration ("Code.<name>"), category
// texts of a closed one.
TEST(MetaDataValidierungInternTest, ReadsColumnsOfEnumerationTables) {
  EXPECT_EQ(getEnumerationTableText("Land", "FR", "Kontinent", view()), "Europa");
  // An unknown code and an unknown column both give an empty text, so the result does not tell
  // which of them was missing.
  EXPECT_EQ(getEnumerationTableText("Land", "XX", "Kontinent", view()), "");
  EXPECT_EQ(getEnumerationTableText("Land", "DE", "Fehlt", view()), "");
  EXPECT_EQ(getEnumerationTableText("Art", "CCC", "Gruppe", view()), "g2");
  // Name answers an empty text, while the number field Betrag_0 and an unknown field throw.
  EXPECT_EQ(getEnumerationTableText("Name", "x", "Gruppe", view()), "");
  EXPECT_THROW(getEnumerationTableText("Betrag_0", "1", "Gruppe", view()), std::invalid_argument);
  EXPECT_THROW(getEnumerationTableText("Fehlt", "1", "Gruppe", view()), std::invalid_argument);
}

TEST(MetaDataValidierungInternTest, ThrowsTheValidatorExceptionOfTheModel) {
  try {
    throwValidatorException("Bedingung fehlt", view());
  } catch (const ValidatorException& e) {
    EXPECT_EQ(e.getAnwendung(), "testapp");
    EXPECT_EQ(e.getAppVersion(), "25.1");
    EXPECT_EQ(e.getDatenart(), "Probe");
    EXPECT_STREQ(e.what(), "Bedingung fehlt");
    // Returning here skips the FAIL below, which is reached only when the call came back without
    // throwing.
    return;
  }
  FAIL() << "nothing thrown";
}

}  // namespace
}  // namespace kelbonrules_54_0
