// The payload reader: paths and repetition numbers, control information and
// read errors, alias values and RABE data, failures and the read trace.
#include "rules-runtime/xml/QXMLReader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <thread>
#include <vector>
#include <xercesc/sax/SAXParseException.hpp>

#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/xml/ReadErrorDefinition.hpp"
#include "tests/support/PayloadDocument.hpp"
#include "tests/support/ReaderTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::Config;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::ReadSinks;
using ::testing::StartsWith;

// Text in front of every parse failure's message. The tests compare the rest separately, with the
// logged line or with a case's own message, so a changed prefix in the reader needs a change here
// and nowhere else in these tests.
constexpr const char* kParseFailure = "Fehler beim Parsen des qXMLs: ";

// Gives the name lambdas a std::string result, the type googletest expects of a name generator.
// The names become parts of test names, so within one suite they must be unique, not empty and
// made of ASCII letters, digits and underscores.
std::string nameOf(const char* name) { return name; }

// ---------------------------------------------------------------------------
// Paths, repetition numbers and values.

struct ValuesCase {
  const char* name;
  Config config;
  std::string payload;
  // Compared with count and order, so one value too many fails a case just as a missing one does.
  std::vector<std::string> values;  // "path[indices]=value" in the order of addWert
};

// Googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ValuesCase. Without it a failing case would be shown as a dump of the struct's bytes instead
// of its name.
void PrintTo(const ValuesCase& c, std::ostream* out) { *out << c.name; }

class ReaderValuesTest : public ::testing::TestWithParam<ValuesCase> {};

// Reads the payload into fresh sinks and compares the recorded calls. The sinks name no log level,
// so the logger has to stay empty, and the text map must stay empty as well. Read errors are not
// looked at here; ReaderControlTest covers them.
TEST_P(ReaderValuesTest, AddsEveryLeafUnderItsPathAndRepetitions) {
  ReadSinks read;
  read.read(GetParam().config, GetParam().payload);
  EXPECT_THAT(read.daten.values, ElementsAreArray(GetParam().values));
  EXPECT_THAT(read.logger.lines, IsEmpty());
  EXPECT_THAT(read.textMap, IsEmpty());
}

