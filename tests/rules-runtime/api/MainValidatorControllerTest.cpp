// The rule runner: declaring a rule, reporting hits with their message texts
// expanded, evaluation failures, application conditions and formal findings.
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/core/IApplikationsBed.hpp"
#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/core/Severity.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"
#include "tests/rules-runtime/api/ControllerFixture.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing;

// Passed to setRule by most tests and expected back unchanged, both as the name of the finding and
// inside the log and exception texts. Those expectations are built from this constant, so changing
// it here keeps them in step.
const std::string RULE = "/Meldung/Fall/Bogen/Umsatz_Pflichtfeld";
// The form in which an occurrence appears in messages and in the firing line of the log: external
// name, then the Usb, a bar and the indices. The -2 and the four ones match what ruleState()
// selects for Umsatz_0, so a different default state needs a different text here.
const std::string UMSATZ_TEXT = "/Meldung/Fall/Bogen/Umsatz[-2|1,1,1,1]";

// The form's data for the expansion cases: an amount delivered with a
// decimal comma, a code, a sheet delivered as number 2.
void formData(ControllerFixture& f) {
  // The stored value and the delivered one differ on purpose. The DeliveredValue case expects
  // "100,00", so an expansion that read the stored "100.00" would fail.
  f.value(form::UMSATZ_0, {1, 1, 1, 1}, "100.00", -2, "100,00");
  f.value(form::ART, {1, 1, 1, 1}, "A");
  // Delivered under number 2 although it is the first sheet. The SheetNumber case runs with a
  // state for sheet 1 and expects "Blatt 2", which shows that the text carries the delivered
  // number and not the internal one.
  f.value(form::WERT, {1, 1}, "7", 2);
}

// One message text with the state it is expanded against. The name becomes the suffix of the test
// name, so it has to be unique within the suite and made of letters and digits.
struct ExpansionCase {
  const char* name;
  std::string text;
  IterationState state;
  std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as the case type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ExpansionCase& c, std::ostream* out) { *out << c.name << ": \"" << c.text << '"'; }

class MessageExpansionTest : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(MessageExpansionTest, ReportedText) {
  const ExpansionCase& c = GetParam();
  ControllerFixture fixture;
  formData(fixture);
  MainValidatorController& controller = fixture.main();
  // The rule has to be set before the hit is reported, because the severity given here decides
  // which operation of the result sink receives the finding.
  controller.setRule(RULE, SEVERITY_FEHLER, 0);
  controller.report(form::UMSATZ_0, c.state, "110085074", c.text);
  // An assertion that ends the test, since the next line reads element 0 and would run past an
  // empty vector.
  ASSERT_EQ(fixture.ergebnis.findings.size(), 1U);
  EXPECT_EQ(fixture.ergebnis.findings[0].text, c.expected);
}

