/*
 * Checks the metadata model itself: the keys it answers with and without parameters, its field and
 * container lookups, and how it is built from record tables. The first tests read the shared probe
 * model; later ones build models from changed or small records to reach period variants, ownership
 * of reader and writer, repeated paths and refused tables. While a model is built, each field goes
 * to the container named by its path up to the last slash, and a missing container makes the
 * constructor throw. Lookups that find nothing answer null.
 */
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/IXMLReader.hpp"
#include "rules-runtime/core/IXMLWriter.hpp"
#include "rules-runtime/core/SchluesselNichtDefiniertException.hpp"
#include "tests/rules-runtime/meta/MetaTesting.hpp"
#include "tests/rules-runtime/meta/ProbeModel.hpp"
#include "tests/support/FieldRecords.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::Holds;
using testing::messageOf;
using ::testing::Pair;
using testing::pathsOf;
using testing::probeModel;
using testing::textOf;
using ::testing::UnorderedElementsAre;
using Annotations = std::map<std::string, std::string>;

// Asks through the string-keyed interface and unpacks the pointer. A name that is not found comes
// back as a typed null pointer, which the cast accepts; an empty any would make it throw. The name
// is wrapped as a std::string because a char pointer is refused.
const IMetaFeld* feldParam(const MetaDatenartVZApp& model, const std::string& key, const std::string& name) {
  return boost::any_cast<const IMetaFeld*>(model.getWertParams(key, {boost::any(name)}));
}

TEST(MetaDatenartVZAppTest, AnswersEveryModelKey) {
  const MetaDatenartVZApp& model = probeModel();
  EXPECT_EQ(model.getName(), "testapp_Probe_2025_54.0.1");
  EXPECT_EQ(model.getKeys().size(), 23u);
  // This key works with getWertParams but is not listed, so getKeys does not name all usable keys.
  EXPECT_FALSE(model.getKeys().contains("MetaFeldEindeutig"));

  EXPECT_TRUE(Holds<std::string>(model.getWert("Datenart"), "Probe"));
  EXPECT_TRUE(Holds<std::string>(model.getWert("VZ"), "2025"));
  EXPECT_TRUE(Holds<std::string>(model.getWert("AppVersion"), "25.1"));
  EXPECT_TRUE(Holds<std::string>(model.getWert("Anwendung"), "testapp"));
  EXPECT_TRUE(Holds<std::string>(model.getWert("Version"), "1.0"));
  EXPECT_TRUE(Holds<std::string>(model.getWert("BranchUrsprung"), "zweig"));
  // Holds checks the stored type too: this is a single char, and any_cast does not convert between
  // types.
  EXPECT_TRUE(Holds<char>(model.getWert("Dezimaltrenner"), ','));
  EXPECT_TRUE(Holds<bool>(model.getWert("VZbasiert"), true));
  // Just the top-level containers; the others are reached through the ContainerListe of their
  // parent.
  EXPECT_THAT(pathsOf(boost::any_cast<std::vector<const IMetaContainer*>>(model.getWert("ContainerListe"))),
              ElementsAre("/Wurzel", "/Blatt"));
  // With nothing registered these keys answer a typed null pointer, not an empty any.
  EXPECT_TRUE(Holds<const IXMLReader*>(model.getWert("XMLReader"), nullptr));
  EXPECT_TRUE(Holds<const IXMLWriter*>(model.getWert("XMLWriter"), nullptr));
  // The same key has another type at a container, where it answers a pointer to the list of
  // fields; here it is a plain yes or no.
  EXPECT_TRUE(Holds<bool>(model.getWert("IndexFields"), true));
  EXPECT_TRUE(Holds<bool>(model.getWert("qXMLRootGroupLevelAsRoot"), true));
  EXPECT_TRUE(Holds<std::string>(model.getWert("qXMLRootElementName"), "Wurzel"));
  EXPECT_TRUE(Holds<std::string>(model.getWert("qXMLSchemaSpecificationVersion"), "2.0"));
  EXPECT_TRUE(Holds<std::string>(model.getWert("DVLNamespace"), "urn:probe:daten"));
  EXPECT_TRUE(Holds<std::string>(model.getWert("AnhaengeVersion"), "1"));
  EXPECT_TRUE(Holds<std::string>(model.getWert("AnhaengeNamespace"), "urn:probe:anhang"));
  EXPECT_TRUE(Holds<bool>(model.getWert("Q77DV"), true));
  EXPECT_TRUE(Holds<Annotations>(model.getWert("Annotation"),
                                 {{"Quelle", "modell"}, {"_brixo.q77.kernel.deactivateLegalCharCheck", ""}}));
  // Without a parameter this key answers an empty any, whereas MetaFeld and MetaContainer throw.
  EXPECT_TRUE(model.getWert("ALL_AnnotatedEntities").empty());
  EXPECT_THROW(model.getWert("Unbekannt"), SchluesselNichtDefiniertException);
}

