/*
 * Exercises the form-independent part of BaseFixation2: the complete fixate() run, the parts it
 * cannot do without, and the single exports for signature flag, test marker, operating mode, print
 * mode, version line, transmission time, field lists and debug variables. Results go to two
 * places: signature flag and operating mode into the global store, the other values into exports_.
 * RecordingFixation sits between the tests and the base class to show which fields are requested
 * and in what order. Log lines are part of the checked behaviour, because several fallbacks differ
 * just in what they report.
 */
#include "comp/vimozym2/print/fixations/BaseFixation2.hpp"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "host/print/PrintException.hpp"
#include "host/print/PrintVariableNames.hpp"
#include "tests/support/FixationTesting.hpp"

namespace vimo::print2::businesslogic {
namespace {

using vimo::zym2::kLogDetail;
using vimo::zym2::kLogError;
using vimo::zym2::kLogWarning;

// Records the field exports the base asks the host for, and answers them as
// the host would for fields that exist.
class RecordingFixation : public BaseFixation2 {
 public:
  // The arguments of one request without the state and export pointers. The defaulted comparison
  // lets a test compare whole call lists, which checks number, order and arguments at once.
  struct Call {
    std::string fieldId;
    std::string name;
    bool optional;
    std::string prefix;
    bool operator==(const Call&) const = default;
  };

  // Records first and then forwards to the base class, so the real export still takes place and
  // its result can be checked as well.
  bool exportDataField(FormatState* state, const std::string& fieldId, SimplyTypedMap* exports, const std::string& name,
                       bool optional, const std::string& prefix) override {
    calls.push_back({fieldId, name, optional, prefix});
    return BaseFixation2::exportDataField(state, fieldId, exports, name, optional, prefix);
  }

  std::vector<Call> calls;
};

class BaseFixation2Test : public vimo::print2::testing::FixationTest {
 protected:
  // Sets the flag and the sending mode together, so that the header does not contradict itself.
  void setSigned(bool signiert) {
    parameters_.headerVersionInfo.signedTransmission = signiert;
    parameters_.headerVersionInfo.versandart = signiert ? "signiert" : "unsigniert";
  }

