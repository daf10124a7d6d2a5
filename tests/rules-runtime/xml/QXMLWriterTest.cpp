// The data writer: the document's form and root naming, the order of each
// level, the gap check and the other refusals, escaping, RABE data, the
// attachments part, and round trips through the payload reader.
#include "rules-runtime/xml/QXMLWriter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/FakeMetaModel.hpp"
#include "tests/support/PayloadDocument.hpp"
#include "tests/support/PayloadFakes.hpp"
#include "tests/support/ReaderTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::Config;
using testing::FakeMetaModel;
using testing::FakeModelSettings;
using ::testing::IsEmpty;
using testing::ReadSinks;
using testing::RecordingDaten;
using testing::RecordingRabeDaten;
using testing::TestIdentifier;

// One data entry, in the order the block's iterator yields it.
struct Entry {
  std::string name;
  std::vector<int> indices;
  std::string value;
  // The default is the marker for no usb number. Two cases give 1 and 2, so that entries with the
  // same path and indices still have different identifiers.
  int usb = QXMLIdentifierImpl::kNoUsb;
};

RecordingDaten dataOf(const std::vector<Entry>& entries) {
  RecordingDaten daten;
  for (const Entry& entry : entries) {
    // Lives for one pass of the loop. The recorder is returned and read later, so addWert must not
    // keep this pointer.
    const TestIdentifier identifier(entry.name, entry.indices, entry.usb);
    daten.addWert(&identifier, entry.value);
  }
  return daten;
}

// Short texts, so that expected documents stay readable.
FakeModelSettings shortSettings() {
  // The texts differ from one another, for instance N for the data namespace and AN for the
  // attachments namespace, so an attribute filled from the wrong setting shows in the expected
  // document.
  FakeModelSettings settings;
  // With false the top groups are written as elements inside R. With true a top group takes the
  // name R itself and its own name disappears.
  settings.rootGroupLevelAsRoot = false;
  settings.rootElementName = "R";
  settings.dvlNamespace = "N";
  settings.appVersion = "V";
  // Neither empty nor the flat attachments version, so by default attachments need an inner
  // Anhaenge group to be written. The attachments cases replace it.
  settings.schemaSpecificationVersion = "2.0";
  settings.anhaengeVersion = "AV";
  settings.anhaengeNamespace = "AN";
  return settings;
}

// Registered out of name order, so that model order, name order and the
// order of the entries differ: top level D, A, Anhaenge; in A the fields F2,
// F1 and the groups C, B; in B the fields G, F.
std::unique_ptr<FakeMetaModel> letterModel(const FakeModelSettings& settings) {
  auto model = std::make_unique<FakeMetaModel>(settings);
  // The order of this list is the order expected in the documents, so sorting it would change the
  // results. Anhaenge is modelled with and without the inner group of the same name, which lets
  // one model serve both kinds of attachments case.
  model->fields({"/D/K", "/A/F2", "/A/F1", "/A/C/H", "/A/B/G", "/A/B/F", "/Anhaenge/X/Y", "/Anhaenge/Anhaenge/X/Y"});
  // The second argument marks the field as transient: an entry for it is accepted but does not
  // appear in the document.
  model->field("/A/T", true);
  return model;
}

// Test names from the cases' names.
constexpr auto caseName = [](const auto& test) { return std::string(test.param.name); };

std::string write(const IMetaDatenartVZApp& model, const std::vector<Entry>& entries,
                  const WriteParameter& parameter = {}, IRabeDaten* rabeDaten = nullptr) {
  // A fresh recorder and a fresh writer for each call keep the tests independent of one another.
  // The entries go in unsorted, as the case lists them.
  RecordingDaten daten = dataOf(entries);
  return QXMLWriter(model).write(&daten, nullptr, rabeDaten, parameter, nullptr);
}

// The document with the short settings' wrapper around body.
std::string wrapped(const std::string& body) { return "<R xmlns=\"N\" version=\"V\">" + body + "</R>"; }

// The refusal comes from the constructor, so no writer can exist for such a model and write needs
// no test of its own for it.
TEST(WriterConstructionTest, RefusesAModelNotMarkedQ77DV) {
  FakeModelSettings settings;
  settings.q77dv = false;
  const FakeMetaModel model(settings);
  try {
    QXMLWriter writer(model);
    FAIL() << "constructed";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "The given IMetaDatenartVZApp must not correspond to an H model.");
  }
}