// An index counts the elements of one name below one parent, one index per path level. In the
// sibling case the second c of the first P is [1,1,2], although a d stands between, and the first
// c of the second P is [1,2,1], because the count starts again under a new parent. A Nutzdaten
// element takes no level and no count, so the c elements in two of them under one P are [1,1,1]
// and [1,1,2]. With NoRootLevel the first element is missing from path and indices.
INSTANTIATE_TEST_SUITE_P(
    Payloads, ReaderValuesTest,
    ::testing::Values(
        ValuesCase{"FirstElementIsTheFirstLevel",
                   Config::PluginFrame,
                   "<Anmeldungssteuern version=\"2026\"><Steuerfall><Kamsobogen><Jahr>2026</Jahr></Kamsobogen>"
                   "<Berater><Bezeichnung>B</Bezeichnung></Berater></Steuerfall></Anmeldungssteuern>",
                   {"/Anmeldungssteuern/Steuerfall/Kamsobogen/Jahr[1,1,1,1]=2026",
                    "/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung[1,1,1,1]=B"}},
        ValuesCase{"SiblingsCountByNameAndRestartBelowTheNextParent",
                   Config::PluginFrame,
                   "<R version=\"1\"><P><c>1</c><d>2</d><c>3</c></P><P><c>4</c><d>5</d></P></R>",
                   {"/R/P/c[1,1,1]=1", "/R/P/d[1,1,1]=2", "/R/P/c[1,1,2]=3", "/R/P/c[1,2,1]=4", "/R/P/d[1,2,1]=5"}},
        ValuesCase{"NutzdatenIsNoLevelAtAnyDepth",
                   Config::PluginFrame,
                   "<Nutzdaten><R version=\"1\"><P><Nutzdaten><c>1</c></Nutzdaten><Nutzdaten a=\"x\"><c>2</c>"
                   "</Nutzdaten></P></R></Nutzdaten>",
                   {"/R/P/c[1,1,1]=1", "/R/P/c[1,1,2]=2"}},
        ValuesCase{"ValuesAreTheUntrimmedCharacterData",
                   Config::PluginFrame,
                   "<R version=\"1\"><e></e><f/><w> \n\t </w><m>a &amp; &#x20AC; <![CDATA[<x>]]></m></R>",
                   {"/R/e[1,1]=", "/R/f[1,1]=", "/R/w[1,1]= \n\t ", "/R/m[1,1]=a & \xE2\x82\xAC <x>"}},
        ValuesCase{"ElementsWithChildrenGiveNoValue",
                   Config::PluginFrame,
                   "<R version=\"1\">text<G>before<L>v</L>after</G></R>",
                   {"/R/G/L[1,1,1]=v"}},
        ValuesCase{"NamespacePrefixesAreDropped",
                   Config::PluginFrame,
                   "<p:R xmlns:p=\"urn:a\" version=\"1\"><p:L>v</p:L><L xmlns=\"urn:b\">w</L></p:R>",
                   {"/R/L[1,1]=v", "/R/L[1,2]=w"}},
        ValuesCase{"CharactersOutsideTheBasicPlane",
                   Config::PluginFrame,
                   "<R version=\"1\"><L>a\xF0\x9F\x98\x80</L></R>",
                   {"/R/L[1,1]=a\xF0\x9F\x98\x80"}},
        ValuesCase{"TheModelNamesTheFirstLevel",
                   Config::MetaModel,
                   "<Erklaerung version=\"1\"><L>v</L></Erklaerung>",
                   {"/Anmeldungssteuern/L[1,1]=v"}},
        ValuesCase{"FirstElementWithoutLevelLeavesTopCountersRunning",
                   Config::NoRootLevel,
                   "<R version=\"1\"><A><L>v</L></A><A><L>w</L></A></R>",
                   {"/A/L[1,1]=v", "/A/L[2,1]=w"}},
        ValuesCase{"WrappedTopLevelElementsAreNumbered",
                   Config::Wrapped,
                   "<R version=\"1\"><L>v</L></R><R><L>w</L></R>",
                   {"/R/L[1,1]=v", "/R/L[2,1]=w"}},
        ValuesCase{"AttachmentsOfALaterVersionGetASecondLevel",
                   Config::Wrapped,
                   "<R version=\"1\"><L>v</L></R><Anhaenge version=\"2\"><X><Y>a</Y></X><X><Y>b</Y></X></Anhaenge>",
                   {"/R/L[1,1]=v", "/Anhaenge/Anhaenge/X/Y[1,1,1,1]=a", "/Anhaenge/Anhaenge/X/Y[1,1,2,1]=b"}},
        ValuesCase{"AttachmentsOfVersionOneKeepTheirPaths",
                   Config::Wrapped,
                   "<R version=\"1\"><L>v</L></R><Anhaenge version=\"1\"><X><Y>a</Y></X><X><Y>b</Y></X></Anhaenge>",
                   {"/R/L[1,1]=v", "/Anhaenge/X/Y[1,1,1]=a", "/Anhaenge/X/Y[1,2,1]=b"}},
        ValuesCase{"AFirstElementNamedAnhaengeIsAnAttachmentsLevel",
                   Config::MetaModel,
                   "<Anhaenge version=\"3\"><X>a</X></Anhaenge>",
                   {"/Anhaenge/Anhaenge/X[1,1,1]=a"}}),
    [](const ::testing::TestParamInfo<ValuesCase>& test) { return nameOf(test.param.name); });

// The parser hands over long texts in pieces and may cut a surrogate pair
// between two of them; the value must not lose or garble the character.
TEST(ReaderValuesTest, ASurrogatePairCutBetweenTwoPiecesOfALongValueStaysWhole) {
  // One character outside the basic plane: four bytes in UTF-8, but two units in the UTF-16 text
  // that Xerces hands to its handlers. Only such a character can be cut into two invalid halves.
  const std::string emoji = "\xF0\x9F\x98\x80";
  // The leads lie just below 1048576 (1024 * 1024) and are odd, even, odd. With lead 1048573 the
  // second pair takes units 1048575 and 1048576 of the value, counted from 0, so a cut after
  // 1048576 units splits it. The even lead does the same for cuts after an odd number of units in
  // this range.
  for (const std::size_t lead : {1048573u, 1048574u, 1048575u}) {
    std::string value(lead, 'x');
    for (int i = 0; i < 4; ++i) {
      value += emoji;
    }
    ReadSinks read;
    read.read(Config::PluginFrame, "<R version=\"1\"><L>" + value + "</L></R>");
    // The next line reads values[0], so the test must stop here when the count is wrong. An EXPECT
    // would go on and index a vector that may be empty.
    ASSERT_EQ(read.daten.values.size(), 1u);
    // The comparison is wrapped in EXPECT_TRUE, so a failure prints the lead and the expression.
    // EXPECT_EQ would print two texts of about a million characters.
    EXPECT_TRUE(read.daten.values[0] == "/R/L[1,1]=" + value) << "lead " << lead;
  }
}

