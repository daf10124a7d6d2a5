// RABE data of a block: admitted by pipeline, test marker and data kind;
// RabeId, VerifikationsId and ReferenzIds by their forms and places.
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/checks/CheckRabeDaten.hpp"
#include "tests/comp/vimozym2/checks/BlockStepTesting.hpp"
#include "tests/support/FakeMetaModel.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::HostLogger;
using kelbonrules_54_0::testing::FakeMetaModel;
using kelbonrules_54_0::testing::FakeModelSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace vimo::util;

// 4 * 26 + 9 * 12 + 4 * 1 = 216, and 216 % 35 = 6: the check character "6".
const std::string kRabeId = "rc001" + std::string(26, '0') + "6";
// Both constants are well-formed version 4 UUIDs: the third group starts with 4 and the fourth
// with 8 or 9. The faulty rows below change one digit of kUuidA, "-3e7b-" for the version and
// "-cc21-" for the variant, so that a single rule fails at a time.
const std::string kUuidA = "3f2b8c1e-9d4a-4e7b-8c21-5a6f0d9e1b47";
const std::string kUuidB = "0c9d2e4f-1a2b-4c3d-9e8f-7a6b5c4d3e2f";
// The expected texts name the block by its ticket, so this must agree with the ticket of the block
// that the base fixture supplies.
const std::string kTicketText = "Nutzdatenblock \"T-1\"";
const std::string kNotForThisPipeline =
    "Fuer diese Kombination von Datenart und Testmerker duerfen keine RABE-bezogenen Angaben gemacht werden";

// The same map serves two levels. On /A/B/Gesperrt it bars a single field, while on /S it bars the
// fields of the whole section, as the rows FieldWithoutReferences and SectionWithoutReferences
// show.
const std::map<std::string, std::string> kNoReferences = {{kKeineRabeFelderAnnotation, ""}};

// Section /A admits ReferenzIds except on /A/B/Gesperrt; section /S admits
// none.
FakeModelSettings rabeSettings(bool rabeDataKind) {
  // When rabeDataKind is false the settings keep their defaults, and the step then refuses the
  // block's RABE data because of its data kind.
  FakeModelSettings settings;
  if (rabeDataKind) {
    settings.annotations = {{"RABE_DV", ""}};
  }
  return settings;
}

// Has to run before the step does, since paths left out here are unknown to the model:
// /Fremd/B/Feld and /A/B/Unbekannt rely on that to provoke the two lookup failures. The admission
// tests skip it because they arrange no references.
void describeSections(FakeMetaModel& model) {
  model.fields({"/A/B/Frei", "/A/B/Auch", "/A/B/Gesperrt", "/S/B/Feld"})
      .property("/A/B/Gesperrt", "Annotation", kNoReferences)
      .property("/S", "Annotation", kNoReferences);
}

// One ReferenzId on one occurrence of a field. The defaults store the value "1" at the first
// occurrence, so a row spells out value and index only where they matter.
struct Reference {
  std::string path;
  std::string referenzId;
  // Stored as the field's value unless empty.
  std::string value = "1";
  // Replaces the index of the last path step; the indices of the steps above it keep their first
  // occurrence.
  int lastIndex = 1;
};

// The three inputs go to arrange(), while code and line state the whole visible outcome: the
// return value and the one log line, if there is one.
struct RabeCase {
  std::string name;
  std::string rabeId;
  std::string verifikationsId;
  std::vector<Reference> references;
  int code;
  // No line when the text is empty.
  HostLogger::Line line;
};

void PrintTo(const RabeCase& c, std::ostream* out) { *out << c.name; }

class RabeBlockTest : public testing::BlockStepTest {
 protected:
  // Fills the block before the step runs. References are set in list order, and each one gets its
  // ReferenzId and, unless its value is empty, a matching field value.
  void arrange(const std::string& rabeId, const std::string& verifikationsId,
               const std::vector<Reference>& references) {
    ZYMRabeDaten& rabe = block_.getRabeDaten();
    rabe.setRabeId(rabeId);
    rabe.setVerifikationsId(verifikationsId);
    for (const Reference& reference : references) {
      // Only the last index is changed, so {"/A/B/Frei", kUuidB, "2", 2} lands on
      // /A[1]/B[1]/Frei[2]. The call to back() needs at least one index, so a path must have at
      // least one step.
      std::vector<int> indices = testing::firstOccurrence(reference.path).getIndices();
      indices.back() = reference.lastIndex;
      const ZYMIdentifier identifier(reference.path, indices);
      rabe.setReferenzId(&identifier, reference.referenzId);
      // Skipping the value leaves a field that has a ReferenzId but no content, the state the row
      // ReferenceWithoutValue needs.
      if (!reference.value.empty()) {
        block_.addWert(&identifier, reference.value);
      }
    }
  }