// Pairs a key with the constant name that the error text quotes. They can differ:
// MetaFeldEindeutig is quoted as KEY_MetaFeldUnique.
struct NeedsParameterCase {
  const char* key;
  const char* constantName;
};

class ModelKeyNeedsParameterTest : public ::testing::TestWithParam<NeedsParameterCase> {};

// The special keys are tested before the accepted ones: "MetaFeldEindeutig"
// throws its own text although the model does not list it.
TEST_P(ModelKeyNeedsParameterTest, GetWertRefers) {
  // GetParam is static in GoogleTest, so the lambda can use it without a capture.
  EXPECT_EQ(messageOf<std::runtime_error>([] { probeModel().getWert(GetParam().key); }),
            std::string("Fuer den Schluessel '") + GetParam().constantName +
                "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
}

INSTANTIATE_TEST_SUITE_P(Keys, ModelKeyNeedsParameterTest,
                         ::testing::Values(NeedsParameterCase{"MetaContainer", "KEY_MetaContainer"},
                                           NeedsParameterCase{"MetaFeld", "KEY_MetaFeld"},
                                           NeedsParameterCase{"MetaFeldEindeutig", "KEY_MetaFeldUnique"}));

struct ParameterErrorCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* label;
  const char* key;
  // The type inside each any matters: boost::any("Name") holds a char pointer and is refused,
  // although Name is a field's unique name.
  std::vector<boost::any> params;
  const char* message;
};

class ModelParameterErrorTest : public ::testing::TestWithParam<ParameterErrorCase> {};

TEST_P(ModelParameterErrorTest, Throws) {
  EXPECT_EQ(messageOf<std::runtime_error>([] { probeModel().getWertParams(GetParam().key, GetParam().params); }),
            GetParam().message);
}

