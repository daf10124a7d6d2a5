// The marker fields of the sections through whole runs: Kz500 with its
// explanation, the direct-debit notice Kz26, the missing business
// identification number and Kz29 of the special advance payment.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/generated-rules/RuleHarness.hpp"
#include "tests/generated-rules/SectionBlocks.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using namespace kamso;
using kelbonrules_54_0::REGELART_ALLE;
using vimo_kamso_2026::testing::PrintTo;

// Checks the marker rules of the three sections by running whole declarations and comparing the
// complete findings, texts included. A Section value carries the paths of one section's rules, so
// the same parameterized tests run over several sections. Each test starts from sections that give
// no marker finding, adds the fields of its case, and passes the result to markerFindings(), which
// keeps only the rules in MARKER_RULES and formal refusals. The expected findings come from one
// builder per rule, so a changed message is corrected in one place.
const std::string VALID_WIDNR = "DE123456788";

// A section and the paths of its marker rules (empty: the section has no
// such rule).
struct Section {
  // Goes in front of the case name in the test names, so it must be unique among the sections and
  // hold only characters allowed there.
  const char* name;
  std::string path;
  // The error for a marker without an explanation or the reverse; hinted below is the path for the
  // case where both are given.
  std::string explained;
  std::string hinted;
  std::string debit;
  std::string identified;
};

// The extension has no direct-debit rule, which is why MARKER_RULES leaves out its debit path and
// DebitTest runs only over the other two sections.
const Section DF{"Df",
                 DAUERFRIST,
                 DAUERFRIST + "/Kz500_Begr_Gemeinsam",
                 DAUERFRIST + "/Kz500_Hinweis",
                 "",
                 DAUERFRIST + "/WIdNr_Hinweis"};
const Section SVZ{"Svz",
                  SONDERVORAUSZAHLUNG,
                  SONDERVORAUSZAHLUNG + "/Kz500_Begr_Gemeinsam",
                  SONDERVORAUSZAHLUNG + "/Kz500_Hinweis",
                  SONDERVORAUSZAHLUNG + "/Kz26_Hinweis",
                  SONDERVORAUSZAHLUNG + "/WIdNr_Hinweis"};
const Section KAMSO{"Kamso",
                    BOGEN,
                    BOGEN + "/Kz500_Begr_Gemeinsam",
                    BOGEN + "/Kz500_Hinweis",
                    BOGEN + "/Kz26_Hinweis",
                    BOGEN + "/WIdNr_Hinweis"};
const std::string KZ29_OHNE_KZ10 = SONDERVORAUSZAHLUNG + "/Svz_Kz29_ohne_Kz10";

// The filter for markerFindings(). A marker rule missing from this set would have its findings
// dropped, and tests expecting silence would pass without checking it. It must stay below the
// three sections, because objects in one source file are initialized in the order of their
// definitions.
const std::set<std::string> MARKER_RULES = {DF.explained, DF.hinted,   DF.identified,    SVZ.explained,
                                            SVZ.hinted,   SVZ.debit,   SVZ.identified,   KAMSO.explained,
                                            KAMSO.hinted, KAMSO.debit, KAMSO.identified, KZ29_OHNE_KZ10};

// A section that is present through its year and gives its business
// identification number, so that none of its markers asks for a finding.
FieldValues quietSection(const Section& section) {
  // The year alone makes the section present. Without the number, the identification hint would
  // turn up in each test that compares the whole list.
  return {{section.path + "/Jahr", "2026"}, {section.path + "/WIdNr", VALID_WIDNR}};
}

// All three sections are present together, so a rule that wrongly reads a neighbour's field would
// show up. This breaks the rule of exactly one section and leaves mandatory fields empty, but
// those findings are not in MARKER_RULES.
FieldValues quietSections() { return joined({quietSection(DF), quietSection(SVZ), quietSection(KAMSO)}); }