// A parameter stands between two dollar signs, and "$$" yields one sign. A field reference keeps
// the signs around the occurrence, while values and indices replace them. Positions after '#'
// count from 0 behind the Usb: for {-2, 1, 1, 1, 5}, "$#3+1$" reads 5 and gives 6, and "$#3-7$"
// would give -2 but stops at 0. In "$index(Art)->Text$" the value carried by the state wins: "B"
// yields "Binnen" although "A" is stored.
INSTANTIATE_TEST_SUITE_P(
    Forms, MessageExpansionTest,
    ::testing::Values(
        ExpansionCase{"PlainText", "Bitte pruefen.", ruleState(), "Bitte pruefen."},
        ExpansionCase{"Dollar", "Preis in $$.", ruleState(), "Preis in $."},
        ExpansionCase{"FieldReferences",
                      "Die Felder '$Umsatz_0@-2@1@1@1@1$' und '$Steuer@-2@1@1@1@1$' sind gemeinsam einzugeben.",
                      ruleState(),
                      "Die Felder '$" + UMSATZ_TEXT +
                          "$' und '$/Meldung/Fall/Bogen/Steuer[-2|1,1,1,1]$' sind gemeinsam einzugeben."},
        ExpansionCase{"UnpairedLastSign", "Betrag $Umsatz_0@-2@1@1@1@1", ruleState(), "Betrag $" + UMSATZ_TEXT + "$"},
        ExpansionCase{"DeliveredValue", "Wert $ Umsatz_0@-2@1@1@1@1.Wert $.", ruleState(), "Wert 100,00."},
        ExpansionCase{"EmptyValueOfTheFormat", "Wert $Steuer@-2@1@1@1@1.Wert$.", ruleState(), "Wert 0."},
        ExpansionCase{"EnumerationColumn", "Art $Art@-2@1@1@1@1->Text$", ruleState(), "Art Ausfuhr"},
        ExpansionCase{"SheetNumber", "Blatt $#Usb$", ruleState({1, 1, 1}), "Blatt 2"},
        ExpansionCase{"FirstPerson", "$#LfdNr.AnlageNBez$", ruleState(), "steuerpflichtige Person/Ehemann/Person A"},
        ExpansionCase{"SecondPerson", "$#LfdNr.AnlageNBez$", ruleState({-2, 2, 1, 1, 1}), "Ehefrau/Person B"},
        ExpansionCase{"NoThirdPerson", "[$#LfdNr.AnlageNBez$]", ruleState({-2, 3, 1, 1, 1}), "[]"},
        ExpansionCase{"IndexPlus", "Zeile $#3+1$", ruleState({-2, 1, 1, 1, 5}), "Zeile 6"},
        ExpansionCase{"IndexMinusNeverBelowZero", "Zeile $#3-7$", ruleState({-2, 1, 1, 1, 5}), "Zeile 0"},
        ExpansionCase{"StateIndex", "$#0$/$#3$", ruleState({-2, 2, 1, 1, 4}), "2/4"},
        ExpansionCase{"ResolvedIndex", "Zeile $#Umsatz_0@-2@1@1@1@1$", ruleState(), "Zeile 1"},
        ExpansionCase{"NoRepetitionCarriesTheKey", "Zeile $#Menge@-2@1@1@1@-4#\"9\"$", ruleState(), "Zeile ?"},
        ExpansionCase{"IndexValueColumn", "$index(Art)->Text$", ruleState(), "Ausfuhr"},
        ExpansionCase{"IndexValueOfTheStateValue", "$index(Art)->Text$", IterationState({-2, 1, 1, 1, 1}, "B"),
                      "Binnen"},
        ExpansionCase{"IndexValueForDisplay", "$index(Art).Wert$", ruleState(), "A"},
        ExpansionCase{"IndexValueAsStored", "$index(Art)$", ruleState(), "A"},
        ExpansionCase{"IndexValueOfNoOccurrence", "[$index(Steuer).Wert$]", ruleState(), "[]"}),
    [](const auto& test) { return std::string(test.param.name); });

// Has no expected text, because a case passes when the expansion throws and the sink stays empty.
struct BadParameterCase {
  const char* name;
  std::string text;
  IterationState state;
};

void PrintTo(const BadParameterCase& c, std::ostream* out) { *out << c.name; }

class BadParameterTest : public ::testing::TestWithParam<BadParameterCase> {};

// A parameter that cannot be resolved throws a std::runtime_error, which the
// rule reports as its finding; nothing is added for the hit.
TEST_P(BadParameterTest, ThrowsARuntimeError) {
  const BadParameterCase& c = GetParam();
  ControllerFixture fixture;
  MainValidatorController& controller = fixture.main();
  controller.setRule(RULE, SEVERITY_FEHLER, 0);
  // EXPECT_THROW also accepts types derived from std::runtime_error. The logic_error family is not
  // among them, which is why the out_of_range case has a test of its own.
  EXPECT_THROW(controller.report(form::UMSATZ_0, c.state, "1", c.text), std::runtime_error);
  EXPECT_TRUE(fixture.ergebnis.findings.empty());
}