  // A line with empty text stands for an empty log. Otherwise the given line must be the only one,
  // compared by level and text, so a step that went on after its first fault and logged again
  // would fail here. Check messages are excluded in both cases.
  void expectOnly(const HostLogger::Line& line) {
    if (line.text.empty()) {
      EXPECT_THAT(lines(), IsEmpty());
    } else {
      EXPECT_THAT(lines(), ElementsAre(line));
    }
    EXPECT_THAT(scene_.sink.checkMessages, IsEmpty());
  }
};

// The model carries the RABE annotation for all rows, so they differ in block data alone. The
// sections are described in the test body, before the step is built.
class CheckRabeDatenContent : public RabeBlockTest, public ::testing::WithParamInterface<RabeCase> {
 protected:
  FakeMetaModel model_{rabeSettings(true)};
};

// The row FieldWithoutReferences shows the order within the references: the first one, on
// /A/B/Frei, is in order, and the second, on /A/B/Gesperrt, decides the result.
TEST_P(CheckRabeDatenContent, StopsAtTheFirstFault) {
  describeSections(model_);
  arrange(GetParam().rabeId, GetParam().verifikationsId, GetParam().references);
  // RABE data is allowed and the test marker is not checked, so admission succeeds and the outcome
  // depends on the ids and references.
  CheckRabeDaten step(model_, true, false, "");
  EXPECT_EQ(run(step), GetParam().code);
  expectOnly(GetParam().line);
}

// Builds a text of the wanted length from admitted characters, so that nothing but its length can
// be refused. It runs from '!' (33) to '~' (126), which are 94 characters, and then starts again:
// index 93 gives '~' and index 94 gives '!'. Blank and delete lie just outside this range and have
// rows of their own.
std::string printable(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    text += static_cast<char>('!' + i % ('~' - '!' + 1));
  }
  return text;
}

// Faults in the block's data are logged at detail level behind this prefix. Failed model lookups,
// by contrast, are logged as errors without it, which is why the last three rows write their line
// out in full.
HostLogger::Line detail(const std::string& text) { return {kLogDetail, "RabeDaten: " + text}; }