// Annotation keys word the wrong count differently from the lookup keys, and each key names in its
// type error what the string should hold. The whole text is compared for that reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelParameterErrorTest,
    ::testing::Values(
        ParameterErrorCase{"feld_without_parameter", "MetaFeld", {}, "Anzahl der Parameter muss 1 sein"},
        ParameterErrorCase{"feld_with_two",
                           "MetaFeld",
                           {boost::any(std::string("a")), boost::any(std::string("b"))},
                           "Anzahl der Parameter muss 1 sein"},
        ParameterErrorCase{"feld_with_number",
                           "MetaFeld",
                           {boost::any(7)},
                           "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        ParameterErrorCase{"feld_with_char_pointer",
                           "MetaFeld",
                           {boost::any("Name")},
                           "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        ParameterErrorCase{"container_without_parameter", "MetaContainer", {}, "Anzahl der Parameter muss 1 sein"},
        ParameterErrorCase{"container_with_number",
                           "MetaContainer",
                           {boost::any(7)},
                           "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
        ParameterErrorCase{"eindeutig_without_parameter", "MetaFeldEindeutig", {}, "Anzahl der Parameter muss 1 sein"},
        ParameterErrorCase{"eindeutig_with_number",
                           "MetaFeldEindeutig",
                           {boost::any(7)},
                           "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."},
        ParameterErrorCase{"annotation_without_parameter",
                           "Annotation",
                           {},
                           "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
        ParameterErrorCase{"all_annotated_without_parameter",
                           "ALL_AnnotatedEntities",
                           {},
                           "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
        ParameterErrorCase{"all_annotated_with_number",
                           "ALL_AnnotatedEntities",
                           {boost::any(7)},
                           "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key)."}),
    [](const auto& test) { return test.param.label; });

TEST(MetaDatenartVZAppTest, FindsFieldsByPathAndUniqueName) {
  const MetaDatenartVZApp& model = probeModel();
  const IMetaFeld* byPath = feldParam(model, "MetaFeld", "/Wurzel/Posten/Betrag");
  ASSERT_NE(byPath, nullptr);
  EXPECT_EQ(textOf(*byPath, "UniqueName"), "Betrag_1");
  // MetaFeld accepts a path or a unique name and reaches the same object by both;
  // MetaFeldEindeutig accepts the unique name alone.
  EXPECT_EQ(feldParam(model, "MetaFeld", "Betrag_1"), byPath);
  EXPECT_EQ(feldParam(model, "MetaFeldEindeutig", "Betrag_1"), byPath);
  EXPECT_EQ(model.findFeldByNumber(testing::probe::BETRAG_1), byPath);

  // A path is no unique name, a leaf shared by namesakes is neither.
  EXPECT_EQ(feldParam(model, "MetaFeldEindeutig", "/Wurzel/Posten/Betrag"), nullptr);
  EXPECT_EQ(feldParam(model, "MetaFeld", "Betrag"), nullptr);
  EXPECT_EQ(feldParam(model, "MetaFeld", "/Wurzel/Posten/Fehlt"), nullptr);
  EXPECT_EQ(feldParam(model, "MetaFeld", ""), nullptr);
  EXPECT_EQ(model.findFeldByNumber(99), nullptr);

  const auto* container = boost::any_cast<const IMetaContainer*>(
      model.getWertParams("MetaContainer", {boost::any(std::string("/Wurzel/Posten"))}));
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->getName(), "Posten");
  // A field's path is no container path, and the answer is a null pointer, not an exception.
  EXPECT_EQ(boost::any_cast<const IMetaContainer*>(
                model.getWertParams("MetaContainer", {boost::any(std::string("/Wurzel/Posten/Betrag"))})),
            nullptr);
}

TEST(MetaDatenartVZAppTest, AnswersAnnotationsOfTheModelAndOfAllEntities) {
  const MetaDatenartVZApp& model = probeModel();
  EXPECT_TRUE(Holds<std::string>(model.getWertParams("Annotation", {boost::any(std::string("Quelle"))}), "modell"));
  // A missing annotation is an empty any, so a caller must test empty() before casting.
  EXPECT_TRUE(model.getWertParams("Annotation", {boost::any(std::string("Fehlt"))}).empty());

  // The map leads from the path of each annotated entity to its value; the model itself stands
  // under the empty path.
  EXPECT_TRUE(Holds<Annotations>(model.getWertParams("ALL_AnnotatedEntities", {boost::any(std::string("Quelle"))}),
                                 {{"", "modell"}, {"/Blatt", "blatt"}, {"/Wurzel/Kopf/Notiz", "feld"}}));
  // An annotation with an empty value still counts, so Notiz is listed with "".
  EXPECT_TRUE(Holds<Annotations>(model.getWertParams("ALL_AnnotatedEntities", {boost::any(std::string("Hinweis"))}),
                                 {{"/Wurzel/Kopf/Notiz", ""}}));
  // When no entity has the annotation, the answer is an empty any and not an empty map, so a cast
  // to the map type would throw.
  EXPECT_TRUE(model.getWertParams("ALL_AnnotatedEntities", {boost::any(std::string("Fehlt"))}).empty());
  // Any other key answers as getWert.
  EXPECT_TRUE(Holds<std::string>(model.getWertParams("Datenart", {}), "Probe"));
}

TEST(MetaDatenartVZAppTest, HandsOutTheTableCacheOnlyWhenGiven) {
  // Comparing addresses shows that the model hands out the very cache it was given.
  EXPECT_EQ(&probeModel().getTableCache(), &testing::probeTableCache());
  const MetaDatenartVZApp bare(testing::PROBE_DATENART, nullptr, nullptr, nullptr);
  // A model can be built without a cache as long as nothing asks for it; the error comes with the
  // first request.
  EXPECT_EQ(messageOf<std::runtime_error>([&] { bare.getTableCache(); }),
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
            "ITableCache. This should not happen.");
}

// For "/a" the last slash is at position 0, so the prefix is empty, as it is for a top-level
// container. A text without a slash comes back whole, so the result is not always shorter than the
// input.
TEST(MetaDatenartVZAppTest, PathPrefixCutsBeforeTheLastSlash) {
  EXPECT_EQ(MetaDatenartVZApp::pathPrefix("/a/b/c"), "/a/b");
  EXPECT_EQ(MetaDatenartVZApp::pathPrefix("/a"), "");
  EXPECT_EQ(MetaDatenartVZApp::pathPrefix("a"), "a");
  EXPECT_EQ(MetaDatenartVZApp::pathPrefix(""), "");
}

struct RecordVariantCase {
  const char* label;
  // Chooses the third part of the model's name: vz when true, appVersion when false. With 2025 and
  // "25.1" that gives testapp_Probe_2025_54.0.1 or testapp_Probe_25.1_54.0.1.
  bool vzBasiert;
  std::int32_t vz;
  const char* appVersion;
  const char* name;
  // Both expectations are independent of vzBasiert: VZ has a value when vz is not 0, AppVersion
  // when the text is neither null nor empty.
  bool hasVz;
  bool hasAppVersion;
};

class ModelRecordVariantTest : public ::testing::TestWithParam<RecordVariantCase> {};

// Without fields and containers: a null field table list and a null
// container table are accepted.
TEST_P(ModelRecordVariantTest, NamesTheModelAndSetsItsPeriodKeys) {
  MetaDatenartVZAppDaten daten = testing::PROBE_DATENART;
  daten.vzBasiert = GetParam().vzBasiert;
  daten.vz = GetParam().vz;
  daten.appVersion = GetParam().appVersion;
  const MetaDatenartVZApp model(daten, nullptr, nullptr, nullptr);
  EXPECT_EQ(model.getName(), GetParam().name);
  EXPECT_EQ(!model.getWert("VZ").empty(), GetParam().hasVz);
  EXPECT_EQ(!model.getWert("AppVersion").empty(), GetParam().hasAppVersion);
  // The list is there but empty; the cast would throw if the key answered an empty any.
  EXPECT_TRUE(boost::any_cast<std::vector<const IMetaContainer*>>(model.getWert("ContainerListe")).empty());
  EXPECT_TRUE(Holds<bool>(model.getWert("IndexFields"), false));
}

// In without_period the 0 still appears in the name although the key VZ is empty. An empty and a
// null appVersion give the same name, with two underscores in a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelRecordVariantTest,
    ::testing::Values(RecordVariantCase{"period_based", true, 2025, "25.1", "testapp_Probe_2025_54.0.1", true, true},
                      RecordVariantCase{"by_app_version", false, 2025, "25.1", "testapp_Probe_25.1_54.0.1", true, true},
                      RecordVariantCase{"without_period", true, 0, "25.1", "testapp_Probe_0_54.0.1", false, true},
                      RecordVariantCase{"empty_app_version", false, 2025, "", "testapp_Probe__54.0.1", true, false},
                      RecordVariantCase{"null_app_version", false, 2025, nullptr, "testapp_Probe__54.0.1", true,
                                        false}),
    [](const auto& test) { return test.param.label; });

TEST(MetaDatenartVZAppTest, RefusesAPeriodStartOutsideTheCalendar) {
  MetaDatenartVZAppDaten daten = testing::PROBE_DATENART;
  // Boost's Gregorian calendar begins with the year 1400, so 1399 is the last year it refuses at
  // the lower end. The exception leaves the constructor, so the date is checked while the model is
  // built and not when it is first read.
  daten.periodStartJahr = 1399;
  EXPECT_THROW(MetaDatenartVZApp(daten, nullptr, nullptr, nullptr), std::out_of_range);
}

// Reader and writer that count their deletions.
class CountedReader : public IXMLReader {
 public:
  explicit CountedReader(int& deleted) : deleted_(deleted) {}
  ~CountedReader() override { ++deleted_; }
  void read(const std::string&, ReaderSinks*, ILogger*, std::vector<ReadError>*) const override {}

 private:
  // The counter belongs to the test and must outlive the model that owns this reader, as the
  // destructor still writes to it.
  int& deleted_;
};

class CountedWriter : public IXMLWriter {
 public:
  explicit CountedWriter(int& deleted) : deleted_(deleted) {}
  ~CountedWriter() override { ++deleted_; }
  std::string write(IDaten*, const ZusatzDaten&, IRabeDaten*, const WriteParameter&, void*) const override {
    return "";
  }

 private:
  int& deleted_;
};

TEST(MetaDatenartVZAppTest, OwnsTheRegisteredReaderAndWriter) {
  int readersDeleted = 0;
  int writersDeleted = 0;
  {
    // The inner block ends the model's life, so the counters can be read after its destruction.
    MetaDatenartVZApp model(testing::PROBE_DATENART, nullptr, nullptr, nullptr);
    auto writer = std::make_unique<CountedWriter>(writersDeleted);
    // Taken before the move, because the unique_ptr is null afterwards.
    const IXMLWriter* writerAddress = writer.get();
    model.setXMLWriter(std::move(writer));
    model.setXMLReader(std::make_unique<CountedReader>(readersDeleted));
    EXPECT_TRUE(Holds<const IXMLWriter*>(model.getWert("XMLWriter"), writerAddress));
    EXPECT_NE(boost::any_cast<const IXMLReader*>(model.getWert("XMLReader")), nullptr);

    // Registering a second reader deletes the first at once and leaves the writer alone.
    model.setXMLReader(std::make_unique<CountedReader>(readersDeleted));
    EXPECT_EQ(readersDeleted, 1);  // the one replaced
    EXPECT_EQ(writersDeleted, 0);
  }
  // The replaced reader and the one that went with the model make two; the single writer went with
  // the model.
  EXPECT_EQ(readersDeleted, 2);
  EXPECT_EQ(writersDeleted, 1);
}

// Tables that repeat paths: the model keeps every object it built (the leak
// and double-free checks of the sanitizer build watch this), the lookups
// follow their first-wins or later-replaces rule.
constexpr MetaContainerDaten DUPLICATE_CONTAINERS[] = {
    {"/A", 1, "", -1, "", nullptr},
    {"/A/B", 2, "", -1, "", nullptr},
    {"/A/B", 3, "", -1, "", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};

// Shortens the records for tests in which just number, unique name and path matter. With -1 and
// two null pointers it makes the record that closes a field table.
MetaFeldDaten plainFeld(std::int32_t nr, const char* uniqueName, const char* path) {
  return testing::feld(nr, uniqueName, path, testing::probe::OHNE_FORMAT, nullptr);
}

TEST(MetaDatenartVZAppTest, KeepsEveryObjectOfRepeatedPaths) {
  // f_0 and f_1 share a path, f_1 and g share the number 1, so one table covers both kinds of
  // repetition.
  const MetaFeldDaten felder[] = {plainFeld(0, "f_0", "/A/B/f"), plainFeld(1, "f_1", "/A/B/f"),
                                  plainFeld(1, "g", "/A/g"), plainFeld(-1, nullptr, nullptr)};
  // The list of tables ends with a null pointer, just as each table ends with its closing record.
  const MetaFeldDaten* const tabellen[] = {felder, nullptr};
  const MetaDatenartVZApp model(testing::PROBE_DATENART, tabellen, DUPLICATE_CONTAINERS, nullptr);

  const IMetaContainer* a = model.findContainer("/A");
  ASSERT_NE(a, nullptr);
  const auto subContainers = boost::any_cast<std::vector<const IMetaContainer*>>(a->getWert("ContainerListe"));
  ASSERT_EQ(subContainers.size(), 2u);
  // Both records of /A/B became objects of their own below /A, although they have the same path.
  EXPECT_NE(subContainers[0], subContainers[1]);
  // The first container of a path stays in the lookup and receives the fields.
  EXPECT_EQ(model.findContainer("/A/B"), subContainers[0]);
  // The limit 2 comes from the first /A/B record; the second one has 3.
  EXPECT_TRUE(Holds<long>(subContainers[0]->getWert("MaxIndex"), 2L));
  // Both fields with the path /A/B/f are listed here, while the path lookup answers just one of
  // them.
  EXPECT_EQ(boost::any_cast<std::vector<const IMetaFeld*>>(subContainers[0]->getWert("FelderListe")).size(), 2u);

  // A later field of a path replaces the earlier one; the first of a number stays.
  EXPECT_EQ(model.findFeldByPath("/A/B/f"), model.findFeldByUniqueName("f_1"));
  // f_0 has lost its place in the path lookup but can still be found by name and in the
  // container's list, so replacing it there must not free the object.
  EXPECT_NE(model.findFeldByUniqueName("f_0"), nullptr);
  // f_1 stands before g in the table, so it keeps the number 1.
  EXPECT_EQ(model.findFeldByNumber(1), model.findFeldByUniqueName("f_1"));
  // With q77dv set, the unique name leads straight to its own field, even though the path now
  // belongs to f_1.
  EXPECT_EQ(model.findFeldEindeutig("f_0"), model.findFeldByUniqueName("f_0"));

  // Without Q77DV a unique name goes through its field's path: the first
  // path of the name stays, and the path answers its latest field.
  MetaDatenartVZAppDaten ohneQ77dv = testing::PROBE_DATENART;
  ohneQ77dv.q77dv = false;
  const MetaDatenartVZApp hModel(ohneQ77dv, tabellen, DUPLICATE_CONTAINERS, nullptr);
  // f_0 leads to /A/B/f, and that path answers f_1, so asking for one name gives the field of
  // another.
  EXPECT_EQ(hModel.findFeldEindeutig("f_0"), hModel.findFeldByUniqueName("f_1"));
  EXPECT_EQ(hModel.findFeldEindeutig("g"), hModel.findFeldByPath("/A/g"));
  // An unknown name answers null in this mode too.
  EXPECT_EQ(hModel.findFeldEindeutig("fehlt"), nullptr);
}

// /A/X/Y has the prefix /A/X, which no record provides. The two records before it are in order, so
// the error comes after other containers were accepted.
TEST(MetaDatenartVZAppTest, RefusesAContainerWhoseParentIsMissing) {
  constexpr MetaContainerDaten broken[] = {
      {"/A", 1, "", -1, "", nullptr},
      {"/A/B", 1, "", -1, "", nullptr},
      {"/A/X/Y", 1, "", -1, "", nullptr},
      {nullptr, -1, nullptr, -1, nullptr, nullptr},
  };
  // Just the quoted path is compared, so the rest of the wording may change.
  EXPECT_THAT(
      messageOf<std::runtime_error>([&] { MetaDatenartVZApp(testing::PROBE_DATENART, nullptr, broken, nullptr); }),
      HasSubstr("'/A/X/Y'"));
}

TEST(MetaDatenartVZAppTest, RefusesAFieldOutsideTheContainersAfterBuildingOthers) {
  // f finds its container /A/B, while h needs /A/C, which the container table does not have.
  const MetaFeldDaten felder[] = {plainFeld(0, "f", "/A/B/f"), plainFeld(1, "h", "/A/C/h"),
                                  plainFeld(-1, nullptr, nullptr)};
  const MetaFeldDaten* const tabellen[] = {felder, nullptr};
  // The throw comes from inside the constructor, so the model's destructor does not run. Whatever
  // was built by then must already belong to a finished member, or it would leak.
  EXPECT_THAT(messageOf<std::runtime_error>(
                  [&] { MetaDatenartVZApp(testing::PROBE_DATENART, tabellen, DUPLICATE_CONTAINERS, nullptr); }),
              HasSubstr("'/A/C/h'"));
}

// The factory asks for the table cache while the fields are built: the
// fields and containers built before are freed.
TEST(MetaDatenartVZAppTest, RefusesATableEnumerationWithoutTableCache) {
  // The text is the same as for a direct call of getTableCache, so the build goes through that
  // method as well. A null cache is therefore fine only for models whose fields never ask for it.
  EXPECT_EQ(messageOf<std::runtime_error>([] {
              MetaDatenartVZApp(testing::PROBE_DATENART, testing::PROBE_FELD_TABELLEN, testing::PROBE_CONTAINER,
                                nullptr);
            }),
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
            "ITableCache. This should not happen.");
}

}  // namespace
}  // namespace kelbonrules_54_0