// "$#4$" asks for one position more than the state has, since its four indices are positions 0 to
// 3. IterationState({-2}, "") holds a Usb but no index, so there is nothing to choose the first or
// second person by.
INSTANTIATE_TEST_SUITE_P(Parameters, BadParameterTest,
                         ::testing::Values(BadParameterCase{"StatePositionBeyondTheState", "$#4$", ruleState()},
                                           BadParameterCase{"PersonWithoutFirstIndex", "$#LfdNr.AnlageNBez$",
                                                            IterationState({-2}, "")},
                                           BadParameterCase{"SelectorThatDoesNotParse", "$Umsatz_0@x$", ruleState()},
                                           BadParameterCase{"SelectorWithoutUsb", "$Umsatz_0$", ruleState()}),
                         [](const auto& test) { return std::string(test.param.name); });

// 4294967296 is 2 to the power of 32, so the offset does not fit a 32-bit integer. The failure
// arrives as std::out_of_range, which generated rules still catch because their handler takes
// std::exception.
TEST(MessageExpansion, AnOffsetBeyondThirtyTwoBitsIsReportedNotFatal) {
  ControllerFixture fixture;
  fixture.main().setRule(RULE, SEVERITY_FEHLER, 0);
  EXPECT_THROW(fixture.main().report(form::UMSATZ_0, ruleState(), "1", "$#3+4294967296$"), std::out_of_range);
}

// The kind is the sink operation expected to receive the finding, and logLine is the info line
// written for it.
struct SeverityCase {
  const char* name;
  int severity;
  const char* kind;
  const char* logLine;
};

void PrintTo(const SeverityCase& c, std::ostream* out) { *out << c.name; }

class SeverityTest : public ::testing::TestWithParam<SeverityCase> {};

TEST_P(SeverityTest, TheSinkOperationAndItsInfoLine) {
  const SeverityCase& c = GetParam();
  // Each severity runs with logging off and on, so the finding is shown not to depend on the
  // logger. The fixture is built inside the loop, which keeps the findings and lines of the two
  // passes apart.
  for (const bool infoEnabled : {false, true}) {
    ControllerFixture fixture(infoEnabled ? std::set<std::string>{"info", "trace"} : std::set<std::string>{});
    fixture.value(form::UMSATZ_0, {1, 1, 1, 1}, "1");
    MainValidatorController& controller = fixture.main();
    // setRule hands back the severity it was given, even one outside the known three: 7 comes back
    // as 7, while the finding is then filed as Info.
    EXPECT_EQ(controller.setRule(RULE, c.severity, 0), c.severity);
    controller.report(form::UMSATZ_0, ruleState(), "110085074", "Text");
    ASSERT_EQ(fixture.ergebnis.findings.size(), 1U);
    const CopiedFinding& finding = fixture.ergebnis.findings[0];
    EXPECT_EQ(finding.kind, c.kind);
    EXPECT_EQ(finding.name, RULE);
    EXPECT_EQ(finding.key, "110085074");
    // The rule reports under the internal name form::UMSATZ_0, but the sink receives the external
    // name with its path.
    EXPECT_EQ(finding.occurrence.getName(), "/Meldung/Fall/Bogen/Umsatz");
    EXPECT_EQ(finding.occurrence.getIndices(), (std::vector<int>{1, 1, 1, 1}));
    if (infoEnabled) {
      // Two lines in a fixed order: first the sink operation, then the occurrence the rule fired
      // for. The second has level "debug" although the fixture switches on only "info" and
      // "trace".
      ASSERT_EQ(fixture.sink().lines.size(), 2U);
      EXPECT_EQ(fixture.sink().lines[0], (RecordingLogger::Line{"info", c.logLine}));
      EXPECT_EQ(fixture.sink().lines[1],
                (RecordingLogger::Line{"debug", "Regel '" + RULE + "' feuert fuer '" + UMSATZ_TEXT + "'"}));
    } else {
      EXPECT_TRUE(fixture.sink().lines.empty());
    }
  }
}