// VerifikationsId is tested at its maximum length and one character beyond. The umlaut row uses
// the two UTF-8 bytes C3 A4, both outside the printable ASCII range. "9" + kUuidA.substr(1) swaps
// the first digit 3 for 9, which gives a third distinct UUID with version and variant intact.
// Upper case is admitted in a ReferenzId, but two ids that differ only in case count as the same.
// A path of one step, "/A", fails before any field can be looked up.
INSTANTIATE_TEST_SUITE_P(
    Data, CheckRabeDatenContent,
    ::testing::Values(
        RabeCase{"NothingAtAll", "", "", {}, 0, {}}, RabeCase{"RabeIdAlone", kRabeId, "", {}, 0, {}},
        RabeCase{"NoRabeId",
                 "",
                 "V-1",
                 {},
                 VIMO_IO_READER_KEINE_RABEID,
                 detail(kTicketText + " enthaelt RABE-bezogene Angaben, aber keine RabeId")},
        RabeCase{"RabeIdWithWrongCheckCharacter",
                 "rc001" + std::string(26, '0') + "7",
                 "",
                 {},
                 VIMO_IO_READER_RABEID_UNGUELTIG,
                 detail("Ungueltig formatierte RabeId in " + kTicketText)},
        RabeCase{"LongestVerifikationsId", kRabeId, printable(kMaxVerifikationsIdLength), {}, 0, {}},
        RabeCase{"VerifikationsIdTooLong",
                 kRabeId,
                 printable(kMaxVerifikationsIdLength + 1),
                 {},
                 VIMO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG,
                 detail("VerifikationsId in " + kTicketText + " enthaelt zu viele Zeichen")},
        RabeCase{"VerifikationsIdWithBlank",
                 kRabeId,
                 "V 1",
                 {},
                 VIMO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG,
                 detail("VerifikationsId in " + kTicketText + " enthaelt unerlaubte Zeichen")},
        RabeCase{"VerifikationsIdWithUmlaut",
                 kRabeId,
                 "V\xC3\xA4",
                 {},
                 VIMO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG,
                 detail("VerifikationsId in " + kTicketText + " enthaelt unerlaubte Zeichen")},
        RabeCase{"VerifikationsIdWithDelete",
                 kRabeId,
                 "V\x7F",
                 {},
                 VIMO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG,
                 detail("VerifikationsId in " + kTicketText + " enthaelt unerlaubte Zeichen")},
        RabeCase{"ReferencesInOneSection",
                 kRabeId,
                 "V-1",
                 {{"/A/B/Frei", kUuidA}, {"/A/B/Frei", kUuidB, "2", 2}, {"/A/B/Auch", "9" + kUuidA.substr(1)}},
                 0,
                 {}},
        RabeCase{"UpperCaseReference", kRabeId, "", {{"/A/B/Frei", "3F2B8C1E-9D4A-4E7B-8C21-5A6F0D9E1B47"}}, 0, {}},
        RabeCase{"SameReferenceInOtherCase",
                 kRabeId,
                 "",
                 {{"/A/B/Frei", kUuidA}, {"/A/B/Auch", "3F2B8C1E-9D4A-4E7B-8C21-5A6F0D9E1B47"}},
                 VIMO_IO_READER_RABE_REFERENZIDS_NICHT_EINDEUTIG,
                 detail("Der " + kTicketText + " enthaelt mehrfach vorkommende ReferenzIDs")},
        RabeCase{"ReferenceOfVersion3",
                 kRabeId,
                 "",
                 {{"/A/B/Frei", "3f2b8c1e-9d4a-3e7b-8c21-5a6f0d9e1b47"}},
                 VIMO_IO_READER_RABE_REFERENZID_UNGUELTIG,
                 detail(kTicketText + ", ReferenzID von Feld \"/A[1]/B[1]/Frei[1]\" ist nicht im UUID-Format: "
                                      "Falsche UUID-Version")},
        RabeCase{"ReferenceWithVariantC",
                 kRabeId,
                 "",
                 {{"/A/B/Frei", "3f2b8c1e-9d4a-4e7b-cc21-5a6f0d9e1b47"}},
                 VIMO_IO_READER_RABE_REFERENZID_UNGUELTIG,
                 detail(kTicketText + ", ReferenzID von Feld \"/A[1]/B[1]/Frei[1]\" ist nicht im UUID-Format: "
                                      "Falsche Variant-Bits")},
        RabeCase{"ReferenceWithoutValue",
                 kRabeId,
                 "",
                 {{"/A/B/Frei", kUuidA, ""}},
                 VIMO_IO_READER_RABE_REFERENZID_UNGUELTIG,
                 detail(kTicketText + ", fuer das Feld \"/A[1]/B[1]/Frei[1]\" wurde eine ReferenzId aber kein Wert "
                                      "angegeben.")},
        RabeCase{"SectionWithoutReferences",
                 kRabeId,
                 "",
                 {{"/S/B/Feld", kUuidA}},
                 VIMO_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT,
                 detail("Fuer das Feld \"/S/B/Feld\" darf keine ReferenzId angegeben werden.")},
        RabeCase{"FieldWithoutReferences",
                 kRabeId,
                 "",
                 {{"/A/B/Frei", kUuidA}, {"/A/B/Gesperrt", kUuidB}},
                 VIMO_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT,
                 detail("Fuer das Feld \"/A/B/Gesperrt\" darf keine ReferenzId angegeben werden.")},
        RabeCase{"UnknownSection",
                 kRabeId,
                 "",
                 {{"/Fremd/B/Feld", kUuidA}},
                 VIMO_GLOBAL_INTERNER_FEHLER,
                 {kLogError, "Kann nicht auf Metacontainer zugreifen"}},
        RabeCase{"UnknownField",
                 kRabeId,
                 "",
                 {{"/A/B/Unbekannt", kUuidA}},
                 VIMO_GLOBAL_INTERNER_FEHLER,
                 {kLogError, "Kann nicht auf Metafeld zugreifen"}},
        RabeCase{"NoSection",
                 kRabeId,
                 "",
                 {{"/A", kUuidA}},
                 VIMO_GLOBAL_INTERNER_FEHLER,
                 {kLogError, "Name des Vordrucks konnte nicht bestimmt werden"}}),
    [](const auto& info) { return info.param.name; });