  RecordingFixation fixation_;
};

// Runs everything in one pass and compares the full map, so an additional or lost variable fails
// the test.
TEST_F(BaseFixation2Test, FixateExportsTheFormIndependentVariables) {
  setSigned(true);
  parameters_.headerVersionInfo.testmerker = "700000004";
  parameters_.headerVersionInfo.hashcode = "abc123";
  parameters_.headerVersionInfo.transmissionTime = "20260115093000";
  parameters_.footerText = "Fusszeile";
  globals_->setStringVariable("vimo.betriebsmodus", "2");
  // The version text "43, 4, 4, 0" is expected as "43.4.4": commas become dots and the last part
  // is dropped. The plugin name loses its leading "check", so "checkKamso_2026" appears as
  // "Kamso_2026".
  globals_->setStringVariable("vimo.print.vimoPrintVersion", "43, 4, 4, 0");
  globals_->setStringVariable("vimo.print.PluginName", "checkKamso_2026");
  globals_->setStringVariable("vimo.print.PluginVersion", "43, 4, 4, 0");
  globals_->setIntVariable(getVIMOPRINT2_CONTEXT_PRINT_MODE(), kPrintModeLive);
  addField("/A/Feld1", "eins");
  configuration_.setStringVariable("feldvariablen.feldids", "/A/Feld1");
  configuration_.setStringVariable("prefix.feldvariablen", "export.feld.");

  fixation_.fixate(&state_, nullptr, &configuration_, &exports_);

  // These two values are looked up in the global store and are missing from the map below.
  EXPECT_EQ(global("export.steuerfall.istSigniert"), "ja");
  EXPECT_EQ(global("export.vimoprint.betriebsmodus"), "client");
  const SimplyTypedMap::Entries expected = {
      {"datensatz.testmerker", "700000004"},
      {"export.steuerfall.istTestfall", "ja"},
      {"export.meta.fusstext", "Fusszeile"},
      {"export.meta.programmversion", "gedruckt mit ViMo-Print 43.4.4/Kamso_2026 43.4.4"},
      {"export.hashcode", "abc123"},
      {"export.meta.datenuebermittlung.datum", "15.01.2026"},
      {"export.meta.datenuebermittlung.zeit", "09:30:00"},
      {"export.feld./A/Feld1", "eins"},
      {"export.druckmodus", "LIVE"},
      {"export.druckmodus.hinweis", " "},
      {"export.meta.copyright", ""},
  };
  EXPECT_EQ(exports_.getEntries(), expected);
}

// Subclasses can replace exportDataField, so fixate() must reach fields through that virtual
// method. Neither field exists in the data, yet both are requested: the mandatory list first, then
// the optional one with its flag set. Without a configured prefix the field id itself becomes the
// variable name.
TEST_F(BaseFixation2Test, FixateGoesThroughTheVirtualOperations) {
  configuration_.setStringVariable("feldvariablen.feldids", "/A/x");
  configuration_.setStringVariable("feldvariablen.feldids.optional", "/A/y");
  fixation_.fixate(&state_, nullptr, &configuration_, &exports_);
  const std::vector<RecordingFixation::Call> expected = {{"/A/x", "/A/x", false, ""}, {"/A/y", "/A/y", true, ""}};
  EXPECT_EQ(fixation_.calls, expected);
}

// Pairs the part taken away with the exact exception text expected for it.
struct MissingPartCase {
  std::string label;
  int missing;  // 0 service, 1 print data, 2 global store
  std::string message;
};

// Makes GoogleTest show the label in failure output instead of the bytes of the struct.
void PrintTo(const MissingPartCase& c, std::ostream* os) { *os << c.label; }

class FixateMissingPartTest : public vimo::print2::testing::FixationTest,
                              public ::testing::WithParamInterface<MissingPartCase> {};

// fixate() must find out that a part is missing before it writes anything, so both the exports and
// the global signature flag are checked after the exception.
TEST_P(FixateMissingPartTest, ThrowsAndExportsNothing) {
  const auto& c = GetParam();
  switch (c.missing) {
    case 0:
      removeService();
      break;
    case 1:
      // Registers a service under the usual name that wraps no print data, so the service lookup
      // succeeds and the following check for the data is the one that fails.
      state_.registerService(DataSetServiceViMoDataImpl::getDataSetServiceName(),
                             makeIntrusive<DataSetServiceViMoDataImpl>(nullptr));
      break;
    default:
      state_.setVariables(kScopeGlobal, nullptr);
  }
  BaseFixation2 fixation;
  // EXPECT_THROW would check just the type; the message is needed here to tell the three causes
  // apart.
  try {
    fixation.fixate(&state_, nullptr, &configuration_, &exports_);
    FAIL() << "no exception";
  } catch (const PrintException& e) {
    EXPECT_EQ(e.getMessage(), c.message);
  }
  EXPECT_TRUE(exports_.getEntries().empty());
  EXPECT_FALSE(globals_->hasVariable("export.steuerfall.istSigniert"));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, FixateMissingPartTest,
    ::testing::Values(MissingPartCase{"service", 0, "DataSetService nicht vorhanden - BaseFixation wird abgebrochen"},
                      MissingPartCase{"printDaten", 1,
                                      "Keine Steuerfalldaten vorhanden. Besteht eine ViMoData Anbindung? Klasse nicht "
                                      "funktionsfaehig - BaseFixation wird abgebrochen"},
                      MissingPartCase{"globals", 2,
                                      "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen"}),
    [](const auto& test) { return test.param.label; });

// Runs signed first and then unsigned, so the second pass also shows that the flag follows the
// header and is not left over.
TEST_F(BaseFixation2Test, SignatureFlagFollowsTheHeader) {
  for (const bool signiert : {true, false}) {
    // An existing flag is kept, so without this removal the second pass would still find "ja" from
    // the first.
    globals_->removeVariable("export.steuerfall.istSigniert");
    setSigned(signiert);
    fixation_.exportIstSigniert(globals_, &printDaten_);
    EXPECT_EQ(global("export.steuerfall.istSigniert"), signiert ? "ja" : "nein");
    EXPECT_TRUE(logged(kLogDetail, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert"));
  }
}

// A value already in the global store wins over the header: the header says signed, the stored
// "nein" stays. The log quotes the stored value, and the line for a newly determined flag must not
// appear.
TEST_F(BaseFixation2Test, ExistingSignatureFlagIsKept) {
  setSigned(true);
  globals_->setStringVariable("export.steuerfall.istSigniert", "nein");
  fixation_.exportIstSigniert(globals_, &printDaten_);
  EXPECT_EQ(global("export.steuerfall.istSigniert"), "nein");
  EXPECT_TRUE(logged(kLogDetail, "Ausdruck gilt bereits als signiert: nein"));
  EXPECT_FALSE(logged(kLogDetail, "Ausdruck gilt als signiert"));
}

// Without print data there is no sensible answer to return, so the call logs the error and throws.
TEST_F(BaseFixation2Test, IsSignedWithoutPrintDataThrows) {
  EXPECT_THROW(fixation_.isSigned(nullptr), PrintException);
  EXPECT_TRUE(logged(kLogError, "Kein Steuerfall übergeben!"));
}

// An empty marker, "0" and nine zeros count as no test case; everything else listed does,
// including "00". The marker is thus not compared by its numeric value. It is exported unchanged
// next to the derived flag, even when empty.
TEST_F(BaseFixation2Test, TestMarker) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"1", "ja"}, {"00", "ja"}};
  for (const auto& [marker, testfall] : cases) {
    parameters_.headerVersionInfo.testmerker = marker;
    fixation_.exportTestmerker(service_, &exports_);
    EXPECT_EQ(exported("datensatz.testmerker"), marker);
    EXPECT_EQ(exported("export.steuerfall.istTestfall"), testfall) << '"' << marker << '"';
  }
}

// An empty optional in nummer means that the variable is not set at all, which has a different
// result from a value that cannot be understood.
struct ModeCase {
  std::string label;
  std::optional<std::string> nummer;
  std::string modus;
  std::vector<kamso::host::HostLogger::Line> log;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.label; }

class OperatingModeTest : public vimo::print2::testing::FixationTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OperatingModeTest, GlobalVariableAndLog) {
  const auto& c = GetParam();
  if (c.nummer) {
    globals_->setStringVariable("vimo.betriebsmodus", *c.nummer);
  }
  BaseFixation2 fixation;
  fixation.exportOperatingMode(&state_, globals_);
  EXPECT_EQ(global("export.vimoprint.betriebsmodus"), c.modus);
  // The complete log is compared, so an extra line would fail as well.
  EXPECT_EQ(lines(), c.log);
}