// The last case covers the fallback: a severity that is neither Fehler nor Hinweis, such as 7,
// ends in the Info operation.
INSTANTIATE_TEST_SUITE_P(Severities, SeverityTest,
                         ::testing::Values(SeverityCase{"Fehler", SEVERITY_FEHLER, "Fehler", "Fuege Fehler ein"},
                                           SeverityCase{"Hinweis", SEVERITY_HINWEIS, "Hinweis", "Fuege Hinweis ein"},
                                           SeverityCase{"Info", SEVERITY_INFO, "Info", "Fuege Info ein"},
                                           SeverityCase{"AnyOther", 7, "Info", "Fuege Info ein"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Runs the same hit with both values of the third setRule argument. With 0 the finding keeps the
// Usb of the state, which is 3; with 1 it gets the external number of the store.
TEST(Report, TheUsbOfTheStateUnlessTheRuleKeepsTheStoredOne) {
  for (const int keep : {0, 1}) {
    ControllerFixture fixture;
    MainValidatorController& controller = fixture.main();
    controller.setRule("/Blatt/Wert_Regel", SEVERITY_FEHLER, keep);
    // The selector has "e" in the place of the Usb, so the number in the text is not written out
    // in the message. It has to follow the same choice as the occurrence of the finding.
    controller.report(form::WERT, ruleState({3, 1, 1}), "1", "Wert $Wert@e@1@1$");
    ASSERT_EQ(fixture.ergebnis.findings.size(), 1U);
    // Internal sheet 3 was never delivered: the store's external number is 1.
    EXPECT_EQ(fixture.ergebnis.findings[0].occurrence.getUsb(), keep == 0 ? 3 : 1);
    // Text and occurrence must agree on the sheet, or the message would point to another sheet
    // than the finding it belongs to.
    EXPECT_EQ(fixture.ergebnis.findings[0].text, keep == 0 ? "Wert $/Blatt/Wert[3|1,1]$" : "Wert $/Blatt/Wert[1|1,1]$");
  }
}

// A rule in the generated form: one combination, every failure of the
// evaluation caught and reported as the rule's finding.
void generatedRule(MainValidatorController& controller, const std::string& text) {
  controller.setRule(RULE, SEVERITY_HINWEIS, 0);
  const std::vector<int> pattern{-2, 1, 1, 1, 1};
  // Declared outside the try block because the handler needs it too. The state of the failing
  // combination lives only inside the loop and is gone when the handler runs.
  const RepetitionSpace space(pattern, std::vector<int>(pattern));
  try {
    for (RepetitionIterator combinations = space.iterator(); combinations.hasNext();) {
      const IterationState state = combinations.next();
      // An exception from the expansion leaves the whole loop, so combinations after the failing
      // one would not be evaluated.
      controller.report(form::UMSATZ_0, state, "110085099", text);
    }
  } catch (const std::exception& error) {
    // Names the first state of the space as the occurrence, whichever combination failed.
    controller.reportException(form::UMSATZ_0, space.firstState(), "110085099", error);
  }
}

// Goes through the generated form from end to end: report throws on "$#9$", the handler passes the
// exception on, and the finding keeps the severity and key of the rule. The message speaks of
// position 10 because it counts the Usb at the front of the state, while "#9" counts from behind
// it.
TEST(ReportException, ABadStatePositionBecomesTheFindingOfTheRule) {
  ControllerFixture fixture;
  generatedRule(fixture.main(), "Zeile $#9$");
  ASSERT_EQ(fixture.ergebnis.findings.size(), 1U);
  const CopiedFinding& finding = fixture.ergebnis.findings[0];
  EXPECT_EQ(finding.kind, "Hinweis");
  EXPECT_EQ(finding.key, "110085099");
  EXPECT_EQ(finding.text,
            "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Meldungsparameter '#9': der Iterationszustand "
            "hat keinen Index an Position 10");
}

TEST(ReportException, InsertsTheTextLiterally) {
  ControllerFixture fixture;
  MainValidatorController& controller = fixture.main();
  controller.setRule(RULE, SEVERITY_FEHLER, 0);
  // The same "$#9$" makes report throw when it is expanded. Here it has to reach the finding
  // untouched, as does the single dollar sign at the end, or reporting a failure could itself
  // fail.
  controller.reportException(form::UMSATZ_0, ruleState(), "1", std::invalid_argument("Preis $#9$ in $"));
  ASSERT_EQ(fixture.ergebnis.findings.size(), 1U);
  EXPECT_EQ(fixture.ergebnis.findings[0].text, MainValidatorController::EVALUATION_FAILURE_TEXT + "Preis $#9$ in $");
}

// reportException runs inside the handler of a rule, where a further exception would escape the
// rule. It therefore swallows its own failures and leaves a line at level "error".
TEST(ReportException, NeverThrowsAndLogsWhatItCouldNotReport) {
  ControllerFixture fixture({"error"});
  // Makes the sink refuse the finding with this text, which then has to turn up at the end of the
  // log line.
  fixture.ergebnis.failWith = "Ergebnis voll";
  MainValidatorController& controller = fixture.main();
  controller.setRule(RULE, SEVERITY_FEHLER, 0);
  EXPECT_NO_THROW(controller.reportException(form::UMSATZ_0, ruleState(), "1", std::runtime_error("kaputt")));
  // A state without indices cannot even name the occurrence.
  EXPECT_NO_THROW(controller.reportException(form::UMSATZ_0, IterationState(), "1", std::runtime_error("kaputt")));
  // One line for each of the two calls. Only the wording of the first is checked, because the
  // second fails for a different reason, before the occurrence has a name.
  ASSERT_EQ(fixture.sink().lines.size(), 2U);
  EXPECT_EQ(fixture.sink().lines[0],
            (RecordingLogger::Line{"error",
                                   "Der Fehler der Regel '" + RULE + "' konnte nicht gemeldet werden: Ergebnis voll"}));
}

// A condition that holds for the occurrences of one name and records what
// it was given.
class NameCondition : public IApplikationsBed {
 public:
  // Takes the external name, since that is what evaluate compares against.
  explicit NameCondition(std::string name) : name_(std::move(name)) {}
  bool evaluate(IDaten* data, const IIdentifier* occurrence, std::set<const IIdentifier*>& touched,
                const std::set<const IIdentifier*>& rejected, ILogger* logger) override {
    // Overwritten on each call, so after several calls it describes the last one. It also requires
    // that the set of touched occurrences arrives empty.
    sawData = data != nullptr && logger != nullptr && touched.empty();
    rejectedCount = rejected.size();
    return occurrence->getName() == name_;
  }
  // Public so that the test can read what the condition was given once the controller has
  // returned.
  bool sawData = false;
  std::size_t rejectedCount = 0;

 private:
  std::string name_;
};

// Throws on each call, either a standard exception or a plain int. A handler for std::exception
// does not catch the int, so the controller needs a second path for it.
class ThrowingCondition : public IApplikationsBed {
 public:
  bool evaluate(IDaten*, const IIdentifier*, std::set<const IIdentifier*>&, const std::set<const IIdentifier*>&,
                ILogger*) override {
    if (standard) throw std::logic_error("kaputt");
    throw 42;
  }
  // Switched by the test between two calls on the same registered object.
  bool standard = true;
};

TEST(ApplikationsBedingung, TheConditionDecidesForTheExternalOccurrence) {
  ControllerFixture fixture;
  // Puts one occurrence into the rejected set, which the condition should then see as a count of
  // 1.
  fixture.reject(form::STEUER, {1, 1, 1, 1});
  NameCondition condition("/Meldung/Fall/Bogen/Umsatz");
  // The store is given the address of the condition, so the object has to live until the last call
  // of applikationsBedingung.
  fixture.store().setApplicationConditions({{"NurUmsatz", &condition}});
  MainValidatorController& controller = fixture.main();
  controller.setRule(RULE, SEVERITY_FEHLER, 0);
  // Built with the internal name, yet the condition compares with "/Meldung/Fall/Bogen/Umsatz". It
  // can only answer true if the controller translates the occurrence before the call.
  const RtInternalIdentifier umsatz(std::string(form::UMSATZ_0), {1, 1, 1, 1}, -2);
  const RtInternalIdentifier steuer(std::string(form::STEUER), {1, 1, 1, 1}, -2);
  EXPECT_EQ(controller.applikationsBedingung("NurUmsatz", umsatz), VALIDATION_TRUE);
  EXPECT_EQ(controller.applikationsBedingung("NurUmsatz", steuer), VALIDATION_FALSE);
  EXPECT_TRUE(condition.sawData);
  EXPECT_EQ(condition.rejectedCount, 1U);
}

// The exception carries the application, its version and the kind of data besides the message, so
// a caller can tell which set of rules lacks the condition.
TEST(ApplikationsBedingung, AMissingConditionNamesItselfAndTheRule) {
  ControllerFixture fixture({"error"});
  MainValidatorController& controller = fixture.main();
  controller.setRule(RULE, SEVERITY_FEHLER, 0);
  try {
    controller.applikationsBedingung("Fehlt", RtInternalIdentifier(std::string(form::UMSATZ_0), {1, 1, 1, 1}, -2));
    FAIL() << "no exception";
  } catch (const ValidatorException& e) {
    EXPECT_EQ(e.getMessage(), "Applikationsbedingung 'Fehlt' für Regel '" + RULE + "' fehlt");
    EXPECT_EQ(e.getAnwendung(), "probe");
    EXPECT_EQ(e.getAppVersion(), "2026");
    EXPECT_EQ(e.getDatenart(), "Probe");
  }
  // Level "error" is switched on, so the empty log shows that a missing condition is only thrown.
  // A condition that throws is logged as well.
  EXPECT_TRUE(fixture.sink().lines.empty());
}

TEST(ApplikationsBedingung, AThrowingConditionIsLoggedAndBecomesAValidatorException) {
  ControllerFixture fixture({"error"});
  ThrowingCondition condition;
  fixture.store().setApplicationConditions({{"Wirft", &condition}});
  MainValidatorController& controller = fixture.main();
  controller.setRule(RULE, SEVERITY_FEHLER, 0);
  const RtInternalIdentifier umsatz(std::string(form::UMSATZ_0), {1, 1, 1, 1}, -2);
  const std::string standard = "Applikationsbedingung 'Wirft' in Regel '" + RULE + "' wirft Exception: 'kaputt'.";
  const std::string unknown = "Applikationsbedingung 'Wirft' in Regel '" + RULE + "' wirft unbekannte Exception";
  // The order matters for the final check, which expects the line of the standard exception first
  // and that of the unknown one second.
  for (const bool isStandard : {true, false}) {
    condition.standard = isStandard;
    try {
      controller.applikationsBedingung("Wirft", umsatz);
      FAIL() << "no exception";
    } catch (const ValidatorException& e) {
      EXPECT_EQ(e.getMessage(), isStandard ? standard : unknown);
    }
  }
  // The logged text is the same as the message of the exception. Only the standard exception
  // contributes its own text, 'kaputt'; the int leaves just the remark that it is unknown.
  EXPECT_EQ(fixture.sink().lines, (std::vector<RecordingLogger::Line>{{"error", standard}, {"error", unknown}}));
}

TEST(ReportFormalError, TheMandatoryTextWithTheFieldFilledInThenTheOccurrenceIsRejected) {
  ControllerFixture fixture;
  fixture.value(form::UMSATZ_0, {1, 1, 1, 1}, "100.00", -2, "100,00");
  // Uses three placeholders: the field itself, which becomes the occurrence between dollar signs,
  // and two spellings of its value, which both become the delivered "100,00".
  fixture.view.setMandatoryText("Feld $Feld$ ($Feld.Wert$, $<fieldName>.Value$) fehlt.");
  MainValidatorController& controller = fixture.main();
  controller.setRule(RULE, SEVERITY_HINWEIS, 0);
  // Read before the report to show that the field can be evaluated at this point. Without it the
  // last check could pass for a field that was never readable.
  EXPECT_EQ(controller.getString(ruleState(), fieldSelector(form::UMSATZ_0)).value(), "100.00");
  controller.reportFormalError(form::UMSATZ_0, ruleState(), "feldLeer", feldFehler::PFLICHTFELD);
  ASSERT_EQ(fixture.formalErrors.findings.size(), 1U);
  EXPECT_EQ(fixture.formalErrors.findings[0].key, "feldLeer");
  EXPECT_EQ(fixture.formalErrors.findings[0].occurrence.getName(), "/Meldung/Fall/Bogen/Umsatz");
  EXPECT_EQ(fixture.formalErrors.findings[0].text, "Feld $" + UMSATZ_TEXT + "$ (100,00, 100,00) fehlt.");
  // Formal errors go to a sink of their own, so the ordinary result stays empty although a rule
  // with a severity is set.
  EXPECT_TRUE(fixture.ergebnis.findings.empty());
  // Reporting the formal error rejects the occurrence, so the same read that gave "100.00" before
  // can no longer be evaluated. Rules that run later see the field as rejected.
  EXPECT_TRUE(controller.getString(ruleState(), fieldSelector(form::UMSATZ_0)).isNotEvaluable());
}

TEST(ReportFormalError, ACatalogueTextForAnyOtherId) {
  ControllerFixture fixture;
  MainValidatorController& controller = fixture.main();
  // Any id but PFLICHTFELD takes its text from the catalogue; 85 stands for such an id. No rule is
  // set here, so a formal error does not depend on setRule.
  controller.reportFormalError(form::STEUER, ruleState(), "feldLeer", 85);
  ASSERT_EQ(fixture.formalErrors.findings.size(), 1U);
  // The placeholder has to survive in the text. Replacing it already at this point would leave the
  // check command nothing to fill.
  EXPECT_NE(fixture.formalErrors.findings[0].text.find("<fieldName>"), std::string::npos)
      << "the check command fills the field name: " << fixture.formalErrors.findings[0].text;
}

TEST(RuleNotEvaluated, TracesTheRuleAndTheReason) {
  ControllerFixture fixture({"trace"});
  fixture.view.setUsbIndexFieldNames({form::WERT});
  // The field is declared as a Usb index field, but its value is not a number, so no sheet can be
  // derived from it and the check must fail.
  fixture.value(form::WERT, {1, 1}, "kein Blatt", 1);
  MainValidatorController& controller = fixture.main();
  controller.setRule(RULE, SEVERITY_FEHLER, 0);
  EXPECT_FALSE(controller.usbIndexFieldsValid());
  // Only "trace" is switched on, and the line still arrives with level "debug".
  ASSERT_EQ(fixture.sink().lines.size(), 1U);
  EXPECT_EQ(fixture.sink().lines[0],
            (RecordingLogger::Line{"debug", "Regel <" + RULE +
                                                "> wird nicht ausgewertet. Regel wird nicht ausgewertet, da nicht "
                                                "alle USB Index Felder korrekt angegeben sind."}));
}

}  // namespace
}  // namespace kelbonrules_54_0
