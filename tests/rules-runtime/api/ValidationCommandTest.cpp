// The validation run around the formal check: the gate of the check mode,
// the start of the rules with the run's controller, and the run's own log
// lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/ILogger.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "tests/rules-runtime/api/RunFixture.hpp"

namespace kelbonrules_54_0::testing {
namespace {

using namespace run;

// The tests compare these three texts with whole log lines, so rewording the message in the
// command breaks them even when the gate still decides correctly.
const std::string START_RULES = "Starte alleRegeln";
const std::string ONLY_FORMAL = "Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
const std::string FORMAL_ERRORS = "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung";

// Describes one block and check mode together with the gate's expected decision. Cases that run
// the rules leave reason empty, because it is compared only when rulesRun is false.
struct GateCase {
  std::string name;
  std::int32_t pruefmodus;
  std::vector<std::pair<RtExternalIdentifier, std::string>> entries;
  bool rulesRun;
  std::string reason;  // the debug line when the rules do not run
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

// Both occurrences exist to provoke formal findings. ID does so when it carries TEST_ID_NR,
// EMPTY_NAME when it is delivered with an empty value.
const RtExternalIdentifier ID = at(ID_NR, {1, 1, 1});
const RtExternalIdentifier EMPTY_NAME = at(NAME, {1, 1, 1});

class ValidationGate : public ::testing::TestWithParam<GateCase> {};

// Observes the decision twice: through the debug line that announces the rules and through the
// calls the scripted rule set recorded. A command that logs the start but skips the rules, or the
// reverse, fails one of the two checks.
TEST_P(ValidationGate, RunsTheRulesOnlyWhenTheCheckModeAllows) {
  RunFixture fixture({"debug"});
  fixture.kontrolldaten.pruefmodus = GetParam().pruefmodus;
  for (const auto& [occurrence, value] : GetParam().entries) fixture.daten.add(occurrence, value);
  fixture.run();

  const std::vector<std::string> debug = fixture.lines("debug");
  const bool started = std::find(debug.begin(), debug.end(), START_RULES) != debug.end();
  EXPECT_EQ(started, GetParam().rulesRun);
  const std::vector<std::string> calls =
      GetParam().rulesRun ? std::vector<std::string>{"prepare", "alleRegeln"} : std::vector<std::string>{};
  EXPECT_EQ(fixture.regelwerk.calls, calls);
  // A closed gate must give its reason as the last debug line, so nothing may be logged at that
  // level after it.
  if (!GetParam().rulesRun) {
    EXPECT_EQ(debug.back(), GetParam().reason);
  }
}

// In the mode without formal errors, TEST_ID_NR alone leaves the gate open and an empty name alone
// closes it. Both together close it as well, so the tolerated value does not excuse a second
// finding. Mode 7 stands for values without a constant of their own, where errors do not stop the
// rules.
INSTANTIATE_TEST_SUITE_P(
    Pruefmodi, ValidationGate,
    ::testing::Values(
        GateCase{"OnlyFormalWithoutFindings", PRUEFMODUS_NUR_FORMAL, {}, false, ONLY_FORMAL},
        GateCase{"OnlyFormalWithTolerated", PRUEFMODUS_NUR_FORMAL, {{ID, TEST_ID_NR}}, false, ONLY_FORMAL},
        GateCase{"WithoutErrorsNoFinding", PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER, {{ID, ID_NR_VALUE}}, true, ""},
        GateCase{"WithoutErrorsOnlyTolerated", PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER, {{ID, TEST_ID_NR}}, true, ""},
        GateCase{"WithoutErrorsToleratedAndOneMore",
                 PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER,
                 {{ID, TEST_ID_NR}, {EMPTY_NAME, ""}},
                 false,
                 FORMAL_ERRORS},
        GateCase{
            "WithoutErrorsOneError", PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER, {{EMPTY_NAME, ""}}, false, FORMAL_ERRORS},
        GateCase{"FormalAndRulesWithErrors", PRUEFMODUS_FORMAL_UND_REGELN, {{EMPTY_NAME, ""}}, true, ""},
        GateCase{"AnyOtherModeWithErrors", 7, {{EMPTY_NAME, ""}}, true, ""}),
    [](const auto& test) { return test.param.name; });

// Counts errors the run did not add, as a sink shared with earlier checks
// does.
class PrefilledErgebnis : public CopyingErgebnis {
 public:
  // Adding one to the inherited count makes the sink report an error more than this run handed to
  // it.
  int getAnzahlFehler() const override { return CopyingErgebnis::getAnzahlFehler() + 1; }
};

// Uses the same mode and entry as the WithoutErrorsOnlyTolerated case, which opens the gate. The
// one additional error of the sink is enough to close it, so the command must ask the sink for its
// total instead of counting its own findings. The command is built by hand here to pass that sink
// in.
TEST(ValidationCommand, TheGateCountsTheSinksWholeErrorCount) {
  RunFixture fixture;
  fixture.kontrolldaten.pruefmodus = PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER;
  fixture.daten.add(ID, TEST_ID_NR);
  PrefilledErgebnis ergebnis;
  ValidationCommand command(&fixture.regelwerk, fixture.kontrolldaten, &runModel().getValidierung(), &fixture.logger);
  command.execute(&fixture.daten, fixture.conditions, &ergebnis);
  EXPECT_TRUE(fixture.regelwerk.calls.empty());
}

TEST(ValidationCommand, HandsOneControllerAndTheCopiedControlDataToTheRules) {
  RunFixture fixture;
  fixture.kontrolldaten.regelart = REGELART_KEINE;
  std::vector<std::string> seen;
  // The lambda runs inside fixture.run() and captures seen by reference, so seen has to outlive
  // the run. Reading the store here shows its state while the rules execute, not afterwards.
  fixture.regelwerk.rules.push_back([&](MainValidatorController& controller) {
    // The store the rules read is filled and holds the block's data.
    seen.push_back(controller.getStore()->getDeliveredText(RtInternalIdentifier("Name", {1, 1, 1}, -2)));
  });
  fixture.daten.add(EMPTY_NAME, "Anna");
  fixture.run();

  EXPECT_EQ(fixture.regelwerk.calls, (std::vector<std::string>{"prepare", "alleRegeln"}));
  // prepare and alleRegeln must receive the same controller, otherwise anything set up in the
  // first call would be lost to the second.
  EXPECT_EQ(fixture.regelwerk.preparedWith, fixture.regelwerk.ranWith);
  EXPECT_EQ(fixture.regelwerk.regelart, REGELART_KEINE);
  // One entry means the scripted rule ran exactly once. It runs although regelart is
  // REGELART_KEINE, since choosing rules by that value is left to the rule set.
  EXPECT_EQ(seen, std::vector<std::string>{"Anna"});
}

// A field that is absent from the block is no formal finding, unlike a name delivered with an
// empty text. The rules still have to run, because a missing field is theirs to report.
TEST(ValidationCommand, AnEmptyBlockGivesNoFindingAndStillRunsTheRules) {
  RunFixture fixture;
  fixture.run();
  EXPECT_TRUE(fixture.ergebnis.findings.empty());
  EXPECT_EQ(fixture.regelwerk.calls, (std::vector<std::string>{"prepare", "alleRegeln"}));
}

TEST(ValidationCommand, WritesOnlyTheStartOfTheRulesToASilentLogAndTimesTheRunWhenTracing) {
  RunFixture silent;
  silent.daten.add(EMPTY_NAME, "");
  silent.run();
  // The start line is recorded although no level was enabled for this fixture. The block contains
  // an empty name, so the comparison also shows that a formal finding adds no log line of its own.
  EXPECT_EQ(silent.logger.lines, (std::vector<RecordingLogger::Line>{{"debug", START_RULES}}));

  RunFixture tracing({"trace"});
  tracing.run();
  const std::vector<std::string> traces = tracing.lines("trace");
  ASSERT_FALSE(traces.empty());
  // Only the beginning and end are compared because the measured time between them differs from
  // run to run. The timing must be the last trace line.
  EXPECT_TRUE(traces.back().starts_with("Die Validierung der neuen Schnittstelle benoetigt : ")) << traces.back();
  EXPECT_TRUE(traces.back().ends_with(" microsec"));
}

// A condition that answers whether it was asked for the name field.
class NameCondition : public IApplikationsBed {
 public:
  // Answers from the occurrence's name alone and ignores the data, both sets and the logger, so
  // the result depends only on which occurrence the controller passes in.
  bool evaluate(IDaten*, const IIdentifier* occurrence, std::set<const IIdentifier*>&,
                const std::set<const IIdentifier*>&, ILogger*) override {
    return occurrence->getName() == NAME;
  }
};

TEST(ValidationCommand, TheRulesAskTheConditionsHandedToTheRun) {
  RunFixture fixture;
  NameCondition condition;
  // The map holds a plain pointer to a local object, so the condition has to live until the run
  // has ended.
  fixture.conditions["NurName"] = &condition;
  std::vector<ValidationResult> answers;
  fixture.regelwerk.rules.push_back([&](MainValidatorController& controller) {
    // The rule asks with the internal name "Name", while the condition compares with NAME, the
    // name used in external identifiers. The controller therefore has to translate the occurrence
    // before it calls the condition. The two questions give 0 where the condition returned true
    // and 2 where it returned false.
    answers.push_back(controller.applikationsBedingung("NurName", RtInternalIdentifier("Name", {1, 1, 1}, -2)));
    answers.push_back(controller.applikationsBedingung("NurName", RtInternalIdentifier("Text", {1, 1, 1}, -2)));
  });
  fixture.run();
  EXPECT_EQ(answers, (std::vector<ValidationResult>{0, 2}));
}

// Without control data the command has to supply its own: all rules, formal check plus rules, and
// a check time that is set. Only checkFormal is called, so these values must exist before any rule
// runs.
TEST(CheckCommand, WithoutControlDataChecksAllRulesWithTheDataHandedIn) {
  RunDaten daten{{at(NAME, {1, 1, 1}), ""}, {at(TEXT, {1, 1, 1}), "frei"}};
  RecordingLogger logger;
  CopyingErgebnis ergebnis;
  ScriptedRegelwerk regelwerk;
  CheckCommand command(&regelwerk, &runModel().getValidierung(), &logger, &daten);
  command.checkFormal(&ergebnis);

  EXPECT_EQ(command.getKontrolldaten().regelart, REGELART_ALLE);
  EXPECT_EQ(command.getKontrolldaten().pruefmodus, PRUEFMODUS_FORMAL_UND_REGELN);
  EXPECT_FALSE(command.getKontrolldaten().pruefzeitpunkt.is_not_a_date_time());
  ASSERT_EQ(ergebnis.findings.size(), 1u);
  EXPECT_EQ(ergebnis.findings[0].key, errorkeys::feldLeer);
  // The store can be read after the formal check alone, so checkFormal also fills it from the data
  // handed to the constructor.
  EXPECT_EQ(command.getSpeicher().getDeliveredText(RtInternalIdentifier("Text", {1, 1, 1}, -2)), "frei");
}

}  // namespace
}  // namespace kelbonrules_54_0::testing
