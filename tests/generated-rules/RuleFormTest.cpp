// The common form of the rules: a finding per holding chain, and an
// evaluation failure that becomes one finding of its rule while the run goes
// on.
#include "generated-rules/RuleForm.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/Severity.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::REGELART_FEHLER;
using ::testing::ElementsAre;

const std::string ERSTELLUNGSDATUM = kamso::ROOT + "/Erstellungsdatum";
const std::string FAILURE = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

// The block without its creation date: the first document-level rule fires,
// the others do not.
FieldValues withoutCreationDate() {
  return without(kelbonrules_54_0::testing::validAdvanceReturn(), {ERSTELLUNGSDATUM});
}

// A sink that refuses the first finding with the message number of the
// creation-date rule, with the exception made by fail.
template <typename Fail>
void refuseFirstCreationDateFinding(RuleHarness& harness, Fail fail) {
  harness.ergebnis.beforeAdd = [fail, refused = false](const CopiedFinding& finding) mutable {
    if (finding.key == "110085074" && !refused) {
      refused = true;
      fail();
    }
  };
}

// allEmpty never yields true: the finding comes from an undetermined test.
TEST(RuleFormTest, ReportsWhenTheChainHoldsUndetermined) {
  RuleHarness harness;
  const std::vector<CopiedFinding>& findings = harness.run(withoutCreationDate(), REGELART_FEHLER);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, findingKind::FEHLER);
  EXPECT_EQ(findings[0].name, "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld");
  EXPECT_EQ(findings[0].key, "110085074");
  EXPECT_EQ(findings[0].occurrence.getName(), ERSTELLUNGSDATUM);
  EXPECT_THAT(findings[0].occurrence.getIndices(), ElementsAre(1, 1));
  EXPECT_EQ(findings[0].occurrence.getUsb(), kelbonrules_54_0::INDEX_NONE);
  EXPECT_EQ(findings[0].text, "Das Erstellungsdatum ist ein Pflichtfeld.");
}

// The failure of the report becomes the rule's own finding, on the first
// combination with the rule's field and number; the other rules still run.
TEST(RuleFormTest, ReportsAStandardExceptionOfTheEvaluationAsTheRulesFinding) {
  const std::vector<std::function<void()>> failures = {
      [] { throw std::runtime_error("Ergebnis voll"); },
      // Not only runtime errors: a logic error of the evaluation must not end
      // the run either.
      [] { throw std::invalid_argument("Ergebnis voll"); },
  };
  for (const auto& fail : failures) {
    RuleHarness harness;
    refuseFirstCreationDateFinding(harness, fail);
    FieldValues values = without(withoutCreationDate(), {kamso::LIEFERANT + "/Ort"});
    const std::vector<CopiedFinding>& findings = harness.run(values, REGELART_FEHLER);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].name, "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld");
    EXPECT_EQ(findings[0].key, "110085074");
    EXPECT_EQ(findings[0].occurrence.getName(), ERSTELLUNGSDATUM);
    EXPECT_EQ(findings[0].occurrence.getUsb(), kelbonrules_54_0::INDEX_NONE);
    EXPECT_EQ(findings[0].text, FAILURE + "Ergebnis voll");
    EXPECT_EQ(findings[1].name, "/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld");
  }
}

// The one state every run of a form evaluates its chain in is the one
// combination a walk of the form's space yields.
TEST(RuleFormTest, KeepsTheOneCombinationOfItsSpace) {
  for (int levels = 1; levels <= 5; ++levels) {
    const RuleForm form("/Anmeldungssteuern/Probe", kelbonrules_54_0::SEVERITY_FEHLER, levels, "Kz83", "1", "Text");
    std::vector<int> pattern(static_cast<std::size_t>(levels) + 1, kelbonrules_54_0::FIRST_REPETITION);
    pattern.front() = kelbonrules_54_0::INDEX_NONE;
    const kelbonrules_54_0::RepetitionSpace space(pattern, std::vector<int>(pattern));
    kelbonrules_54_0::RepetitionIterator walk = space.iterator();
    ASSERT_TRUE(walk.hasNext()) << levels;
    const kelbonrules_54_0::IterationState walked = walk.next();
    EXPECT_FALSE(walk.hasNext()) << levels;
    EXPECT_EQ(form.state().getIndices(), walked.getIndices()) << levels;
    EXPECT_EQ(form.state().getIndices(), pattern) << levels;
    EXPECT_EQ(form.state().getSemanticValue(), walked.getSemanticValue()) << levels;
    EXPECT_EQ(form.state().getOuter(), nullptr) << levels;
  }
}

// A kept value is read at its first use only; a read that throws keeps
// nothing, so the next use reads again.
TEST(RuleFormTest, ReadOnceReadsAtTheFirstUseOnly) {
  ReadOnce<int> kept;
  int reads = 0;
  EXPECT_THROW(kept.get([&]() -> int {
    ++reads;
    throw std::runtime_error("nicht lesbar");
  }),
               std::runtime_error);
  EXPECT_EQ(kept.get([&] { return ++reads * 10; }), 20);
  EXPECT_EQ(kept.get([&] { return ++reads * 10; }), 20);
  EXPECT_EQ(reads, 2);
}

TEST(RuleFormTest, LetsOtherExceptionsLeaveTheRun) {
  RuleHarness harness;
  refuseFirstCreationDateFinding(harness, [] { throw 7; });
  EXPECT_THROW(harness.run(without(withoutCreationDate(), {kamso::LIEFERANT + "/Ort"}), REGELART_FEHLER), int);
  EXPECT_TRUE(harness.ergebnis.findings.empty());
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