// Pins the shared document that the concurrency test also reads: 25 fields give 25 values, and the
// last lies in the third Kamsobogen group. The patterns end at the equals sign, so the values
// themselves are left open.
TEST(ReaderValuesTest, TheSharedPayloadDocumentReadsAsItSays) {
  ReadSinks read;
  read.read(Config::PluginFrame, vimo::testsupport::makePayload(25));
  ASSERT_EQ(read.daten.values.size(), 25u);
  EXPECT_THAT(read.daten.values[0], StartsWith("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz81[1,1,1,1]="));
  EXPECT_THAT(read.daten.values[24], StartsWith("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz41[1,1,3,1]="));
  EXPECT_THAT(read.errors, IsEmpty());
}

// ---------------------------------------------------------------------------
// Control information and read errors.

struct ControlCase {
  const char* name;
  Config config;
  std::string payload;
  std::optional<std::string> art;      // absent: setArt never called
  std::optional<std::string> version;  // absent: setVersion never called
  // Stays absent not just without attachments: an Anhaenge element with version 2 and an extra
  // alias is reported for its attributes and its version is not set. A first element named
  // Anhaenge sets both versions when it is a level, but only the normal one under NoRootLevel.
  std::optional<std::string> anhaengeVersion;
  std::vector<std::string> errors;  // codes, in order
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class ReaderControlTest : public ::testing::TestWithParam<ControlCase> {};

// Comparing optionals keeps "never set" apart from "set to an empty text". An empty version
// attribute shows why this matters: the version is passed on as an empty text and versionNotSet is
// reported all the same, while a missing attribute gives the same error with no version at all.
TEST_P(ReaderControlTest, SetsTheControlInformationAndCollectsReadErrors) {
  const ControlCase& c = GetParam();
  ReadSinks read;
  read.read(c.config, c.payload);
  EXPECT_EQ(read.control.art, c.art);
  EXPECT_EQ(read.control.version, c.version);
  EXPECT_EQ(read.control.anhaengeVersion, c.anhaengeVersion);
  EXPECT_THAT(read.errorCodes(), ElementsAreArray(c.errors));
}

// The codes are written out here and not taken from readerrors, so a changed code fails
// ReadErrorDefinitionTest instead of moving along unnoticed with the expectations.
constexpr const char* kVersionNotSet = "versionNotSet";
constexpr const char* kAnhaengeVersionNotSet = "anhaengeVersionNotSet";
constexpr const char* kInvalidAttributes = "invalidAttributesPresent";
// Typed as the optional itself, so it can fill the case fields and also be compared directly with
// a recorded value. It means that nothing was set, which differs from an empty text.
const std::optional<std::string> kNone;

// Errors count per element and per rule, not per attribute. A first element without version and
// with an unknown attribute gives two errors, the version first; of three L elements, the one with
// alias and referenzId is accepted and the other two give one error each. An alias is refused on
// the first element. The default kind is taken when there is also a root level or root name: for
// the same payload DefaultArtOnly gives R and DefaultArtAndRootName gives Kamso.
INSTANTIATE_TEST_SUITE_P(
    Payloads, ReaderControlTest,
    ::testing::Values(
        ControlCase{"ArtAndVersionGiven",
                    Config::MetaModel,
                    "<R art=\"Kamso\" version=\"2026\"><L>1</L></R>",
                    "Kamso",
                    "2026",
                    kNone,
                    {}},
        ControlCase{"VersionMissing", Config::PluginFrame, "<R><L>1</L></R>", "R", kNone, kNone, {kVersionNotSet}},
        ControlCase{
            "VersionEmptyIsStillSet", Config::PluginFrame, "<R version=\"\"/>", "R", "", kNone, {kVersionNotSet}},
        ControlCase{"ArtDefaultsToTheModelsKind", Config::MetaModel, "<R version=\"1\"/>", "Kamso", "1", kNone, {}},
        ControlCase{
            "DefaultArtNeedsARootLevelOrRootName", Config::DefaultArtOnly, "<R version=\"1\"/>", "R", "1", kNone, {}},
        ControlCase{
            "DefaultArtWithARootName", Config::DefaultArtAndRootName, "<R version=\"1\"/>", "Kamso", "1", kNone, {}},
        ControlCase{"SchemaInstanceAttributesAndNamespacesOnTheFirstElement",
                    Config::PluginFrame,
                    "<R xmlns=\"urn:a\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                    "xsi:schemaLocation=\"urn:a a.xsd\" version=\"1\"/>",
                    "R",
                    "1",
                    kNone,
                    {}},
        ControlCase{"SchemaInstanceAttributesOnALaterElement",
                    Config::PluginFrame,
                    "<R version=\"1\"><L xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                    "xsi:schemaLocation=\"urn:a a.xsd\">1</L></R>",
                    "R",
                    "1",
                    kNone,
                    {kInvalidAttributes}},
        ControlCase{"UnknownAttributeOnTheFirstElement",
                    Config::PluginFrame,
                    "<R version=\"1\" alias=\"a\"/>",
                    "R",
                    "1",
                    kNone,
                    {kInvalidAttributes}},
        ControlCase{"EveryRuleTheFirstElementBreaks",
                    Config::PluginFrame,
                    "<R extra=\"x\"/>",
                    "R",
                    kNone,
                    kNone,
                    {kVersionNotSet, kInvalidAttributes}},
        ControlCase{"OneErrorPerOffendingElement",
                    Config::PluginFrame,
                    "<R version=\"1\"><L alias=\"a\" referenzId=\"r\">1</L><L a=\"1\">2</L><L b=\"2\">3</L></R>",
                    "R",
                    "1",
                    kNone,
                    {kInvalidAttributes, kInvalidAttributes}},
        ControlCase{"RabeAttributesAcceptedWhenNotRead",
                    Config::PluginFrame,
                    "<R version=\"1\" rabeId=\"r1\" verifikationsId=\"v1\"><L referenzId=\"x\">1</L></R>",
                    "R",
                    "1",
                    kNone,
                    {}},
        ControlCase{
            "AttachmentsVersion", Config::Wrapped, "<R version=\"1\"/><Anhaenge version=\"2\"/>", "R", "1", "2", {}},
        ControlCase{"AttachmentsWithoutVersion",
                    Config::Wrapped,
                    "<R version=\"1\"/><Anhaenge><X>1</X></Anhaenge>",
                    "R",
                    "1",
                    kNone,
                    {kAnhaengeVersionNotSet}},
        ControlCase{"AttachmentsWithAFurtherAttribute",
                    Config::Wrapped,
                    "<R version=\"1\"/><Anhaenge version=\"2\" alias=\"a\"/>",
                    "R",
                    "1",
                    kNone,
                    {kInvalidAttributes}},
        ControlCase{"FirstElementNamedAnhaenge",
                    Config::PluginFrame,
                    "<Anhaenge version=\"3\"><X>1</X></Anhaenge>",
                    "Anhaenge",
                    "3",
                    "3",
                    {}},
        ControlCase{"AttachmentsOfTheFirstElementWhenItIsNoLevel",
                    Config::NoRootLevel,
                    "<Anhaenge version=\"3\"><X>1</X></Anhaenge>",
                    "Anhaenge",
                    "3",
                    kNone,
                    {}}),
    [](const ::testing::TestParamInfo<ControlCase>& test) { return nameOf(test.param.name); });

// The control cases compare codes alone, so this is where the message texts are pinned. It also
// ties the constants above to the definitions they stand for.
TEST(ReadErrorDefinitionTest, CodesAreTheNamesLowerFirstWithTheirMessages) {
  EXPECT_EQ(toReadError(readerrors::VersionNotSet),
            ReadError(kVersionNotSet, "The version information for the model is not set."));
  EXPECT_EQ(toReadError(readerrors::AnhaengeVersionNotSet),
            ReadError(kAnhaengeVersionNotSet, "The version for the root group 'Anhaenge' is not set."));
  EXPECT_EQ(toReadError(readerrors::InvalidAttributesPresent),
            ReadError(kInvalidAttributes, "There are XML elements with additional invalid attributes."));
}

TEST(ReaderControlTest, ErrorsAreAppendedToWhatTheCallerHolds) {
  ReadSinks read;
  // An entry from before the read. The expected list has it first, so the reader may neither clear
  // the caller's vector nor insert ahead of what it holds.
  read.errors.emplace_back("frueher", "schon da");
  read.read(Config::PluginFrame, "<R/>");
  EXPECT_THAT(read.errorCodes(), ElementsAre("frueher", kVersionNotSet));
}

// ---------------------------------------------------------------------------
// Alias values and RABE data.

struct SideDataCase {
  const char* name;
  Config config;
  std::string payload;
  // In the same text form as the data values, path with indices and then the alias, so a wrong
  // repetition number shows here too.
  std::vector<std::string> aliasValues;
  // The recorded calls in their order, each with its name and argument. The identifiers of the
  // first element come before the references of the leaves.
  std::vector<std::string> rabeCalls;
};

void PrintTo(const SideDataCase& c, std::ostream* out) { *out << c.name; }

class ReaderSideDataTest : public ::testing::TestWithParam<SideDataCase> {};

// Besides the two side channels this demands an empty error list. RABE attributes are therefore
// accepted even with a config that does not read them: they are dropped without a report.
TEST_P(ReaderSideDataTest, PassesAliasAndRabeAttributesOfLeaves) {
  ReadSinks read;
  read.read(GetParam().config, GetParam().payload);
  EXPECT_THAT(read.aliasDaten.values, ElementsAreArray(GetParam().aliasValues));
  EXPECT_THAT(read.rabeDaten.calls, ElementsAreArray(GetParam().rabeCalls));
  EXPECT_THAT(read.errors, IsEmpty());
}

// Used by two cases that differ in the config alone, so the difference in calls comes from
// RabeReading. It holds a leaf with a reference, a leaf with an empty one and a group with one;
// the first of these three is the one expected to be passed on.
const std::string kRabePayload =
    "<R version=\"1\" rabeId=\"R-1\" verifikationsId=\"V-1\"><L referenzId=\"ref-1\">1</L><M referenzId=\"\">2</M>"
    "<G referenzId=\"g\"><N>3</N></G></R>";

// A leaf's empty alias is treated like no alias, and an alias on a group is ignored because G has
// a child and gives no value. For the RABE identifiers of the first element the same holds one by
// one: an empty rabeId is left out while verifikationsId V still arrives.
INSTANTIATE_TEST_SUITE_P(
    Payloads, ReaderSideDataTest,
    ::testing::Values(
        SideDataCase{"AliasOfLeavesOnly",
                     Config::PluginFrame,
                     "<R version=\"1\"><L alias=\"Kennzahl\">1</L><M alias=\"\">2</M><G alias=\"g\"><N>3</N></G></R>",
                     {"/R/L[1,1]=Kennzahl"},
                     {}},
        SideDataCase{"RabeIdentifiersRead",
                     Config::RabeReading,
                     kRabePayload,
                     {},
                     {"rabeId=R-1", "verifikationsId=V-1", "referenzId /R/L[1,1]=ref-1"}},
        SideDataCase{"RabeIdentifiersDropped", Config::PluginFrame, kRabePayload, {}, {}},
        SideDataCase{"EmptyRabeIdentifiersNotPassed",
                     Config::RabeReading,
                     "<R version=\"1\" rabeId=\"\" verifikationsId=\"V\"/>",
                     {},
                     {"verifikationsId=V"}}),
    [](const ::testing::TestParamInfo<SideDataCase>& test) { return nameOf(test.param.name); });

// The payload carries an alias, a rabeId and a referenzId, and the config reads RABE data, so each
// of these would reach a missing sink if the reader did not test for null first. The value itself
// must still be recorded.
TEST(ReaderSideDataTest, AliasAndRabeSinksMayBeMissing) {
  testing::RecordingDaten daten;
  vimo::testsupport::ControlInfo control;
  testing::RecordingLogger logger;
  std::vector<ReadError> errors;
  ReaderSinks sinks{&control, &daten, nullptr, nullptr, nullptr};
  testing::makeReader(Config::RabeReading)
      ->read("<R version=\"1\" rabeId=\"R-1\"><L alias=\"a\" referenzId=\"r\">1</L></R>", &sinks, &logger, &errors);
  EXPECT_THAT(daten.values, ElementsAre("/R/L[1,1]=1"));
}

// ---------------------------------------------------------------------------
// Failures.

TEST(ReaderFailureTest, AnEmptyTextIsRefusedBeforeAnySinkIsCalled) {
  ReadSinks read;
  try {
    read.read(Config::PluginFrame, "");
    FAIL() << "no exception";
  } catch (const XMLException&) {
    // This handler stands before the one for std::runtime_error, so a refusal thrown as an
    // XMLException ends here. Callers can tell an empty text from a failed parse by the
    // exception's type.
    FAIL() << "an XMLException";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Die uebergebenen Nutzdaten duerfen nicht leer sein");
  }
  // Neither control information nor data may have arrived, which shows that the length is tested
  // before parsing starts.
  EXPECT_EQ(read.control.art, kNone);
  EXPECT_THAT(read.daten.values, IsEmpty());
}

TEST(ReaderFailureTest, AWellFormednessErrorKeepsWhatWasReadAndIsLogged) {
  // The error level has to be enabled, otherwise the single log line checked below would not be
  // expected.
  ReadSinks read({"error"});
  try {
    // N is still open when R is closed. L and M have ended by then, so both values are already
    // with the sink when the parser stops.
    read.read(Config::PluginFrame, "<R version=\"1\"><L>1</L><M>2</M><N></R>");
    FAIL() << "no exception";
  } catch (const XMLException& e) {
    EXPECT_THAT(e.what(), StartsWith(kParseFailure));
    // The parser's own text has to follow the prefix. Its wording belongs to Xerces, so the test
    // asks just for something longer than the prefix.
    EXPECT_GT(std::string(e.what()).size(), std::string(kParseFailure).size());
    EXPECT_EQ(e.getMessage(), e.what());
    EXPECT_EQ(e.getAnwendung(), "");
    EXPECT_EQ(e.getAppVersion(), "");
    EXPECT_EQ(e.getDatenart(), "");
    // Guards the access to lines[0]. A fatal failure here also leaves the test before the check of
    // the recorded values at its end.
    ASSERT_EQ(read.logger.lines.size(), 1u);
    EXPECT_EQ(read.logger.lines[0].first, "error");
    // The log line holds the parser's message without the prefix; prefix and line together give
    // the exception's text.
    EXPECT_EQ(kParseFailure + read.logger.lines[0].second, e.what());
  }
  // Values delivered before the error are not taken back. A caller that catches the exception must
  // expect its sink to hold part of the data.
  EXPECT_THAT(read.daten.values, ElementsAre("/R/L[1,1]=1", "/R/M[1,1]=2"));
}

struct SinkFailureCase {
  const char* name;
  // Called from inside addWert and expected to throw. A function that returned normally would let
  // the read succeed, and the case would fail at "no exception".
  std::function<void()> failure;
  std::string message;  // after the prefix
};

void PrintTo(const SinkFailureCase& c, std::ostream* out) { *out << c.name; }

class ReaderSinkFailureTest : public ::testing::TestWithParam<SinkFailureCase> {};

// A sink's exception ends the read as a failed parse, never as a success.
TEST_P(ReaderSinkFailureTest, FailsTheReadWithAnXMLException) {
  ReadSinks read({"info"});
  int calls = 0;
  // The hook throws on the second call: L passes, M fails and N is never reached. After the read L
  // alone is recorded, so the hook runs before the recorder stores the value.
  read.daten.onAddWert = [&] {
    if (++calls == 2) {
      GetParam().failure();
    }
  };
  try {
    read.read(Config::PluginFrame, "<R version=\"1\"><L>1</L><M>2</M><N>3</N></R>");
    FAIL() << "no exception";
  } catch (const XMLException& e) {
    // A parser exception's message is carried over, but the text of any other exception is not:
    // "kaputt" does not appear, and a fixed text takes its place.
    EXPECT_EQ(std::string(e.what()), kParseFailure + GetParam().message);
  }
  // M has a log line but no value, since the line for a leaf is written before the sink is called.
  // This is why one recorded value goes with two lines.
  EXPECT_THAT(read.daten.values, ElementsAre("/R/L[1,1]=1"));
  // No read trace after a failed parse: only the two per-leaf lines.
  EXPECT_EQ(read.logger.lines.size(), 2u);
}

// The exceptions are thrown as a sink might throw them, with no location. An empty message would
// leave the prefix standing alone, so the reader puts kNoMessage in its place.
INSTANTIATE_TEST_SUITE_P(
    Failures, ReaderSinkFailureTest,
    ::testing::Values(
        SinkFailureCase{"RuntimeError", [] { throw std::runtime_error("kaputt"); }, "Unexpected Exception\n"},
        SinkFailureCase{"ParserExceptionWithoutMessage",
                        [] { throw xercesc::SAXParseException(u"", nullptr, nullptr, 0, 0); }, QXMLReader::kNoMessage},
        SinkFailureCase{"ParserExceptionWithMessage",
                        [] { throw xercesc::SAXParseException(u"Abbruch", nullptr, nullptr, 0, 0); }, "Abbruch"}),
    [](const ::testing::TestParamInfo<SinkFailureCase>& test) { return nameOf(test.param.name); });

// ---------------------------------------------------------------------------
// The read trace.

TEST(ReaderTraceTest, InfoLoggingShowsEveryLeafAndTheResult) {
  ReadSinks read({"info"});
  read.read(Config::PluginFrame, "<R art=\"Kamso\" version=\"2026\"><G><L>1</L></G><G><L>2</L></G></R>");
  std::vector<std::string> lines;
  for (const auto& [level, text] : read.logger.lines) {
    EXPECT_EQ(level, "info");
    lines.push_back(text);
  }
  // The two kinds of line write the same identifier differently: indices [1,2,1] of /R/G/L become
  // R[1], G[2] and L[1] in the result line. The empty brackets in front are the place of an
  // identifier's usb number. The leaves' values appear in none of the lines. Kind and version are
  // joined by an underscore in the heading and by a hyphen in the description.
  EXPECT_THAT(lines, ElementsAre("Fuege Element '/R/G/L' mit Indices [1,1,1] und Wert hinzu.",
                                 "Fuege Element '/R/G/L' mit Indices [1,2,1] und Wert hinzu.",
                                 "Ergebnis des qXML-Readers (Kamso_2026): <Testfall aktiv=\"ja\" nr=\"0\" "
                                 "beschreibung=\"Datenartversion laut qXML-Reader: Kamso-2026\" "
                                 "methodName=\"checkAll\"><Daten><Feld name=\"/[]/R[1]/G[1]/L[1]\"/>"
                                 "<Feld name=\"/[]/R[1]/G[2]/L[1]\"/></Daten><Ergebnis></Ergebnis></Testfall>"));
}

struct TraceCase {
  const char* name;
  testing::TestIdentifier identifier;
  std::string text;
};

void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.name; }