// allowed, checkTestMarker and testMarkers go to the step's constructor, whereas testmerker is the
// marker of the request and goes into the header parameters. rabeDataKind decides whether the
// model has the RABE annotation.
struct AdmissionCase {
  std::string name;
  bool allowed;
  bool checkTestMarker;
  std::string testMarkers;
  std::string testmerker;
  bool rabeDataKind;
  int code;
  HostLogger::Line line;
};

void PrintTo(const AdmissionCase& c, std::ostream* out) { *out << c.name; }

class CheckRabeDatenAdmission : public RabeBlockTest, public ::testing::WithParamInterface<AdmissionCase> {};

// The block holds a valid RabeId and no references, so a refusal can come only from admission. The
// RabeId must be there, because a block without RABE data passes before admission is considered.
TEST_P(CheckRabeDatenAdmission, DependsOnPipelineTestMarkerAndDataKind) {
  const AdmissionCase& c = GetParam();
  // Built per row rather than as a fixture member, because the data kind is fixed when the model
  // is constructed and differs between rows.
  FakeMetaModel model(rabeSettings(c.rabeDataKind));
  scene_.parameters().headerVersionInfo.testmerker = c.testmerker;
  arrange(kRabeId, "", {});
  CheckRabeDaten step(model, c.allowed, c.checkTestMarker, c.testMarkers);
  EXPECT_EQ(run(step), c.code);
  expectOnly(c.line);
}

// A list separated by '|'. The rows test its first and its second entry, so that a comparison with
// just one end of the list would be noticed.
constexpr const char* kTwoMarkers = "700000004|700000001";
// Copies kNotForThisPipeline during static initialization. Within one source file that runs from
// top to bottom, so the text must stay defined above this line.
const HostLogger::Line kRefused{kLogError, kNotForThisPipeline};

// When the marker is checked against a list, it must equal one of the entries: 700000001 passes,
// while 700000009 and an empty marker are refused. With an empty list, 700000009 passes but an
// empty marker is still refused. When the check is off, even 700000009 passes against the list of
// two.
INSTANTIATE_TEST_SUITE_P(
    Pipelines, CheckRabeDatenAdmission,
    ::testing::Values(
        AdmissionCase{"NotAllowed", false, false, "", "", true, VIMO_IO_READER_RABE_FEHLER, kRefused},
        AdmissionCase{"Allowed", true, false, "", "", true, 0, {}},
        AdmissionCase{"MarkerNotCheckedWhenNotAsked", true, false, kTwoMarkers, "700000009", true, 0, {}},
        AdmissionCase{"FirstMarker", true, true, kTwoMarkers, "700000004", true, 0, {}},
        AdmissionCase{"SecondMarker", true, true, kTwoMarkers, "700000001", true, 0, {}},
        AdmissionCase{"ThirdMarker", true, true, kTwoMarkers, "700000009", true, VIMO_IO_READER_RABE_FEHLER, kRefused},
        AdmissionCase{"EmptyMarker", true, true, kTwoMarkers, "", true, VIMO_IO_READER_RABE_FEHLER, kRefused},
        AdmissionCase{"AnyMarkerWithoutList", true, true, "", "700000009", true, 0, {}},
        AdmissionCase{"NoMarkerWithoutList", true, true, "", "", true, VIMO_IO_READER_RABE_FEHLER, kRefused},
        AdmissionCase{"DataKindWithoutRabe",
                      true,
                      false,
                      "",
                      "",
                      false,
                      VIMO_IO_READER_RABE_FEHLER,
                      {kLogError, "Fuer diese Datenart duerfen keine RABE-bezogenen Angaben gemacht werden"}}),
    [](const auto& info) { return info.param.name; });

using CheckRabeDatenEmpty = RabeBlockTest;