// The text "x" is treated like 0: both end as "unbekannt", and the error quotes 0 in both cases. A
// missing variable is no error; client operation is assumed, and the warning replaces the usual
// line that names the mode.
INSTANTIATE_TEST_SUITE_P(
    Modes, OperatingModeTest,
    ::testing::Values(
        ModeCase{"server", "1", "server", {{kLogDetail, "ViMoPrint Betriebsmodus: server"}}},
        ModeCase{"client", "2", "client", {{kLogDetail, "ViMoPrint Betriebsmodus: client"}}},
        ModeCase{"zero",
                 "0",
                 "unbekannt",
                 {{kLogError, "Unbekannter Betriebsmodus von vimoprint: 0"},
                  {kLogDetail, "ViMoPrint Betriebsmodus: unbekannt"}}},
        ModeCase{"text",
                 "x",
                 "unbekannt",
                 {{kLogError, "Unbekannter Betriebsmodus von vimoprint: 0"},
                  {kLogDetail, "ViMoPrint Betriebsmodus: unbekannt"}}},
        ModeCase{"missing",
                 std::nullopt,
                 "client",
                 {{kLogWarning,
                   "Betriebsmodus per Variable vimo.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"}}}),
    [](const auto& test) { return test.param.label; });

// The stored mode "server" is kept although code 2 would give "client". The second half shows that
// the service is required even then: with the result already stored, the call still throws once
// the service is gone.
TEST_F(BaseFixation2Test, OperatingModeSetBeforeIsKeptAndNeedsTheService) {
  globals_->setStringVariable("export.vimoprint.betriebsmodus", "server");
  globals_->setStringVariable("vimo.betriebsmodus", "2");
  fixation_.exportOperatingMode(&state_, globals_);
  EXPECT_EQ(global("export.vimoprint.betriebsmodus"), "server");

  removeService();
  EXPECT_THROW(fixation_.exportOperatingMode(&state_, globals_), PrintException);
}