// ---------------------------------------------------------------------------
// Arguments refused before the data are read.

struct ArgumentCase {
  const char* name;
  bool withZusatzDaten;
  std::string vorsatz;
  // The whole message is compared, because the exception's type is the same for both arguments and
  // only the text tells which one was refused.
  std::string message;
};

void PrintTo(const ArgumentCase& c, std::ostream* out) { *out << c.name; }

class WriterArgumentTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(WriterArgumentTest, RefusesBeforeReadingTheData) {
  const auto model = letterModel(shortSettings());
  // Data that could be written without complaint, so a refusal can come from the arguments alone.
  RecordingDaten daten = dataOf({{"/A/F1", {1, 1}, "1"}});
  bool iterated = false;
  // Set as soon as the writer asks the data for an iterator. It must still be false after the
  // refusal, which proves that the arguments are tested first.
  daten.onCreateIterator = [&iterated] { iterated = true; };
  const ZusatzDaten zusatzDaten = GetParam().withZusatzDaten ? std::make_shared<const int>(1) : nullptr;
  WriteParameter parameter;
  parameter.vorsatz = GetParam().vorsatz;
  try {
    QXMLWriter(*model).write(&daten, zusatzDaten, nullptr, parameter, nullptr);
    FAIL() << "written";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(error.what(), GetParam().message);
  }
  EXPECT_FALSE(iterated);
}

// The third case breaks both rules and expects the message for zusatzDaten, which fixes the order
// of the two tests.
INSTANTIATE_TEST_SUITE_P(
    Arguments, WriterArgumentTest,
    ::testing::Values(
        ArgumentCase{"ZusatzDatenHoldingSomething", true, "", "The parameter 'zusatzDaten' must be empty or null."},
        ArgumentCase{"NonEmptyVorsatz", false, "x",
                     "The parameter 'vorsatz' inside the parameter 'parameter' must be empty."},
        ArgumentCase{"ZusatzDatenIsTestedFirst", true, "x", "The parameter 'zusatzDaten' must be empty or null."}),
    caseName);

// ---------------------------------------------------------------------------
// Root naming and the main part's attributes.