class ReaderTraceFormTest : public ::testing::TestWithParam<TraceCase> {};

// The trace names every entry the data sink holds, also those of other
// readers, whose identifiers may not match their paths.
TEST_P(ReaderTraceFormTest, NamesEachEntryByPathAndIndices) {
  ReadSinks read({"info"});
  // Put into the sink before the read, as an earlier reader would have left it. The trace walks
  // the whole sink and not just this read's values, so this entry comes first.
  read.daten.addWert(&GetParam().identifier, "x");
  read.read(Config::PluginFrame, "<R version=\"1\"/>");
  // R has no child and is therefore a leaf itself, which gives the second entry R[1]. The pattern
  // runs from the opening to the closing of the data part, so no further entry may stand between.
  EXPECT_THAT(read.logger.lines.back().second,
              HasSubstr("<Daten><Feld name=\"" + GetParam().text + "\"/><Feld name=\"/[]/R[1]\"/></Daten>"));
}

// Equal counts are paired one to one. With fewer indices than path segments the first goes to the
// first segment and the last, if there are two, to the last: {1, 5} on /A/B/C/D gives A[1], B[],
// C[], D[5], and a single 7 on /A/B/C marks A alone. Indices beyond the last segment follow
// without a name, so {1, 2, 3} on /A gives A[1], then [2] and [3].
INSTANTIATE_TEST_SUITE_P(
    Identifiers, ReaderTraceFormTest,
    ::testing::Values(TraceCase{"OneIndexPerLevel", {"/A/B/C", {1, 2, 3}}, "/[]/A[1]/B[2]/C[3]"},
                      TraceCase{"WithUsb", {"/A/B", {1, 2}, 4}, "/[4]/A[1]/B[2]"},
                      TraceCase{"FirstAndLastIndexOnly", {"/A/B/C/D", {1, 5}}, "/[]/A[1]/B[]/C[]/D[5]"},
                      TraceCase{"TooFewIndices", {"/A/B/C", {7}}, "/[]/A[7]/B[]/C[]"},
                      TraceCase{"TooFewSegments", {"/A", {1, 2, 3}}, "/[]/A[1]/[2]/[3]"},
                      TraceCase{"MoreIndicesThanSegments", {"/A/B/C", {1, 2, 3, 4}}, "/[]/A[1]/B[2]/C[3]/[4]"},
                      TraceCase{"EmptyName", {"", {}, 7}, "/[7]"}),
    [](const ::testing::TestParamInfo<TraceCase>& test) { return nameOf(test.param.name); });