// For the unknown mode and for a number outside the known ones, the hint text is also logged as an
// error. The three regular modes must not log their hint.
TEST_F(BaseFixation2Test, PrintModes) {
  struct Case {
    int modus;
    std::string name;
    std::string hinweis;
    bool logged;
  };
  const std::vector<Case> cases = {{kPrintModeUnknown, "UNKNOWN", "Unbekannter Druckmodus", true},
                                   {kPrintModePreview, "PREVIEW", "*** Vorschau ***", false},
                                   {kPrintModeLive, "LIVE", " ", false},
                                   {kPrintModeDebug, "DEBUG", "*** Debugversion ***", false},
                                   {7, "UNGUELTIG", "Ungueltiger Druckmodus", true}};
  // Every pass overwrites the same two variables. The log keeps growing, which does no harm
  // because the two logged hints have different texts.
  for (const auto& c : cases) {
    fixation_.exportDruckmodus(c.modus, &exports_);
    EXPECT_EQ(exported("export.druckmodus"), c.name);
    EXPECT_EQ(exported("export.druckmodus.hinweis"), c.hinweis);
    EXPECT_EQ(logged(kLogError, c.hinweis), c.logged) << c.modus;
  }
}

// Without plugin variables the part after the slash shrinks to a single blank, but the line is
// still written. A missing footer text, in contrast, creates no variable.
TEST_F(BaseFixation2Test, VersionLineWithoutFooterOrPluginVariables) {
  globals_->setStringVariable("vimo.print.vimoPrintVersion", "43, 4, 4, 0");
  fixation_.exportVersion(&printDaten_, globals_, &configuration_, &exports_);
  EXPECT_EQ(exported("export.meta.programmversion"), "gedruckt mit ViMo-Print 43.4.4/ ");
  EXPECT_EQ(exported("export.meta.fusstext"), "<absent>");
}

// An unset time is a normal situation and gives a detail line, while missing print data is an
// error. Neither throws, unlike isSigned(), and no date or time variable is created.
TEST_F(BaseFixation2Test, TransmissionTimeMissing) {
  fixation_.exportDatenuebermittlung(&printDaten_, &exports_);
  fixation_.exportDatenuebermittlung(nullptr, &exports_);
  EXPECT_TRUE(exports_.getEntries().empty());
  EXPECT_EQ(lines(), (std::vector<kamso::host::HostLogger::Line>{{kLogDetail, "Uebermittlungszeitpunkt nicht gesetzt!"},
                                                                 {kLogError, "Steuerfall ist nicht gesetzt!"}}));
}

// The list is split at the commas without trimming, so the third entry keeps its leading blank,
// both in the requested id and in the variable name "p. /A/b". A field that does not exist is
// requested all the same. A configuration key that is not set produces no request, so the second
// call adds nothing.
TEST_F(BaseFixation2Test, FieldListsInOrderWithPrefix) {
  addField("/A/b", "B");
  configuration_.setStringVariable("liste", "/A/b,/A/fehlt, /A/b");
  configuration_.setStringVariable("prefix.feldvariablen", "p.");
  fixation_.exportFeldvariablen(&state_, &configuration_, &exports_, "liste", true);
  fixation_.exportFeldvariablen(&state_, &configuration_, &exports_, "keine.liste", false);
  const std::vector<RecordingFixation::Call> expected = {
      {"/A/b", "p./A/b", true, ""}, {"/A/fehlt", "p./A/fehlt", true, ""}, {" /A/b", "p. /A/b", true, ""}};
  EXPECT_EQ(fixation_.calls, expected);
  EXPECT_EQ(exported("p./A/b"), "B");
}

