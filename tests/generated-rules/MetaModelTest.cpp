// The form's model object: built once from the tables, with its settings,
// lookups, payload reader, data writer and allowed characters.
#include "generated-rules/Meta_vimo_kamso_2026.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/IXMLReader.hpp"
#include "rules-runtime/core/IXMLWriter.hpp"
#include "rules-runtime/core/SchluesselNichtDefiniertException.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "tests/generated-rules/RuleHarness.hpp"
#include "tests/support/ReaderTesting.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Meta_vimo_kamso_2026& model() { return *Meta_vimo_kamso_2026::instance(); }

// The cast is exact, so a value stored under another type throws boost::bad_any_cast. Each
// expectation therefore fixes the stored type as well as the value: "Dezimaltrenner" has to hold a
// char, not a one-character string.
template <typename T>
T valueOf(const std::string& key) {
  return boost::any_cast<T>(model().getWert(key));
}

TEST(MetaModelTest, AnswersTheSettingsOfTheForm) {
  EXPECT_EQ(model().getName(), "vimo_Kamso_2026_54.0.1");
  EXPECT_EQ(valueOf<std::string>("Datenart"), "Kamso");
  EXPECT_EQ(valueOf<std::string>("VZ"), "2026");
  EXPECT_EQ(valueOf<std::string>("AppVersion"), "2026");
  EXPECT_EQ(valueOf<std::string>("Anwendung"), "vimo");
  EXPECT_EQ(valueOf<std::string>("Version"), "6.0");
  EXPECT_EQ(valueOf<std::string>("BranchUrsprung"), "");
  EXPECT_EQ(valueOf<char>("Dezimaltrenner"), '.');
  EXPECT_TRUE(valueOf<bool>("VZbasiert"));
  EXPECT_TRUE(valueOf<bool>("Q77DV"));
  EXPECT_FALSE(valueOf<bool>("IndexFields"));
  EXPECT_TRUE(valueOf<bool>("qXMLRootGroupLevelAsRoot"));
  EXPECT_EQ(valueOf<std::string>("qXMLRootElementName"), "Anmeldungssteuern");
  EXPECT_EQ(valueOf<std::string>("qXMLSchemaSpecificationVersion"), "2.0");
  EXPECT_EQ(valueOf<std::string>("AnhaengeVersion"), "1");
  EXPECT_THAT(valueOf<std::string>("DVLNamespace"), ::testing::EndsWith("/kelbon/kelbonanmeldung/kamso/v2026"));
  EXPECT_THAT(valueOf<std::string>("AnhaengeNamespace"), ::testing::EndsWith("/kelbon/anhaenge/simple/v1"));
  // The count covers the whole key list, so a key added to or removed from the model needs this
  // number changed too.
  EXPECT_EQ(model().getKeys().size(), 23u);
  EXPECT_EQ(model().getModel().getValidierung().getVZ(), "2026");
}

// The validator asks for this annotation to decide on the adapter of another
// declaration kind; the form's model carries no annotation at all.
TEST(MetaModelTest, CarriesNoAnnotation) {
  // A known key without a value answers with an empty any. That differs from an undefined key,
  // which throws SchluesselNichtDefiniertException.
  EXPECT_TRUE(model().getWert("Annotation").empty());
  EXPECT_TRUE(
      model().getWertParams("Annotation", {boost::any(std::string("_Cpp_point_colon_instead_substitute"))}).empty());
  EXPECT_FALSE(model().getModel().getValidierung().isLegalCharCheckDeactivated());
}