// The step is told that RABE data is not allowed and that markers are to be checked, and still has
// to return 0. This fixes the order: whether the block has RABE data at all is decided first,
// ahead of admission and of the data kind.
TEST_F(CheckRabeDatenEmpty, BlockWithoutRabeDataPassesBeforeAnythingIsAsked) {
  // A model that has no RABE annotation and would throw for every lookup.
  class SilentModel : public FakeMetaModel {
   public:
    // Records a test failure instead of throwing, so the report names the unwanted lookup
    // directly, whatever the step would do with an exception.
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
      ADD_FAILURE() << "the model was asked";
      return {};
    }
  } model;
  CheckRabeDaten step(model, false, true, kTwoMarkers);
  EXPECT_EQ(run(step), 0);
  expectOnly({});
}

// A VerifikationsId by itself already counts as RABE data. Admission is decided before the ids are
// examined: the result is VIMO_IO_READER_RABE_FEHLER, although the missing RabeId would give
// VIMO_IO_READER_KEINE_RABEID in an admitted pipeline.
TEST_F(CheckRabeDatenEmpty, VerifikationsIdAloneIsRefusedByThisLibrarysPipeline) {
  FakeMetaModel model(rabeSettings(true));
  arrange("", "V-1", {});
  CheckRabeDaten step(model, false, false, "");
  EXPECT_EQ(run(step), VIMO_IO_READER_RABE_FEHLER);
  expectOnly(kRefused);
}

// The fake model, counting the lookups by key and answering one of them
// with a value of another type when asked to.
class WatchedModel : public FakeMetaModel {
 public:
  explicit WatchedModel(std::string wrongTypeFor = "")
      : FakeMetaModel(rabeSettings(true)), wrongTypeFor_(std::move(wrongTypeFor)) {}

  // Counts before it answers, so a lookup with a wrongly typed answer is counted too. For the
  // chosen key the returned any holds a std::string, which the step has to recognise as unusable;
  // other keys go to the fake model unchanged.
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    ++lookups[key];
    if (key == wrongTypeFor_) {
      return std::string("kein Zeiger");
    }
    return FakeMetaModel::getWertParams(key, params);
  }

  // Mutable because the overridden lookup is const but still has to count.
  mutable std::map<std::string, int> lookups;

 private:
  std::string wrongTypeFor_;
};

using CheckRabeDatenLookups = RabeBlockTest;

// All three references lie in section /A, and two of them are occurrences of the same field
// /A/B/Frei. The counts therefore show that the section's answer is reused, while the field is
// looked up again for each reference, even for a repeated path.
TEST_F(CheckRabeDatenLookups, LooksASectionUpOnceAndEveryField) {
  WatchedModel model;
  describeSections(model);
  arrange(kRabeId, "", {{"/A/B/Frei", kUuidA}, {"/A/B/Frei", kUuidB, "2", 2}, {"/A/B/Auch", "9" + kUuidA.substr(1)}});
  CheckRabeDaten step(model, true, false, "");
  EXPECT_EQ(run(step), 0);
  // The index operator yields 0 for a key that was not asked for, so a skipped lookup fails as 0
  // against 1.
  EXPECT_EQ(model.lookups["MetaContainer"], 1);
  EXPECT_EQ(model.lookups["MetaFeld"], 3);
}

// The key is both the lookup that gets the wrong type and the name of the test, so it must also be
// valid as a test name.
struct WrongTypeCase {
  std::string key;
  std::string line;
};

void PrintTo(const WrongTypeCase& c, std::ostream* out) { *out << c.key; }

class CheckRabeDatenWrongType : public RabeBlockTest, public ::testing::WithParamInterface<WrongTypeCase> {};

// The reference is a good one on a known field, so the wrong type is the sole cause of failure.
// Code and text are the same as in the rows UnknownSection and UnknownField: a wrongly typed
// answer is reported like a missing one.
TEST_P(CheckRabeDatenWrongType, CountsAsNoAnswer) {
  WatchedModel model(GetParam().key);
  describeSections(model);
  arrange(kRabeId, "", {{"/A/B/Frei", kUuidA}});
  CheckRabeDaten step(model, true, false, "");
  EXPECT_EQ(run(step), VIMO_GLOBAL_INTERNER_FEHLER);
  expectOnly({kLogError, GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(Lookups, CheckRabeDatenWrongType,
                         ::testing::Values(WrongTypeCase{"MetaContainer", "Kann nicht auf Metacontainer zugreifen"},
                                           WrongTypeCase{"MetaFeld", "Kann nicht auf Metafeld zugreifen"}),
                         [](const auto& info) { return info.param.key; });

}  // namespace
}  // namespace vimo::zym2