// Debug variables are fields numbered from 1. The value comes from the field itself, and the name
// of the export variable from a property of its data item.
class DebugVariablesTest : public BaseFixation2Test {
 protected:
  // A debug field whose data item names the export variable, or has no such
  // property when `ziel` is empty.
  void addDebugField(int k, const std::string& wert, const std::string& ziel) {
    auto item = makeIntrusive<DataItem>("Eigenschaften");
    if (!ziel.empty()) {
      item->addProperty(DataItemProperty{"VimoPrintDebugVariable", kPropertyString, ziel, 0, 0});
    }
    DataFieldInfo info;
    // The number is joined to the base id with a dot, so k = 1 gives "VimoPrintDebugVariable.1";
    // the export is called with the base id alone and counts up itself.
    info.feldkennung = "VimoPrintDebugVariable." + std::to_string(k);
    info.wert = wert;
    service_->addDataField(makeIntrusive<DataItemDataField>(info, item));
  }
};

// Numbers 1 and 3 exist and 2 is missing, so the search ends at 2 and the third field is not
// exported. Debug fields therefore have to be numbered without gaps.
TEST_F(DebugVariablesTest, StopAtTheFirstMissingNumber) {
  globals_->setIntVariable(getVIMOPRINT2_CONTEXT_PRINT_MODE(), kPrintModeDebug);
  addDebugField(1, "eins", "export.debug.eins");
  addDebugField(3, "drei", "export.debug.drei");
  fixation_.exportDebugVariables(&state_, &exports_, "VimoPrintDebugVariable");
  EXPECT_EQ(exports_.getEntries(), (SimplyTypedMap::Entries{{"export.debug.eins", "eins"}}));
}

// An unreadable field differs from a gap: it is logged and passed over, and counting goes on.
// Field 1 has no data item and field 2 lacks the property, yet field 3 is still exported.
TEST_F(DebugVariablesTest, FieldsThatCannotBeReadAreSkipped) {
  globals_->setIntVariable(getVIMOPRINT2_CONTEXT_PRINT_MODE(), kPrintModeDebug);
  DataFieldInfo plain;
  plain.feldkennung = "VimoPrintDebugVariable.1";
  // A plain DataField instead of a DataItemDataField, which triggers the first of the two errors
  // below.
  service_->addDataField(makeIntrusive<DataField>(plain));
  addDebugField(2, "zwei", "");
  addDebugField(3, "drei", "export.debug.drei");
  fixation_.exportDebugVariables(&state_, &exports_, "VimoPrintDebugVariable");
  EXPECT_EQ(exports_.getEntries(), (SimplyTypedMap::Entries{{"export.debug.drei", "drei"}}));
  EXPECT_TRUE(logged(kLogError,
                     "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen "
                     "Data API benutzt werden!"));
  EXPECT_TRUE(logged(kLogError,
                     "Bei Feld mit ID >VimoPrintDebugVariable< ist die Eigenschaft >Eigenschaften< nicht gesetzt."
                     "Konnte Wert nicht laden - Feld wird ignoriert"));
}

// The field is complete and would be exported in debug mode, so the preview mode alone is what
// holds it back. This is reported as a detail and not as an error.
TEST_F(DebugVariablesTest, OnlyInDebugMode) {
  globals_->setIntVariable(getVIMOPRINT2_CONTEXT_PRINT_MODE(), kPrintModePreview);
  addDebugField(1, "eins", "export.debug.eins");
  fixation_.exportDebugVariables(&state_, &exports_, "VimoPrintDebugVariable");
  EXPECT_TRUE(exports_.getEntries().empty());
  EXPECT_TRUE(logged(kLogDetail,
                     "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
                     "moeglich ist!"));
}

}  // namespace
}  // namespace vimo::print2::businesslogic