TEST(MetaModelTest, KeysThatNeedAParameterAskForIt) {
  const std::map<std::string, std::string> needsParameter = {
      {"MetaFeld",
       "Fuer den Schluessel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."},
      {"MetaContainer",
       "Fuer den Schluessel 'KEY_MetaContainer' muss ein Parameter angegeben werden. Dies erfolgt mit "
       "getWertParams()."},
      // Its own text, although the model's key list does not hold it.
      {"MetaFeldEindeutig",
       "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit "
       "getWertParams()."},
  };
  for (const auto& [key, text] : needsParameter) {
    try {
      // getWert() has to throw here. If it returns, ADD_FAILURE records the key and the loop still
      // tries the remaining ones; an exception not derived from std::runtime_error leaves the test
      // and fails it.
      model().getWert(key);
      ADD_FAILURE() << key;
    } catch (const std::runtime_error& error) {
      // The whole text is compared. The name in the text need not be the key asked for:
      // "MetaFeldEindeutig" answers with KEY_MetaFeldUnique.
      EXPECT_EQ(std::string(error.what()), text);
    }
  }
  EXPECT_THROW(model().getWert("Feldtyp"), kelbonrules_54_0::SchluesselNichtDefiniertException);
}

TEST(MetaModelTest, FindsFieldsAndContainersOfTheTables) {
  // The suffix counts namesakes from 0, so Kz09_2 is one of at least three fields whose path ends
  // in Kz09. The any holds a pointer to const, and the cast must name exactly that type.
  const auto byUniqueName = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(
      model().getWertParams("MetaFeldEindeutig", {boost::any(std::string("Kz09_2"))}));
  // A null pointer is a possible content of the any, so the test stops here before the field is
  // used.
  ASSERT_NE(byUniqueName, nullptr);
  EXPECT_EQ(boost::any_cast<std::string>(byUniqueName->getWert("PfadName")),
            "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09");
  const auto byPath = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(
      model().getWertParams("MetaFeld", {boost::any(std::string("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09"))}));
  // Pointers are compared, not contents: the lookup by path and the lookup by unique name have to
  // lead to the same field object.
  EXPECT_EQ(byPath, byUniqueName);

  const auto bogen = boost::any_cast<const kelbonrules_54_0::IMetaContainer*>(
      model().getWertParams("MetaContainer", {boost::any(kamso::BOGEN)}));
  ASSERT_NE(bogen, nullptr);
  // One limit for each level down to this container, outermost first. All are 1 because no
  // container of the form repeats.
  EXPECT_THAT(boost::any_cast<std::vector<long>>(bogen->getWert("MaxIndices")), ElementsAre(1, 1, 1));
  const auto& containers =
      boost::any_cast<const std::vector<const kelbonrules_54_0::IMetaContainer*>&>(model().getWert("ContainerListe"));
  // Only the top container is listed, although the container table has ten rows; the others are
  // reached by their path. The assertion also protects the access to element 0.
  ASSERT_EQ(containers.size(), 1u);
  EXPECT_EQ(containers[0]->getName(), "Anmeldungssteuern");
}

TEST(MetaModelTest, NoFieldHasAUsb) {
  const kelbonrules_54_0::MetaDataValidierungIntern& view = model().getModel().getValidierung();
  for (const std::string uniqueName : {"Erstellungsdatum", "Name_0", "Kz09_2", "Kz83", "Transferaufgabe"}) {
    // The answer for a field without a USB is exactly -2, so a 0 or -1 would fail here.
    EXPECT_EQ(view.getMaxUSBByName(uniqueName), -2) << uniqueName;
  }
  // The names come through a pointer that is followed unchecked, so it has to point to an empty
  // collection, not be null, when no field has a USB.
  EXPECT_THAT(*view.getUsbIndexFieldNames(), IsEmpty());
}

TEST(MetaModelTest, IsOneObjectBuiltOnceForConcurrentFirstCallers) {
  std::vector<std::future<Meta_vimo_kamso_2026*>> callers;
  // std::launch::async gives each call its own thread. The default policy could defer the calls
  // and run them one after another inside get(), which would leave nothing concurrent to test.
  for (int i = 0; i < 8; ++i) callers.push_back(std::async(std::launch::async, &Meta_vimo_kamso_2026::instance));
  // get() waits for the thread and passes on an exception thrown while the model was built.
  for (auto& caller : callers) EXPECT_EQ(caller.get(), Meta_vimo_kamso_2026::instance());
}