// Each call uses a harness of its own, so no findings carry over between runs. The result is
// returned by value because the harness ends with the call.
std::vector<CopiedFinding> markerFindings(const FieldValues& values) {
  RuleHarness harness;
  return harness.findingsOf(values, REGELART_ALLE, MARKER_RULES);
}

// One text serves both directions of the mistake, and the finding sits on Kz500 in either case,
// even when the explanation is the field that is missing.
CopiedFinding explanationError(const Section& section) {
  return ruleFinding(findingKind::FEHLER, section.explained, "11085137", section.path + "/Kz500",
                     "Es wurde im Feld " + RuleHarness::placeholderOf(section.path + "/Kz500") +
                         " angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu "
                         "berücksichtigen sind. Im Feld " +
                         RuleHarness::placeholderOf(section.path + "/Kz500_Begruendung") +
                         " wurden jedoch keine Angaben gemacht oder umgekehrt.");
}

// Expected only when marker and explanation are both given; with just one of them the section gets
// explanationError() instead.
CopiedFinding explanationHint(const Section& section) {
  return ruleFinding(findingKind::HINWEIS, section.hinted, "110085049", section.path + "/Kz500",
                     "Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die "
                     "Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt "
                     "werden sollen. Vorsorglich weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, "
                     "Stundung, Verrechnung und Einspruch hier nicht berücksichtigt werden. Bitte teilen Sie diese "
                     "Angaben dem Finanzamt gesondert mit.");
}

// Call this only for a section that has a debit path, so not for DF.
CopiedFinding debitHint(const Section& section) {
  return ruleFinding(findingKind::HINWEIS, section.debit, "11085155", section.path + "/Kz26",
                     "Sie haben das SEPA-Lastschriftmandat für diesen Zeitraum nicht verwendet. Bitte denken Sie "
                     "daran, einen verbleibenden Restbetrag rechtzeitig an die Finanzkasse zu überweisen.");
}

// Placed on the very field that is missing, not on one that was given.
CopiedFinding identificationHint(const Section& section) {
  return ruleFinding(findingKind::HINWEIS, section.identified, "11085154", section.path + "/WIdNr",
                     "Bitte geben Sie Ihre Wirtschafts-Identifikationsnummer (W-IdNr.) an.");
}