struct FormCase {
  const char* name;
  // Changes the short settings before the model is built from them. A case that keeps them passes
  // an empty function and not a null one, since the test calls it unconditionally.
  std::function<void(FakeModelSettings&)> adjust;
  std::vector<Entry> entries;
  std::string document;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class WriterFormTest : public ::testing::TestWithParam<FormCase> {};

// This suite is instantiated twice, for the main part here and for the attachments further down.
// Both compare the complete text, so any additional element or attribute fails the case.
TEST_P(WriterFormTest, WritesTheDocument) {
  FakeModelSettings settings = shortSettings();
  GetParam().adjust(settings);
  EXPECT_EQ(write(*letterModel(settings), GetParam().entries), GetParam().document);
}

auto rootGroupAsRoot = [](FakeModelSettings& s) { s.rootGroupLevelAsRoot = true; };

// With the top group as root, each top group becomes an R element, and namespace and version stand
// on the first one written. That is D's and not A's, although the entry of A comes first, because
// the model lists D first. An empty data namespace drops the xmlns attribute, while an empty value
// still gives a start and an end tag. An entry that names a group, such as /A/B, is skipped and
// not refused.
INSTANTIATE_TEST_SUITE_P(
    Documents, WriterFormTest,
    ::testing::Values(
        FormCase{"TopGroupsWrappedInTheRootElement",
                 [](FakeModelSettings&) {},
                 {{"/A/B/F", {1, 1, 1}, "5"}},
                 "<R xmlns=\"N\" version=\"V\"><A><B><F>5</F></B></A></R>"},
        FormCase{"TopGroupWrittenAsTheRootElement",
                 rootGroupAsRoot,
                 {{"/A/B/F", {1, 1, 1}, "5"}},
                 "<R xmlns=\"N\" version=\"V\"><B><F>5</F></B></R>"},
        FormCase{"EmptyDataGiveTheWrapperAlone", [](FakeModelSettings&) {}, {}, "<R xmlns=\"N\" version=\"V\"></R>"},
        FormCase{
            "EmptyDataGiveTheWrapperAlsoWithTopGroupAsRoot", rootGroupAsRoot, {}, "<R xmlns=\"N\" version=\"V\"></R>"},
        FormCase{"EmptyNamespaceIsLeftOut",
                 [](FakeModelSettings& s) { s.dvlNamespace = ""; },
                 {{"/A/F1", {1, 1}, "1"}},
                 "<R version=\"V\"><A><F1>1</F1></A></R>"},
        FormCase{"OnlyTheFirstTopGroupCarriesTheAttributes",
                 rootGroupAsRoot,
                 {{"/A/F1", {1, 1}, "1"}, {"/D/K", {1, 1}, "2"}},
                 "<R xmlns=\"N\" version=\"V\"><K>2</K></R><R><F1>1</F1></R>"},
        FormCase{"EmptyValueGivesStartAndEndTag",
                 [](FakeModelSettings&) {},
                 {{"/A/F1", {1, 1}, ""}},
                 "<R xmlns=\"N\" version=\"V\"><A><F1></F1></A></R>"},
        FormCase{"ContainerEntriesAndTransientFieldsAreLeftOut",
                 [](FakeModelSettings&) {},
                 {{"/A/B", {1, 1}, "group"}, {"/A/T", {1, 1}, "transient"}, {"/A/F1", {1, 1}, "1"}},
                 "<R xmlns=\"N\" version=\"V\"><A><F1>1</F1></A></R>"}),
    caseName);

// ---------------------------------------------------------------------------
// The order of each level.

// Entries and what they give: the document's body, or the refusal's text.
struct EntriesCase {
  // Shared by the order and the refusal tests; expected is a document's body for the first and an
  // exception's message for the second.
  const char* name;
  std::vector<Entry> entries;
  std::string expected;
};

void PrintTo(const EntriesCase& c, std::ostream* out) { *out << c.name; }

class WriterOrderTest : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(WriterOrderTest, WritesEachLevelInTheModelsOrder) {
  EXPECT_EQ(write(*letterModel(shortSettings()), GetParam().entries), wrapped(GetParam().expected));
}

// Within a group the values come before the subgroups, each in the model's order. For A this gives
// F2, F1, then C, B, and in B it gives G before F, whatever the order of the entries. Repetitions
// are sorted by number and stay together with their content: the second B holds just f2, although
// its entry came first.
INSTANTIATE_TEST_SUITE_P(
    Levels, WriterOrderTest,
    ::testing::Values(EntriesCase{"ValuesFirstThenGroupsEachInListOrder",
                                  {{"/A/B/F", {1, 1, 1}, "f"},
                                   {"/A/B/G", {1, 1, 1}, "g"},
                                   {"/A/C/H", {1, 1, 1}, "h"},
                                   {"/A/F1", {1, 1}, "1"},
                                   {"/A/F2", {1, 1}, "2"}},
                                  "<A><F2>2</F2><F1>1</F1><C><H>h</H></C><B><G>g</G><F>f</F></B></A>"},
                      EntriesCase{"TopLevelInTheModelsList",
                                  {{"/A/F1", {1, 1}, "1"}, {"/D/K", {1, 1}, "k"}},
                                  "<D><K>k</K></D><A><F1>1</F1></A>"},
                      EntriesCase{"RepetitionsOfAFieldByNumber",
                                  {{"/A/F1", {1, 2}, "second"}, {"/A/F1", {1, 1}, "first"}},
                                  "<A><F1>first</F1><F1>second</F1></A>"},
                      EntriesCase{
                          "RepetitionsOfAGroupByNumberEachHoldingItsValues",
                          {{"/A/B/F", {1, 2, 1}, "f2"}, {"/A/B/G", {1, 1, 1}, "g1"}, {"/A/B/F", {1, 1, 1}, "f1"}},
                          "<A><B><G>g1</G><F>f1</F></B><B><F>f2</F></B></A>"},
                      EntriesCase{"RepetitionsOfTheTopGroupByNumber",
                                  {{"/A/F1", {2, 1}, "b"}, {"/A/F1", {1, 1}, "a"}},
                                  "<A><F1>a</F1></A><A><F1>b</F1></A>"}),
    caseName);

// ---------------------------------------------------------------------------
// Data the writer refuses; nothing is written then.

class WriterRefusalTest : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(WriterRefusalTest, ThrowsInvalidArgument) {
  const auto model = letterModel(shortSettings());
  try {
    write(*model, GetParam().entries);
    FAIL() << "written";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(error.what(), GetParam().expected);
  }
}

// The repetitions of one name under one parent must be numbered 1 to n, each number once.
// Comparing the count with the highest number would not do: 1, 1, 3 are three entries up to 3, and
// -1, 2 are two entries up to 2, yet both are refused. A gap further down is named before one in
// the group around it, so /A/B/F is reported and not /A/B. On one level the name decides and not
// the model: F1 before F2.
INSTANTIATE_TEST_SUITE_P(
    Data, WriterRefusalTest,
    ::testing::Values(
        EntriesCase{"NameThatIsNeitherContainerNorField",
                    {{"/A/F1", {1, 1}, "1"}, {"/A/Z", {1, 1}, "z"}},
                    "The field identifier '/A/Z' is not modelled in the meta data."},
        EntriesCase{"IdentifierWithoutIndices", {{"/A/F1", {}, "1"}}, "The field identifier '/A/F1' has no indices."},
        EntriesCase{"UniqueNameInsteadOfAPath", {{"F1", {1}, "1"}}, "The group 'F1' is not modelled in the meta data."},
        EntriesCase{"GroupRepetitionsOneAndThree",
                    {{"/A/B/F", {1, 1, 1}, "a"}, {"/A/B/F", {1, 3, 1}, "b"}},
                    "The given data contains gaps (see /A/B)."},
        EntriesCase{"FieldRepetitionTwoAlone", {{"/A/F1", {1, 2}, "b"}}, "The given data contains gaps (see /A/F1)."},
        EntriesCase{"TopGroupRepetitionTwoAlone", {{"/A/F1", {2, 1}, "b"}}, "The given data contains gaps (see /A)."},
        EntriesCase{"TheSameRepetitionTwice",
                    {{"/A/F1", {1, 1}, "a", 1}, {"/A/F1", {1, 1}, "b", 2}},
                    "The given data contains gaps (see /A/F1)."},
        EntriesCase{"RepetitionZero", {{"/A/F1", {1, 0}, "a"}}, "The given data contains gaps (see /A/F1)."},
        EntriesCase{"NegativeRepetitionBesideTwo",
                    {{"/A/F1", {1, -1}, "a"}, {"/A/F1", {1, 2}, "b"}},
                    "The given data contains gaps (see /A/F1)."},
        EntriesCase{"TwiceTheFirstAndTheThird",
                    {{"/A/F1", {1, 1}, "a", 1}, {"/A/F1", {1, 1}, "b", 2}, {"/A/F1", {1, 3}, "c"}},
                    "The given data contains gaps (see /A/F1)."},
        EntriesCase{"FirstGapDepthFirst",
                    {{"/A/B/F", {1, 1, 1}, "a"}, {"/A/B/F", {1, 1, 3}, "b"}, {"/A/B/F", {1, 3, 1}, "c"}},
                    "The given data contains gaps (see /A/B/F)."},
        EntriesCase{"GapsOfOneLevelInByteOrderOfTheirNames",
                    {{"/A/F2", {1, 2}, "b"}, {"/A/F1", {1, 2}, "a"}},
                    "The given data contains gaps (see /A/F1)."}),
    caseName);

// Whichever of the two comes first, indices of different counts are never
// read past; which refusal names them depends on the sort's comparisons.
TEST(WriterRefusalTest, IndicesOfDifferentCountsAreRefused) {
  const auto model = letterModel(shortSettings());
  const Entry longer{"/A/F1", {1, 1}, "a"};
  const Entry shorter{"/A/F1", {1}, "b"};
  // std::logic_error is the base of std::invalid_argument and of std::out_of_range, so the test
  // accepts either refusal and leaves open which comparison the sort makes first.
  EXPECT_THROW(write(*model, {longer, shorter}), std::logic_error);
  EXPECT_THROW(write(*model, {shorter, longer}), std::logic_error);
}

// ---------------------------------------------------------------------------
// Escaping of values.

struct EscapeCase {
  const char* name;
  bool escapeValues;
  std::string value;
  std::string written;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class WriterEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

// The value sits in one field of an otherwise fixed document, so a difference can come from the
// escaping alone.
TEST_P(WriterEscapeTest, WritesTheValue) {
  WriteParameter parameter;
  parameter.escapeValues = GetParam().escapeValues;
  EXPECT_EQ(write(*letterModel(shortSettings()), {{"/A/F1", {1, 1}, GetParam().value}}, parameter),
            wrapped("<A><F1>" + GetParam().written + "</F1></A>"));
}

// The five characters with predefined XML entities are replaced; line feeds and characters outside
// ASCII pass unchanged. The literals are split before the letter e because a hex escape takes
// every hex digit that follows: written in one piece, \x9F and e would be read as a single number
// too large for a char.
INSTANTIATE_TEST_SUITE_P(Values, WriterEscapeTest,
                         ::testing::Values(EscapeCase{"AmpersandAndLessThan", true, "x<y&z", "x&lt;y&amp;z"},
                                           EscapeCase{"QuotesAndGreaterThan", true, "a\"b'c>d", "a&quot;b&apos;c&gt;d"},
                                           EscapeCase{"OtherCharactersUnchanged", true,
                                                      "Gr\xC3\xBC\xC3\x9F"
                                                      "e \xE2\x82\xAC\n;#",
                                                      "Gr\xC3\xBC\xC3\x9F"
                                                      "e \xE2\x82\xAC\n;#"},
                                           EscapeCase{"UnescapedOnRequest", false, "x<y&z\"'", "x<y&z\"'"}),
                         caseName);

// Attribute values come from the model and the delivered RABE data; they are
// escaped whether or not the values are.
TEST(WriterEscapeTest, EscapesEveryAttributeValue) {
  FakeModelSettings settings = shortSettings();
  settings.dvlNamespace = "urn:a\"b&c";
  settings.appVersion = "1'<2>";
  // Without this annotation the writer would leave out the RABE attributes, and three of the five
  // texts would not be tested.
  settings.annotations = {{QXMLWriter::kRabeAnnotation, "ja"}};
  RecordingRabeDaten rabe;
  rabe.setRabeId("r\"><x y=\"");
  rabe.setVerifikationsId("v&w");
  // The cast turns the temporary into an lvalue, whose address may be taken. The identifier lives
  // to the end of this statement, so the recorder must not keep the pointer. Written without
  // escaping, the reference text would close its attribute and start an element F2.
  rabe.setReferenzId(&static_cast<const IIdentifier&>(TestIdentifier("/A/F1", {1, 1})), "\"/><F2>");
  WriteParameter unescaped;
  // Turned off to show that the switch covers element values and not attributes.
  unescaped.escapeValues = false;
  EXPECT_EQ(write(*letterModel(settings), {{"/A/F1", {1, 1}, "1"}}, unescaped, &rabe),
            "<R xmlns=\"urn:a&quot;b&amp;c\" version=\"1&apos;&lt;2&gt;\" rabeId=\"r&quot;&gt;&lt;x y=&quot;\" "
            "verifikationsId=\"v&amp;w\"><A><F1 referenzId=\"&quot;/&gt;&lt;F2&gt;\">1</F1></A></R>");
}

// ---------------------------------------------------------------------------
// RABE data.

struct RabeCase {
  const char* name;
  std::map<std::string, std::string> annotations;
  // With false the writer gets a null pointer, so the case shows that an annotated model can be
  // written without RABE data.
  bool withRabeDaten;
  std::string rabeId;
  std::string verifikationsId;
  std::string document;
};

void PrintTo(const RabeCase& c, std::ostream* out) { *out << c.name; }

class WriterRabeTest : public ::testing::TestWithParam<RabeCase> {};

TEST_P(WriterRabeTest, WritesRabeDataOnlyWhenTheModelAsksForThem) {
  FakeModelSettings settings = shortSettings();
  settings.rootGroupLevelAsRoot = true;
  settings.annotations = GetParam().annotations;
  // Filled in every case, also where the model does not ask for RABE data, so their absence in the
  // document is the writer's decision and not a lack of data.
  RecordingRabeDaten rabe;
  rabe.setRabeId(GetParam().rabeId);
  rabe.setVerifikationsId(GetParam().verifikationsId);
  // Only /A/B/F gets a reference. The field F1 in the same document has none and must be written
  // without the attribute.
  rabe.setReferenzId(&static_cast<const IIdentifier&>(TestIdentifier("/A/B/F", {1, 1, 1})), "ref");
  EXPECT_EQ(write(*letterModel(settings), {{"/A/B/F", {1, 1, 1}, "f"}, {"/A/F1", {1, 1}, "1"}}, {},
                  GetParam().withRabeDaten ? &rabe : nullptr),
            GetParam().document);
}

const std::map<std::string, std::string> kRabe{{QXMLWriter::kRabeAnnotation, "1"}};

// What counts is that the annotation is present: an empty text turns RABE data on, another key
// does not. An empty identifier is left out by itself, so an empty rabeId does not hold back
// verifikationsId.
INSTANTIATE_TEST_SUITE_P(
    Rabe, WriterRabeTest,
    ::testing::Values(
        RabeCase{"IdsOnTheRootReferencesOnValues", kRabe, true, "r1", "v1",
                 "<R xmlns=\"N\" version=\"V\" rabeId=\"r1\" verifikationsId=\"v1\"><F1>1</F1><B>"
                 "<F referenzId=\"ref\">f</F></B></R>"},
        RabeCase{
            "EmptyIdsAreLeftOut", kRabe, true, "", "v1",
            "<R xmlns=\"N\" version=\"V\" verifikationsId=\"v1\"><F1>1</F1><B><F referenzId=\"ref\">f</F></B></R>"},
        RabeCase{"AnnotationWithAnEmptyTextCounts",
                 {{QXMLWriter::kRabeAnnotation, ""}},
                 true,
                 "r1",
                 "",
                 "<R xmlns=\"N\" version=\"V\" rabeId=\"r1\"><F1>1</F1><B><F referenzId=\"ref\">f</F></B></R>"},
        RabeCase{"ModelWithoutTheAnnotation",
                 {{"other", "1"}},
                 true,
                 "r1",
                 "v1",
                 "<R xmlns=\"N\" version=\"V\"><F1>1</F1><B><F>f</F></B></R>"},
        RabeCase{"NoRabeDaten", kRabe, false, "", "", "<R xmlns=\"N\" version=\"V\"><F1>1</F1><B><F>f</F></B></R>"}),
    caseName);

// ---------------------------------------------------------------------------
// The attachments part, after the main part.

// The top group as root, so that the main part is written without wrapper.
auto specification = [](std::string version) {
  // The version is captured by value, because the returned function is called long after this
  // parameter is gone.
  return [version](FakeModelSettings& s) {
    s.rootGroupLevelAsRoot = true;
    s.schemaSpecificationVersion = version;
  };
};

// The attachments entry stands first, but the expected documents begin with the main part. Their
// position therefore comes from the writer and not from the data.
const std::vector<Entry> kWithInnerAttachments{{"/Anhaenge/Anhaenge/X/Y", {1, 1, 1, 1}, "y"}, {"/A/F1", {1, 1}, "1"}};
const std::vector<Entry> kWithoutInnerAttachments{{"/Anhaenge/X/Y", {1, 1, 1}, "y"}, {"/A/F1", {1, 1}, "1"}};

// Under version 2.0 the inner Anhaenge group is written in place of the outer one and with its own
// namespace AN; without an inner group the attachments are left out and no error is raised. Under
// the flat or an empty version the outer group is written with the data namespace N. The version
// attribute is AV either way. With two outer groups, repetition 1 comes first and carries the
// attributes, and the second stands bare.
INSTANTIATE_TEST_SUITE_P(
    Attachments, WriterFormTest,
    ::testing::Values(FormCase{"InnerGroupInPlaceOfTheOuter", specification("2.0"), kWithInnerAttachments,
                               "<R xmlns=\"N\" version=\"V\"><F1>1</F1></R>"
                               "<Anhaenge xmlns=\"AN\" version=\"AV\"><X><Y>y</Y></X></Anhaenge>"},
                      FormCase{"NothingWithoutAnInnerGroup", specification("2.0"), kWithoutInnerAttachments,
                               "<R xmlns=\"N\" version=\"V\"><F1>1</F1></R>"},
                      FormCase{"EmptyAttachmentsNamespaceIsWritten",
                               [](FakeModelSettings& s) {
                                 s.rootGroupLevelAsRoot = true;
                                 // An empty attachments namespace is still written, as an empty
                                 // xmlns attribute. This differs from the data namespace, which is
                                 // dropped when it is empty.
                                 s.anhaengeNamespace = "";
                               },
                               kWithInnerAttachments,
                               "<R xmlns=\"N\" version=\"V\"><F1>1</F1></R>"
                               "<Anhaenge xmlns=\"\" version=\"AV\"><X><Y>y</Y></X></Anhaenge>"},
                      FormCase{"OuterGroupWithTheDataNamespaceUnderTheFlatVersion",
                               specification(QXMLWriter::kFlatAttachmentsVersion), kWithoutInnerAttachments,
                               "<R xmlns=\"N\" version=\"V\"><F1>1</F1></R>"
                               "<Anhaenge xmlns=\"N\" version=\"AV\"><X><Y>y</Y></X></Anhaenge>"},
                      FormCase{"OuterGroupUnderAnEmptyVersion", specification(""), kWithoutInnerAttachments,
                               "<R xmlns=\"N\" version=\"V\"><F1>1</F1></R>"
                               "<Anhaenge xmlns=\"N\" version=\"AV\"><X><Y>y</Y></X></Anhaenge>"},
                      FormCase{"NoNamespaceWhenTheDataHaveNone",
                               [](FakeModelSettings& s) {
                                 s.rootGroupLevelAsRoot = true;
                                 s.schemaSpecificationVersion = "";
                                 // With an empty schema version the attachments use the data
                                 // namespace, so clearing that one removes xmlns from both parts.
                                 s.dvlNamespace = "";
                               },
                               kWithoutInnerAttachments,
                               "<R version=\"V\"><F1>1</F1></R><Anhaenge version=\"AV\"><X><Y>y</Y></X></Anhaenge>"},
                      FormCase{"AttachmentsAloneLeaveTheMainPartEmpty",
                               specification(""),
                               {{"/Anhaenge/X/Y", {1, 1, 1}, "y"}},
                               "<R xmlns=\"N\" version=\"V\"></R>"
                               "<Anhaenge xmlns=\"N\" version=\"AV\"><X><Y>y</Y></X></Anhaenge>"},
                      FormCase{"OnlyTheFirstAttachmentsGroupCarriesTheAttributes",
                               specification(""),
                               {{"/Anhaenge/X/Y", {2, 1, 1}, "b"}, {"/Anhaenge/X/Y", {1, 1, 1}, "a"}},
                               "<R xmlns=\"N\" version=\"V\"></R><Anhaenge xmlns=\"N\" version=\"AV\"><X><Y>a</Y></X>"
                               "</Anhaenge><Anhaenge><X><Y>b</Y></X></Anhaenge>"}),
    caseName);

// ---------------------------------------------------------------------------
// Round trips: what the writer writes of what the reader read, the reader
// reads back to the same values, control information and RABE data.

struct RoundTripCase {
  const char* name;
  Config config;
  // Works on the default settings and not on the short ones, since the names have to match the
  // payload for the second read to give the same paths.
  std::function<void(FakeModelSettings&)> adjust;
  // Must cover every leaf of the payload, because the writer refuses a name the model does not
  // know. The order decides how the written document is arranged.
  std::vector<std::string> fields;
  std::string payload;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class WriterRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// The writer arranges values in the model's order and the reader reports them in document order,
// so both lists are sorted before they are compared. Path and indices are part of each text, so a
// value in the wrong place is still noticed.
std::vector<std::string> sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST_P(WriterRoundTripTest, ReaderReadsBackWhatItReadFirst) {
  FakeModelSettings settings;
  GetParam().adjust(settings);
  FakeMetaModel model(settings);
  model.fields(GetParam().fields);

  ReadSinks first;
  first.read(GetParam().config, GetParam().payload);
  // A payload with read errors would be a poor start for the comparison, so the test ends here if
  // there are any.
  ASSERT_THAT(first.errors, IsEmpty());
  // What the first read recorded is passed on directly: the same recorders are sinks for the
  // reader and sources for the writer.
  const std::string document = QXMLWriter(model).write(&first.daten, nullptr, &first.rabeDaten, {}, nullptr);
  // Separate sinks, since adding to the first ones would mix both reads and make the comparison
  // worthless.
  ReadSinks second;
  second.read(GetParam().config, document);

  EXPECT_THAT(second.errors, IsEmpty()) << document;
  EXPECT_EQ(sorted(second.daten.values), sorted(first.daten.values)) << document;
  EXPECT_EQ(second.control.art, first.control.art);
  EXPECT_EQ(second.control.version, first.control.version);
  EXPECT_EQ(second.control.anhaengeVersion, first.control.anhaengeVersion);
  // Compared unsorted, which works because the payload with RABE data has a single reference and
  // the two identifiers keep their order.
  EXPECT_EQ(second.rabeDaten.calls, first.rabeDaten.calls) << document;
}

// Erstellungsdatum and DatenLieferant come first here but after Steuerfall in the first payload,
// so the written document is arranged differently from the one that was read.
const std::vector<std::string> kFormFields{
    "/Anmeldungssteuern/Erstellungsdatum", "/Anmeldungssteuern/DatenLieferant/Name",
    "/Anmeldungssteuern/Steuerfall/Kamsobogen/Jahr", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz81",
    "/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung"};

std::vector<std::string> payloadFields() {
  std::vector<std::string> fields;
  // Takes the field names from the support code that goes with makePayload, so model and document
  // stay in step when a field is added there.
  for (const char* field : vimo::testsupport::kPayloadFields) {
    fields.push_back(std::string("/Anmeldungssteuern/Steuerfall/Kamsobogen/") + field);
  }
  return fields;
}

// The last payload has a single Anhaenge element of version 2, which the reader turns into two
// levels of that name, and the writer leaves out the outer one again. The model has to state the
// same version 2, because the attribute is written from the settings and not from the data. The
// escaping case holds all five special characters in one value, so a character escaped twice or
// not at all would come back changed.
INSTANTIATE_TEST_SUITE_P(
    Payloads, WriterRoundTripTest,
    ::testing::Values(
        RoundTripCase{"FormReaderWithCharactersToEscape", Config::MetaModel, [](FakeModelSettings&) {}, kFormFields,
                      "<Anmeldungssteuern version=\"2026\"><Steuerfall><Berater><Bezeichnung>a &amp; b &lt; "
                      "\"c\" 'd' &gt;</Bezeichnung></Berater><Kamsobogen><Kz81>1,00</Kz81><Jahr>2026</Jahr>"
                      "</Kamsobogen></Steuerfall><DatenLieferant><Name>Gr\xC3\xBC\xC3\x9F"
                      "e \xE2\x82\xAC</Name></DatenLieferant><Erstellungsdatum>20260105</Erstellungsdatum>"
                      "</Anmeldungssteuern>"},
        RoundTripCase{"RepeatedGroups", Config::MetaModel, [](FakeModelSettings&) {}, payloadFields(),
                      vimo::testsupport::makePayload(25)},
        RoundTripCase{"RabeIdentifiers", Config::RabeReading,
                      [](FakeModelSettings& s) {
                        // Needed for the writer to put the identifiers back into the document;
                        // without it the second read would record no RABE calls.
                        s.annotations = {{QXMLWriter::kRabeAnnotation, "1"}};
                      },
                      kFormFields,
                      "<Anmeldungssteuern version=\"2026\" rabeId=\"r&quot;1\" verifikationsId=\"v&lt;2\">"
                      "<Steuerfall><Kamsobogen><Jahr referenzId=\"k'3\">2026</Jahr><Kz81>1</Kz81></Kamsobogen>"
                      "</Steuerfall></Anmeldungssteuern>"},
        RoundTripCase{"AttachmentsOfAnotherVersion",
                      Config::Wrapped,
                      [](FakeModelSettings& s) { s.anhaengeVersion = "2"; },
                      {"/Anmeldungssteuern/Erstellungsdatum", "/Anhaenge/Anhaenge/Anhang/Titel"},
                      "<Anmeldungssteuern version=\"2026\"><Erstellungsdatum>20260105</Erstellungsdatum>"
                      "</Anmeldungssteuern><Anhaenge version=\"2\"><Anhang><Titel>a</Titel></Anhang>"
                      "<Anhang><Titel>b</Titel></Anhang></Anhaenge>"}),
    caseName);

}  // namespace
}  // namespace kelbonrules_54_0