// The registered reader takes the root element as the first path level and
// the form's data kind as the art; the registered writer writes the block
// back under the form's namespace.
TEST(MetaModelTest, ReadsAndWritesPayloadsOfTheForm) {
  const auto* reader = boost::any_cast<const kelbonrules_54_0::IXMLReader*>(model().getWert("XMLReader"));
  const auto* writer = boost::any_cast<const kelbonrules_54_0::IXMLWriter*>(model().getWert("XMLWriter"));
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(writer, nullptr);

  kelbonrules_54_0::testing::ReadSinks read;
  // The reader fills read through these sinks, and read.daten is later the writer's input, so read
  // has to live until the end of the test.
  kelbonrules_54_0::ReaderSinks sinks = read.sinks();
  reader->read(
      "<Anmeldungssteuern version=\"2026\"><Steuerfall><Kamsobogen><Kz09>74931</Kz09></Kamsobogen>"
      "</Steuerfall></Anmeldungssteuern>",
      &sinks, &read.logger, &read.errors);
  EXPECT_THAT(read.errors, IsEmpty());
  // The four indices are those of the three containers and of the field itself. Kz09 is the only
  // value: the version attribute of the root does not turn up among the data.
  EXPECT_THAT(read.daten.values, ElementsAre("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09[1,1,1,1]=74931"));
  EXPECT_EQ(read.control.getArt(), "Kamso");

  // The input has no namespace, but the output carries the one from the model's settings. The
  // comparison is by exact text, so attribute order and the absence of white space between
  // elements count too.
  EXPECT_EQ(writer->write(&read.daten, nullptr, nullptr, {}, nullptr),
            "<Anmeldungssteuern xmlns=\"" + valueOf<std::string>("DVLNamespace") +
                "\" version=\"2026\"><Steuerfall><Kamsobogen><Kz09>74931</Kz09></Kamsobogen></Steuerfall>"
                "</Anmeldungssteuern>");
}

// The allowed characters, through the formal check of a text field of the
// supplier: a refused character gives the one formal finding (the supplier
// name rule sees the rejected value as given). Line breaks are allowed
// characters, which the field's format then refuses on its own account.
TEST(MetaModelTest, AllowsTheCharactersOfItsRanges) {
  struct Case {
    const char* value;
    bool allowed;
  };
  // Several rows sit close to a range's edge: U+20AC is allowed and its neighbour U+20AD is not,
  // and a line feed or carriage return passes where a tab does not.
  const Case cases[] = {
      {"Preis 5 \u20ac", true},   {"\u0160ablona", true}, {"Na\u00efve \u00ff", true}, {"Zeile\nzwei", true},
      {"Zeile\rzwei", true},      {"Tab\there", false},   {"No\u00a0break", false},    {"\u00a9 Verlag", false},
      {"Waehrung \u00a4", false}, {"\u20ad", false},      {"\u00bc Anteil", false},
  };
  RuleHarness harness;
  for (const Case& row : cases) {
    // Each row changes only the supplier's name in an otherwise valid return, so a finding can be
    // traced to that one value.
    const std::vector<std::string> paths =
        harness.paths(with(kelbonrules_54_0::testing::validAdvanceReturn(), {{kamso::LIEFERANT + "/Name", row.value}}),
                      kelbonrules_54_0::REGELART_FEHLER);
    const std::string refused = RuleHarness::FORMAL + " ZeichenNichtImZeichensatz";
    if (row.allowed) {
      // Other findings may remain in an allowed row, as with the line breaks that the format
      // refuses, so only the character finding is ruled out. A refused row is stricter and must
      // give that finding alone.
      EXPECT_THAT(paths, ::testing::Not(::testing::Contains(refused))) << row.value;
    } else {
      EXPECT_THAT(paths, ElementsAre(refused)) << row.value;
    }
  }
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
