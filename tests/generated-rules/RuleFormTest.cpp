// The common form of the rules: a finding per holding chain, and an
// evaluation failure that becomes one finding of its rule while the run goes
// on.
#include "generated-rules/RuleForm.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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
  harness.ergebnis.beforeAdd = [fail, refused = false](const RecordedFinding& finding) mutable {
    if (finding.key == "110085074" && !refused) {
      refused = true;
      fail();
    }
  };
}

// allEmpty never yields true: the finding comes from an undetermined test.
TEST(RuleFormTest, ReportsWhenTheChainHoldsUndetermined) {
  RuleHarness harness;
  const std::vector<RecordedFinding>& findings = harness.run(withoutCreationDate(), REGELART_FEHLER);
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
    const std::vector<RecordedFinding>& findings = harness.run(values, REGELART_FEHLER);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].name, "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld");
    EXPECT_EQ(findings[0].key, "110085074");
    EXPECT_EQ(findings[0].occurrence.getName(), ERSTELLUNGSDATUM);
    EXPECT_EQ(findings[0].occurrence.getUsb(), kelbonrules_54_0::INDEX_NONE);
    EXPECT_EQ(findings[0].text, FAILURE + "Ergebnis voll");
    EXPECT_EQ(findings[1].name, "/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld");
  }
}

TEST(RuleFormTest, LetsOtherExceptionsLeaveTheRun) {
  RuleHarness harness;
  refuseFirstCreationDateFinding(harness, [] { throw 7; });
  EXPECT_THROW(harness.run(without(withoutCreationDate(), {kamso::LIEFERANT + "/Ort"}), REGELART_FEHLER), int);
  EXPECT_TRUE(harness.ergebnis.findings.empty());
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