TEST(ReaderTraceTest, AFailureWhileBuildingTheTraceIsNamedInItsPlace) {
  ReadSinks read({"info"});
  // The trace needs an iterator over the sink, so this makes its construction fail after the parse
  // is done. The read must still return normally: a failed log text is no failed read.
  read.daten.onCreateIterator = [] { throw std::runtime_error("kein Iterator"); };
  read.read(Config::PluginFrame, "<R version=\"1\"/>");
  // The heading is kept and the exception's text stands where the test case would be. R_1 comes
  // from the element name, since the payload gives no kind of its own.
  EXPECT_EQ(read.logger.lines.back().second,
            "Ergebnis des qXML-Readers (R_1): Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: "
            "kein Iterator");
}

// ---------------------------------------------------------------------------
// One reader, several threads.

TEST(ReaderConcurrencyTest, OneReaderServesReadsOnSeveralThreadsAtOnce) {
  const auto reader = testing::makeReader(Config::PluginFrame);
  const std::string payload = vimo::testsupport::makePayload(500);
  constexpr std::size_t kThreads = 4;
  // Sized before the threads start, so the vector never moves its elements while threads hold
  // pointers to them, and each thread writes to an element of its own.
  std::vector<testing::RecordingDaten> daten(kThreads);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the thread runs. The rest
    // is captured by reference and has to outlive the threads, which the joins below ensure.
    threads.emplace_back([&, t] {
      vimo::testsupport::ControlInfo control;
      vimo::testsupport::SilentLogger logger;
      std::vector<ReadError> errors;
      // The reader and the payload are shared, but sinks, logger and error list belong to one
      // thread each. The test asks for concurrent reads and not for sinks that can be shared.
      ReaderSinks sinks{&control, &daten[t], nullptr, nullptr, nullptr};
      reader->read(payload, &sinks, &logger, &errors);
    });
  }
  // The joins come before the results are compared, so no thread is still writing to daten.
  // Destroying a thread that was not joined would end the whole program.
  for (std::thread& thread : threads) {
    thread.join();
  }
  ReadSinks alone;
  // A read on one thread gives the expected values, so the test needs no list of 500 entries.
  alone.read(Config::PluginFrame, payload);
  for (const testing::RecordingDaten& one : daten) {
    EXPECT_EQ(one.values, alone.daten.values);
  }
}

