// Which rule lists a run's rule kind runs, in which order and how often, as
// the timing trace of the rules shows it; and the invariants of the lists.
#include "generated-rules/R_vimo_kamso_2026.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated-rules/generated/RegelListen.hpp"
#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::REGELART_ALLE;
using kelbonrules_54_0::REGELART_FEHLER;
using kelbonrules_54_0::REGELART_HINWEISE;
using kelbonrules_54_0::REGELART_KEINE;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::vector<std::string> namesOf(std::span<const RegelEintrag> list) {
  std::vector<std::string> names;
  for (const RegelEintrag& entry : list) names.emplace_back(entry.name);
  return names;
}

std::vector<std::string> concat(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The rule timings of the trace, each as the rule's name and its index mark:
// "mvk_X(0)" for the document-level rules, "mvk_X" for the others.
std::vector<std::string> timedRules(const RuleHarness& harness) {
  static const std::regex timing(R"(^(mvk_\w+(\(\d+\))?): \d+ microsec$)");
  std::vector<std::string> rules;
  for (const auto& [level, text] : harness.logger.lines) {
    std::smatch match;
    if (level == "trace" && std::regex_match(text, match, timing)) rules.push_back(match[1]);
  }
  return rules;
}

std::vector<std::string> marked(std::vector<std::string> names, const std::string& mark) {
  for (std::string& name : names) name += mark;
  return names;
}

TEST(RuleListsTest, HoldEveryRuleOnceWithTheAllRulesListsJoined) {
  EXPECT_EQ(std::size(FEHLER_REGEL_LISTE), 51u);
  EXPECT_EQ(std::size(DOKUMENT_FEHLER_REGEL_LISTE), 6u);
  EXPECT_EQ(std::size(HINWEIS_REGEL_LISTE), 52u);
  const std::vector<std::string> own =
      concat(concat(namesOf(FEHLER_REGEL_LISTE), namesOf(DOKUMENT_FEHLER_REGEL_LISTE)), namesOf(HINWEIS_REGEL_LISTE));
  EXPECT_EQ(std::set<std::string>(own.begin(), own.end()).size(), 109u);
  std::set<RegelFunktion> functions;
  for (auto list :
       {std::span<const RegelEintrag>(FEHLER_REGEL_LISTE), std::span<const RegelEintrag>(HINWEIS_REGEL_LISTE),
        std::span<const RegelEintrag>(DOKUMENT_FEHLER_REGEL_LISTE)}) {
    for (const RegelEintrag& entry : list) {
      EXPECT_TRUE(std::string(entry.name).starts_with("mvk_")) << entry.name;
      EXPECT_TRUE(functions.insert(entry.regel).second) << entry.name;
    }
  }
  EXPECT_EQ(namesOf(ALLE_REGEL_LISTE), concat(namesOf(FEHLER_REGEL_LISTE), namesOf(HINWEIS_REGEL_LISTE)));
  EXPECT_EQ(namesOf(DOKUMENT_ALLE_REGEL_LISTE), namesOf(DOKUMENT_FEHLER_REGEL_LISTE));
}

struct DispatchCase {
  int regelart;
  std::vector<std::string> timed;
};

void PrintTo(const DispatchCase& row, std::ostream* out) { *out << "Regelart " << row.regelart; }

class RuleDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(RuleDispatchTest, RunsTheListsOfTheRuleKindInOrder) {
  RuleHarness harness({"trace"});
  harness.run(kelbonrules_54_0::testing::validAdvanceReturn(), GetParam().regelart);
  EXPECT_THAT(timedRules(harness), ElementsAreArray(GetParam().timed));
}

INSTANTIATE_TEST_SUITE_P(
    RuleKinds, RuleDispatchTest,
    ::testing::Values(DispatchCase{REGELART_FEHLER, concat(marked(namesOf(DOKUMENT_FEHLER_REGEL_LISTE), "(0)"),
                                                           namesOf(FEHLER_REGEL_LISTE))},
                      DispatchCase{REGELART_HINWEISE, namesOf(HINWEIS_REGEL_LISTE)}, DispatchCase{REGELART_KEINE, {}},
                      DispatchCase{REGELART_ALLE,
                                   concat(marked(namesOf(DOKUMENT_FEHLER_REGEL_LISTE), "(0)"),
                                          concat(namesOf(FEHLER_REGEL_LISTE), namesOf(HINWEIS_REGEL_LISTE)))}));

// The formal check still runs for the rule kind 2; the rules are started
// and find nothing to run.
TEST(RuleDispatchTest, RunsTheFormalCheckAloneForNoRules) {
  RuleHarness harness({"info", "debug", "trace"});
  EXPECT_THAT(harness.run({}, REGELART_KEINE), IsEmpty());
  std::vector<std::string> texts;
  for (const auto& line : harness.logger.lines) texts.push_back(line.second);
  EXPECT_THAT(texts, ::testing::Contains("Starte die formale Pruefung"));
  EXPECT_THAT(texts, ::testing::Contains("Starte alleRegeln"));
  EXPECT_THAT(timedRules(harness), IsEmpty());
}

// Formal findings are not reported for such a kind either.
TEST(RuleDispatchTest, RefusesAnUnknownRuleKindBeforeAnyRule) {
  const FieldValues values = with({}, {{kamso::LIEFERANT + "/Name", "Tab\there"}});
  for (const int regelart : {-1, 4}) {
    RuleHarness harness({"trace"});
    try {
      harness.run(values, regelart);
      ADD_FAILURE() << regelart;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
    }
    EXPECT_THAT(harness.ergebnis.findings, IsEmpty());
    EXPECT_THAT(timedRules(harness), IsEmpty());
  }
}

// An empty block has no root group: only the document-level rules run, and
// those only for the kinds that include the error rules.
TEST(RuleDispatchTest, RunsOnlyTheDocumentLevelRulesWithoutARootGroup) {
  for (const int regelart : {REGELART_FEHLER, REGELART_ALLE}) {
    RuleHarness harness({"trace"});
    harness.run({}, regelart);
    EXPECT_THAT(timedRules(harness), ElementsAreArray(marked(namesOf(DOKUMENT_FEHLER_REGEL_LISTE), "(0)")));
  }
  RuleHarness harness({"trace"});
  EXPECT_THAT(harness.run({}, REGELART_HINWEISE), IsEmpty());
  EXPECT_THAT(timedRules(harness), IsEmpty());
}

// The root may occur once: a second occurrence is refused by the formal
// check and never recorded, so the rules of the root run once, for the
// first.
TEST(RuleDispatchTest, RunsTheRootsRulesOnceWhenTheBlockNamesASecondRoot) {
  RuleHarness harness({"trace"});
  FieldValues values = kelbonrules_54_0::testing::validAdvanceReturn();
  values.push_back({kamso::ROOT + "/Erstellungsdatum", "20260511", {2, 1}});
  const std::vector<std::string> paths = harness.paths(values, REGELART_ALLE);
  EXPECT_THAT(paths, ElementsAreArray({RuleHarness::FORMAL + " zuGrosseLfdNummer"}));
  EXPECT_EQ(timedRules(harness).size(), 6u + 51u + 52u);
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