// "<section><case>", the name of a test over a section and a case.
template <typename Param>
std::string sectionCaseName(const ::testing::TestParamInfo<Param>& info) {
  // Df with MarkerOnly becomes "DfMarkerOnly". The first name has to be turned into a std::string,
  // since two character pointers cannot be added. Any case type works as long as it has a name and
  // stands second in the tuple.
  return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

// Which of Kz500 and its explanation a section gives, and whether that asks
// for the section's error or its hint.
struct ExplanationCase {
  const char* name;
  bool marker;
  bool reason;
  // Error and hint exclude each other: exactly one of the two fields gives the error, both give
  // the hint, neither gives nothing.
  bool error;
  bool hint;
};

class ExplanationTest : public ::testing::TestWithParam<std::tuple<Section, ExplanationCase>> {};

// Only the section under test gets the added fields. As the whole list is compared, a finding from
// either of the other two sections fails the test as well.
TEST_P(ExplanationTest, MarkerAndReasonGoTogether) {
  const auto& [section, c] = GetParam();
  FieldValues values = quietSections();
  if (c.marker) values.push_back({section.path + "/Kz500", "1"});
  if (c.reason) values.push_back({section.path + "/Kz500_Begruendung", "Eine Anlage folgt."});
  std::vector<CopiedFinding> expected;
  if (c.error) expected.push_back(explanationError(section));
  if (c.hint) expected.push_back(explanationHint(section));
  EXPECT_EQ(markerFindings(values), expected);
}

// Three sections times four cases make twelve tests.
INSTANTIATE_TEST_SUITE_P(EverySection, ExplanationTest,
                         ::testing::Combine(::testing::Values(DF, SVZ, KAMSO),
                                            ::testing::Values(ExplanationCase{"Neither", false, false, false, false},
                                                              ExplanationCase{"MarkerOnly", true, false, true, false},
                                                              // Reported on Kz500 although that is the empty one.
                                                              ExplanationCase{"ReasonOnly", false, true, true, false},
                                                              ExplanationCase{"Both", true, true, false, true})),
                         sectionCaseName<ExplanationTest::ParamType>);

// The extension gets only the marker and the special advance payment only the explanation. A rule
// looking across sections would see a complete pair and stay silent, whereas here both sections
// must report, the extension first.
TEST(ExplanationRules, EachSectionLooksOnlyAtItsOwnFields) {
  const FieldValues values =
      joined({quietSections(),
              {{DAUERFRIST + "/Kz500", "1"}, {SONDERVORAUSZAHLUNG + "/Kz500_Begruendung", "Eine Anlage folgt."}}});
  EXPECT_EQ(markerFindings(values), (std::vector<CopiedFinding>{explanationError(DF), explanationError(SVZ)}));
}

// If the refused marker counted as empty, the explanation would stand alone and bring the error;
// if it counted as given, the hint would follow. The formal finding alone shows that neither
// happens.
TEST(ExplanationRules, AKz500OutsideItsEnumerationIsRefusedFormallyAndCountsAsNeitherGivenNorEmpty) {
  const FieldValues values =
      joined({quietSections(), {{BOGEN + "/Kz500", "5"}, {BOGEN + "/Kz500_Begruendung", "Eine Anlage folgt."}}});
  EXPECT_TRUE(onlyFormalFinding(markerFindings(values), "stringFalschesMuster", BOGEN + "/Kz500"));
}

// A Kz26 value and the findings it gives: the yes field takes only "1", so
// any other text is refused before the hint could look at it.
struct DebitCase {
  const char* name;
  const char* value;  // nullptr: no Kz26
  // At most one of hint and refused is set, and with neither the test expects no finding at all.
  bool hint;
  bool refused;
};

class DebitTest : public ::testing::TestWithParam<std::tuple<Section, DebitCase>> {};

TEST_P(DebitTest, HintsWhenTheDirectDebitIsNotUsed) {
  const auto& [section, c] = GetParam();
  FieldValues values = quietSections();
  if (c.value != nullptr) values.push_back({section.path + "/Kz26", c.value});
  const std::vector<CopiedFinding> findings = markerFindings(values);
  // A refused value is checked separately, because its finding is a formal one on the field and
  // has no rule path from the Section.
  if (c.refused) {
    EXPECT_TRUE(onlyFormalFinding(findings, "feldJaFalsch", section.path + "/Kz26"));
  } else {
    // The empty list is spelled out as a vector because a bare brace list cannot be an operand of
    // the conditional operator.
    EXPECT_EQ(findings, c.hint ? std::vector<CopiedFinding>{debitHint(section)} : std::vector<CopiedFinding>{});
  }
}

// DF is left out on purpose, as it has no such rule; two sections times three cases make six
// tests.
INSTANTIATE_TEST_SUITE_P(EverySection, DebitTest,
                         ::testing::Combine(::testing::Values(SVZ, KAMSO),
                                            ::testing::Values(DebitCase{"Set", "1", true, false},
                                                              DebitCase{"Absent", nullptr, false, false},
                                                              DebitCase{"OtherText", "2", false, true})),
                         sectionCaseName<DebitTest::ParamType>);

// The section's business identification number and what it gives.
enum class Widnr { SECTION_ABSENT, MISSING, VALID, INVALID };

struct IdentificationCase {
  const char* name;
  // The state chosen here decides which fields the test puts back after removing the section.
  Widnr widnr;
};

class IdentificationTest : public ::testing::TestWithParam<std::tuple<Section, IdentificationCase>> {};

TEST_P(IdentificationTest, HintsWhenAPresentSectionLacksTheNumber) {
  const auto& [section, c] = GetParam();
  // The whole section is taken out first and then rebuilt step by step. SECTION_ABSENT adds
  // nothing back, while MISSING adds only the year, and this one field makes the difference
  // between silence and the hint.
  FieldValues values = without(quietSections(), {section.path});
  if (c.widnr != Widnr::SECTION_ABSENT) values.push_back({section.path + "/Jahr", "2026"});
  if (c.widnr == Widnr::VALID) values.push_back({section.path + "/WIdNr", VALID_WIDNR});
  // One digit short of VALID_WIDNR, eight instead of nine. The format check refuses it, and the
  // hint must not follow, because a refused number is not a missing one.
  if (c.widnr == Widnr::INVALID) values.push_back({section.path + "/WIdNr", "DE12345678"});
  const std::vector<CopiedFinding> findings = markerFindings(values);
  if (c.widnr == Widnr::INVALID) {
    EXPECT_TRUE(onlyFormalFinding(findings, "ungueltigeWirtschaftsIdentifikationsnummer", section.path + "/WIdNr"));
  } else {
    EXPECT_EQ(findings, c.widnr == Widnr::MISSING ? std::vector<CopiedFinding>{identificationHint(section)}
                                                  : std::vector<CopiedFinding>{});
  }
}

INSTANTIATE_TEST_SUITE_P(EverySection, IdentificationTest,
                         ::testing::Combine(::testing::Values(DF, SVZ, KAMSO),
                                            ::testing::Values(IdentificationCase{"SectionAbsent",
                                                                                 Widnr::SECTION_ABSENT},
                                                              IdentificationCase{"Missing", Widnr::MISSING},
                                                              IdentificationCase{"Valid", Widnr::VALID},
                                                              IdentificationCase{"Invalid", Widnr::INVALID})),
                         sectionCaseName<IdentificationTest::ParamType>);

// The values are added to the quiet sections, so a case names only the fields that matter to it.
struct SetOffCase {
  const char* name;
  FieldValues values;
  bool error;
};

class SetOffTest : public ::testing::TestWithParam<SetOffCase> {};

TEST_P(SetOffTest, Kz29OfTheSpecialPaymentNeedsACorrectedReturn) {
  const SetOffCase& c = GetParam();
  // Built for each case but compared only when the case expects the error; the finding lies on
  // Kz29, the field that was given, not on the missing Kz10.
  const std::vector<CopiedFinding> expected = {ruleFinding(
      findingKind::FEHLER, KZ29_OHNE_KZ10, "11085150", SONDERVORAUSZAHLUNG + "/Kz29",
      "Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist beziehungsweise "
      "dass der Erstattungsbetrag abgetreten ist. Die Erklärung der Kennzahl 29 macht bei der Sondervorauszahlung nur "
      "Sinn, sofern es sich um eine berichtigte Anmeldung handelt. Bitte die Angabe zu Kennzahl 29 entfernen "
      "beziehungsweise, sofern es sich um eine berichtigte Anmeldung handelt, die Eintragung bei Kennzahl 10 "
      "ergänzen.")};
  EXPECT_EQ(markerFindings(joined({quietSections(), c.values})), c.error ? expected : std::vector<CopiedFinding>{});
}

// Only the first case fails the rule. The last one uses the same field number in another section,
// which shows that the rule reads the special advance payment's own Kz29.
INSTANTIATE_TEST_SUITE_P(Cases, SetOffTest,
                         ::testing::Values(SetOffCase{"Kz29WithoutKz10", {{SONDERVORAUSZAHLUNG + "/Kz29", "1"}}, true},
                                           SetOffCase{"Kz29WithKz10",
                                                      {{SONDERVORAUSZAHLUNG + "/Kz29", "1"},
                                                       {SONDERVORAUSZAHLUNG + "/Kz10", "1"}},
                                                      false},
                                           SetOffCase{"Kz10Only", {{SONDERVORAUSZAHLUNG + "/Kz10", "1"}}, false},
                                           // The advance return's Kz29 is none of this rule's business.
                                           SetOffCase{"Kz29OfTheAdvanceReturn", {{BOGEN + "/Kz29", "1"}}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vimo_kamso_2026::testing