// A session reads each text as a read of its own would, in place, also
// after a read that failed: the parser it keeps starts afresh at every text.
TEST(ReaderSessionTest, ReadsEachTextAsItsOwnReadAndGoesOnAfterAFailure) {
  for (const Config config : {Config::PluginFrame, Config::Wrapped, Config::NoRootLevel}) {
    const std::unique_ptr<QXMLReader> reader = testing::makeReader(config);
    const std::unique_ptr<IXMLReadSession> session = reader->newSession();
    // The texts lie next to each other in one buffer, as blocks of a request
    // do: each read must stop at its own end.
    const std::string first = "<R art=\"A\" version=\"1\"><G><L>1</L></G><G><L>2</L></G></R>";
    // Breaks off with N open and after one delivered value, so the session is left in the middle
    // of a document when the next text arrives.
    const std::string broken = "<R version=\"1\"><L>3</L><N></R>";
    // Has another root name and version, an alias and no art attribute. A kind, a level or a count
    // left over from the earlier texts would show in the comparison.
    const std::string second = "<S version=\"2\"><L>4</L><M alias=\"m\">5</M></S>";
    const std::string buffer = first + broken + second;
    const std::vector<std::string> texts = {first, broken, second};
    std::size_t at = 0;
    for (const std::string& text : texts) {
      ReadSinks own({"error"});
      ReadSinks inSession({"error"});
      // Absent means that the read went through. Comparing the two optionals therefore also
      // catches a session that succeeds where the reader fails, or the reverse.
      std::optional<std::string> ownFailure;
      std::optional<std::string> sessionFailure;
      try {
        own.read(config, text);
      } catch (const XMLException& e) {
        ownFailure = e.what();
      }
      try {
        ReaderSinks sinks = inSession.sinks();
        // The text is given by address and length and no terminator follows it. For the first two
        // texts the next one starts right behind, and reading on would change the result.
        session->read(buffer.data() + at, text.size(), &sinks, &inSession.logger, &inSession.errors);
      } catch (const XMLException& e) {
        sessionFailure = e.what();
      }
      // Stands after both try blocks, so it also runs when a text has failed. Otherwise the third
      // read would start at the broken text again.
      at += text.size();
      EXPECT_EQ(sessionFailure, ownFailure) << text;
      EXPECT_EQ(inSession.daten.values, own.daten.values) << text;
      EXPECT_EQ(inSession.aliasDaten.values, own.aliasDaten.values) << text;
      EXPECT_EQ(inSession.control.art, own.control.art) << text;
      EXPECT_EQ(inSession.control.version, own.control.version) << text;
      EXPECT_EQ(inSession.logger.lines, own.logger.lines) << text;
      EXPECT_EQ(inSession.errors, own.errors) << text;
    }
  }
}

TEST(ReaderSessionTest, AnEmptyTextIsRefusedAsByTheReader) {
  const std::unique_ptr<QXMLReader> reader = testing::makeReader(Config::PluginFrame);
  ReadSinks read;
  ReaderSinks sinks = read.sinks();
  // The address is valid and text stands there; the length 0 alone has to bring the refusal.
  const char* text = "<R/>";
  EXPECT_THROW(reader->newSession()->read(text, 0, &sinks, &read.logger, &read.errors), std::runtime_error);
  EXPECT_THAT(read.daten.values, IsEmpty());
}

}  // namespace
}  // namespace kelbonrules_54_0
