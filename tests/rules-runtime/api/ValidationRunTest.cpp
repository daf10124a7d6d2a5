// Whole validation runs end to end: blocks of the run form through the real
// validation command, with a rule set written in the form of generated rules
// (a document-level presence rule with a field reference, a count over three
// sections, a length rule, a cross-field amount rule, a rule that fails, a
// ratio hint) and a sink that records every finding.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rules-runtime/core/Severity.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "rules-runtime/values/Comparisons.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "tests/rules-runtime/api/RunFixture.hpp"

namespace kelbonrules_54_0::testing {
namespace {

using namespace run;
using namespace vergleichsoperator;

// The frame every generated rule shares: declare the rule, walk the one
// combination of its index pattern, report when the chain holds, and turn
// an evaluation failure into a finding of the rule.
template <typename Chain>
void generatedRule(MainValidatorController& mvc, const std::string& path, int severity, const std::vector<int>& pattern,
                   const std::string& reportField, const std::string& number, const std::string& text, Chain holds) {
  // The rule has to be declared before anything is reported, because report and reportException
  // receive neither path nor severity. The findings take their name and kind from this call.
  mvc.setRule(path, severity, 0);
  // The same pattern serves as lower and upper bound, so each index has a single value and the
  // loop body runs once.
  const RepetitionSpace space(pattern, std::vector<int>(pattern));
  try {
    RepetitionIterator iterator = space.iterator();
    while (iterator.hasNext()) {
      const IterationState state = iterator.next();
      // The chain states the violation, not the valid state: true means that a finding is written.
      if (holds(state)) mvc.report(reportField, state, number, text);
    }
  } catch (const std::exception& error) {
    // The state of the loop is out of scope here, so the finding is placed at the first state of
    // the space. Catching inside the frame ends this rule only, and the rules after it still run.
    mvc.reportException(reportField, space.firstState(), number, error);
  }
}

// The leading -2 is the value the test later expects from getUsb, and the remaining entries are
// the repetition indices. Fields of the Kopf and Posten rules have three of them, as in
// Name[1,1,1], and those below Fall have four, as in Steuer[1,1,1,1].
const std::vector<int> KOPF_PATTERN{-2, 1, 1, 1};
const std::vector<int> FALL_PATTERN{-2, 1, 1, 1, 1};
// The rules test for "!= FALSE" instead of for true, so a result that is neither true nor false
// also counts as holding.
constexpr ValidationResult FALSE = 2;

// Reports when the name is empty, which includes a block without the field. The placeholder
// between the dollar signs names the field and its indices, and in the reported text it becomes
// the path /Meldung/Kopf/Name[1,1,1], still between dollar signs.
void namePflichtfeld(MainValidatorController& mvc) {
  const std::vector<FieldSelector> name{fieldSelector("Name", {1, 1, 1})};
  generatedRule(mvc, "/Meldung/Kopf/Name_Pflichtfeld", SEVERITY_FEHLER, KOPF_PATTERN, "Name", "11000001",
                "Bitte machen Sie Angaben im Feld '$Name@-2@1@1@1$'.",
                [&](const IterationState& state) { return mvc.allEmpty(state, name) != FALSE; });
}

void einAbschnitt(MainValidatorController& mvc) {
  const std::vector<FieldSelector> sections{groupSelector(VORGANG, {1, 1, 1}), groupSelector(ANTRAG, {1, 1, 1}),
                                            groupSelector(ZAHLUNG, {1, 1, 1})};
  generatedRule(mvc, "/Meldung/Fall/Ein_Abschnitt", SEVERITY_FEHLER, FALL_PATTERN, "Kennung", "11000002",
                "Es darf nur entweder Vorgang, Antrag oder Zahlung angegeben sein.", [&](const IterationState& state) {
                  // Counts sections, not fields. UMSATZ and STEUER together fill one section, and
                  // a Kennung beside them fills a second. The comparison is "not equal to 1", so a
                  // block without any section (0) is reported just like one with two.
                  const ZYMRationalNumber count = mvc.countFilled(state, sections);
                  return RuntimeController::compareNumbers(UNGLEICH, count, ZYMRationalNumber("1")) != FALSE;
                });
}

void kennungLaenge(MainValidatorController& mvc) {
  const FieldSelector kennung = fieldSelector("Kennung", {1, 1, 1, 1});
  generatedRule(mvc, "/Meldung/Fall/Antrag/Kennung_Laenge", SEVERITY_FEHLER, FALL_PATTERN, "Kennung", "11000003",
                "Die Kennung '$Kennung@-2@1@1@1@1.Wert$' muss zehn Zeichen lang sein.",
                [&](const IterationState& state) {
                  // The first condition confines the rule to blocks that deliver a Kennung, so the
                  // Plausible case, which has none, gets no finding. For "ABC" the length is 3,
                  // which differs from 10, and the rule reports. The ".Wert" in the placeholder
                  // puts the value into the text instead of the field's path.
                  return mvc.anyFilled(state, {kennung}) != FALSE &&
                         RuntimeController::compareNumbers(UNGLEICH, mvc.getLength(state, kennung),
                                                           ZYMRationalNumber("10")) != FALSE;
                });
}

void steuerUmsatz(MainValidatorController& mvc) {
  const FieldSelector steuer = fieldSelector("Steuer", {1, 1, 1, 1});
  const FieldSelector umsatz = fieldSelector("Umsatz", {1, 1, 1, 1});
  generatedRule(mvc, "/Meldung/Fall/Vorgang/Steuer_Umsatz", SEVERITY_FEHLER, FALL_PATTERN, "Steuer", "110000004",
                "Die Steuer '$Steuer@-2@1@1@1@1$' darf den Umsatz '$Umsatz@-2@1@1@1@1$' nicht übersteigen.",
                [&](const IterationState& state) {
                  return RuntimeController::compareNumbers(GROESSER, mvc.getNumber(state, steuer),
                                                           mvc.getNumber(state, umsatz)) != FALSE;
                });
}

// Reads a single value through a selector of three rows, which the value API
// refuses with a std::invalid_argument.
void postenNegativ(MainValidatorController& mvc) {
  FieldSelectorBuilder builder;
  // The middle index is a range while the outer two are fixed, so the selector covers several rows
  // of Betrag_0 although getNumber reads a single value. The failure therefore does not depend on
  // the block, and it occurs even when no Posten is delivered.
  builder.setName("Betrag_0").setIsField(FieldSelectorBuilder::IS_FIELD).setUsb(-2);
  builder.addIndex(1).addIndexRange(1, MAX_POSTEN).addIndex(1);
  FieldSelector posten;
  builder.build(posten);
  generatedRule(mvc, "/Meldung/Posten/Betrag_Negativ", SEVERITY_FEHLER, KOPF_PATTERN, "Betrag_0", "11000006",
                "Die Posten enthalten einen negativen Betrag.", [&](const IterationState& state) {
                  return RuntimeController::compareNumbers(KLEINER, mvc.getNumber(state, posten),
                                                           ZYMRationalNumber("0")) != FALSE;
                });
}

void steuerSatz(MainValidatorController& mvc) {
  const FieldSelector steuer = fieldSelector("Steuer", {1, 1, 1, 1});
  const FieldSelector umsatz = fieldSelector("Umsatz", {1, 1, 1, 1});
  generatedRule(mvc, "/Meldung/Fall/Vorgang/Steuer_Satz", SEVERITY_HINWEIS, FALL_PATTERN, "Steuer", "11000005",
                "Die Steuer weicht um mehr als einen Euro von 19 % des Umsatzes ab.", [&](const IterationState& state) {
                  // Without a turnover there is no expected tax to compare with, so the rule ends
                  // before it reads a number.
                  if (mvc.anyFilled(state, {umsatz}) == FALSE) return false;
                  // A turnover of 100.00 gives an expected tax of 19. The delivered 19.00 lies
                  // within the tolerance, while 120.00 is off by 101 and yields the hint. The
                  // product is formed with rational numbers, so no rounding error can shift the
                  // boundary.
                  const ZYMRationalNumber expected = mvc.getNumber(state, umsatz) * ZYMRationalNumber("0.19");
                  return RuntimeController::compareNumbers(TOLERANZ_1, mvc.getNumber(state, steuer), expected) != FALSE;
                });
}

// The rule lists of the probe rule set by rule kind.
class ProbeRegelwerk : public IValidatorIntern {
 public:
  // The rules build their selectors on every call and keep no state, so there is nothing to set
  // up.
  void prepare(MainValidatorController&) const override {}
  void alleRegeln(MainValidatorController& mvc, const Kontrolldaten& kontrolldaten) const override {
    const std::int32_t regelart = kontrolldaten.getRegelart();
    // The kind is checked before the first rule runs, so an unknown one leaves no findings from
    // rules behind. The throw lies outside generatedRule and is therefore not turned into a
    // finding. REGELART_KEINE passes this check and then matches neither branch below.
    if (regelart < REGELART_FEHLER || regelart > REGELART_ALLE) {
      throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
    }
    if (regelart == REGELART_FEHLER || regelart == REGELART_ALLE) {
      // The order of this list, followed by the hint rule, is the order of the findings. The
      // expected lists of the run cases depend on it.
      for (auto rule : {namePflichtfeld, einAbschnitt, kennungLaenge, steuerUmsatz, postenNegativ}) rule(mvc);
    }
    if (regelart == REGELART_HINWEISE || regelart == REGELART_ALLE) steuerSatz(mvc);
  }
};

// The expected form of one copied finding. The occurrence is kept as text and compared with the
// output of runIdentifierText.
struct Expected {
  std::string kind;
  std::string name;
  std::string key;
  std::string occurrence;
  std::string text;
};

// A failed rule reports this text instead of its own message. It includes the wording of the value
// API's exception, so a change there also changes this expectation.
const std::string FAILURE_TEXT =
    "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Internal error: the method must not be called for "
    "repeatable templates!";
const Expected NAME_MISSING{"Fehler", "/Meldung/Kopf/Name_Pflichtfeld", "11000001", "/Meldung/Kopf/Name[1,1,1]",
                            "Bitte machen Sie Angaben im Feld '$/Meldung/Kopf/Name[1,1,1]$'."};
const Expected TWO_SECTIONS{"Fehler", "/Meldung/Fall/Ein_Abschnitt", "11000002",
                            "/Meldung/Fall/Antrag/Kennung[1,1,1,1]",
                            "Es darf nur entweder Vorgang, Antrag oder Zahlung angegeben sein."};
const Expected SHORT_KENNUNG{"Fehler", "/Meldung/Fall/Antrag/Kennung_Laenge", "11000003",
                             "/Meldung/Fall/Antrag/Kennung[1,1,1,1]", "Die Kennung 'ABC' muss zehn Zeichen lang sein."};
const Expected TAX_ABOVE_TURNOVER{
    "Fehler", "/Meldung/Fall/Vorgang/Steuer_Umsatz", "110000004", "/Meldung/Fall/Vorgang/Steuer[1,1,1,1]",
    "Die Steuer '$/Meldung/Fall/Vorgang/Steuer[1,1,1,1]$' darf den Umsatz '$/Meldung/Fall/Vorgang/Umsatz[1,1,1,1]$' "
    "nicht übersteigen."};
const Expected RULE_FAILED{"Fehler", "/Meldung/Posten/Betrag_Negativ", "11000006", "/Meldung/Posten/Betrag[1,1,1]",
                           FAILURE_TEXT};
const Expected RATIO_HINT{"Hinweis", "/Meldung/Fall/Vorgang/Steuer_Satz", "11000005",
                          "/Meldung/Fall/Vorgang/Steuer[1,1,1,1]",
                          "Die Steuer weicht um mehr als einen Euro von 19 % des Umsatzes ab."};
// The text stays empty because the test does not compare texts of the formal check.
const Expected TAX_REJECTED{"Fehler", "formalePruefung", errorkeys::zahlHatUngueltigeZeichen,
                            "/Meldung/Fall/Vorgang/Steuer[1,1,1,1]", ""};

// Holds one block, the kind of rules to run and the complete list of findings. An additional
// finding fails the case just as a missing or reordered one does.
struct RunCase {
  std::string name;
  std::int32_t regelart;
  std::vector<std::pair<RtExternalIdentifier, std::string>> entries;
  std::vector<Expected> findings;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

const std::pair<RtExternalIdentifier, std::string> ANNA{at(NAME, {1, 1, 1}), "Anna"};
const std::pair<RtExternalIdentifier, std::string> UMSATZ_100{at(UMSATZ, {1, 1, 1, 1}), "100.00"};
const std::pair<RtExternalIdentifier, std::string> STEUER_19{at(STEUER, {1, 1, 1, 1}), "19.00"};
const std::pair<RtExternalIdentifier, std::string> STEUER_120{at(STEUER, {1, 1, 1, 1}), "120.00"};

// RULE_FAILED appears in each case that runs the error rules, since postenNegativ fails for any
// block. In RejectedTaxIsNotEvaluable the formal finding comes first. The turnover still fills the
// Vorgang section, so the section rule stays silent, and the tax "12x" triggers neither of the two
// amount rules. NoRules has no name and a tax that is too high, yet expects nothing because no
// rule is selected.
const std::vector<RunCase> kRunCases = {
    {"Plausible", REGELART_ALLE, {ANNA, UMSATZ_100, STEUER_19}, {RULE_FAILED}},
    {"NameMissingTwoSectionsShortKennung",
     REGELART_ALLE,
     {UMSATZ_100, STEUER_19, {at(KENNUNG, {1, 1, 1, 1}), "ABC"}},
     {NAME_MISSING, TWO_SECTIONS, SHORT_KENNUNG, RULE_FAILED}},
    {"NoSection", REGELART_ALLE, {ANNA}, {TWO_SECTIONS, RULE_FAILED}},
    {"TaxAboveTurnover", REGELART_ALLE, {ANNA, UMSATZ_100, STEUER_120}, {TAX_ABOVE_TURNOVER, RULE_FAILED, RATIO_HINT}},
    {"RejectedTaxIsNotEvaluable",
     REGELART_ALLE,
     {UMSATZ_100, {at(STEUER, {1, 1, 1, 1}), "12x"}},
     {TAX_REJECTED, NAME_MISSING, RULE_FAILED}},
    {"ErrorRulesOnly", REGELART_FEHLER, {ANNA, UMSATZ_100, STEUER_120}, {TAX_ABOVE_TURNOVER, RULE_FAILED}},
    {"HintRulesOnly", REGELART_HINWEISE, {ANNA, UMSATZ_100, STEUER_120}, {RATIO_HINT}},
    {"NoRules", REGELART_KEINE, {UMSATZ_100, STEUER_120}, {}},
};

class ValidationRun : public ::testing::TestWithParam<RunCase> {};

// The command is built here instead of through fixture.run() so that the probe rule set takes the
// place of the fixture's scripted one. Data, conditions, logger and sink still come from the
// fixture.
TEST_P(ValidationRun, ReportsTheFindingsOfTheFormalCheckAndOfEveryRuleInListOrder) {
  RunFixture fixture;
  fixture.kontrolldaten.regelart = GetParam().regelart;
  for (const auto& [occurrence, value] : GetParam().entries) fixture.daten.add(occurrence, value);
  ProbeRegelwerk regelwerk;
  ValidationCommand command(&regelwerk, fixture.kontrolldaten, &runModel().getValidierung(), &fixture.logger);
  command.execute(&fixture.daten, fixture.conditions, &fixture.ergebnis);

  const std::vector<CopiedFinding>& findings = fixture.ergebnis.findings;
  // This has to be an ASSERT: the loop indexes both lists with the same i, and continuing with
  // different sizes could read past the end of the expected one.
  ASSERT_EQ(findings.size(), GetParam().findings.size());
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Expected& expected = GetParam().findings[i];
    EXPECT_EQ(findings[i].kind, expected.kind) << i;
    EXPECT_EQ(findings[i].name, expected.name) << i;
    EXPECT_EQ(findings[i].key, expected.key) << i;
    EXPECT_EQ(runIdentifierText(findings[i].occurrence), expected.occurrence) << i;
    EXPECT_EQ(findings[i].occurrence.getUsb(), -2) << i;
    // For findings of the formal check, kind, name, key and occurrence are enough. The texts of
    // rule findings are compared in full, including the replaced placeholders.
    if (expected.name != "formalePruefung") {
      EXPECT_EQ(findings[i].text, expected.text) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, ValidationRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& test) { return test.param.name; });

// The counterpart to postenNegativ: an exception inside a rule becomes a finding, but one thrown
// by the rule set itself must pass through execute unchanged. The value 5 lies outside the
// accepted range.
TEST(ValidationRunFailure, ARuleKindTheRuleSetDoesNotKnowLeavesTheRun) {
  RunFixture fixture;
  fixture.kontrolldaten.regelart = 5;
  ProbeRegelwerk regelwerk;
  ValidationCommand command(&regelwerk, fixture.kontrolldaten, &runModel().getValidierung(), &fixture.logger);
  try {
    command.execute(&fixture.daten, fixture.conditions, &fixture.ergebnis);
    // Reached only if execute returns normally. FAIL leaves the test function without throwing, so
    // the handler below cannot swallow it.
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Regelart 5 wird nicht unterstuetzt.");
  }
}

}  // namespace
}  // namespace kelbonrules_54_0::testing
