// The mandatory fields of the sections through whole runs: a present section
// must hold its year, tax number, Kennzahl 09, Kz38 or period.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated-rules/RuleHarness.hpp"
#include "tests/generated-rules/SectionBlocks.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using namespace kamso;
using kelbonrules_54_0::REGELART_ALLE;
using vimo_kamso_2026::testing::PrintTo;

// Ten rules, without pflicht::KAMSO_KZ09, so a missing Kennzahl 09 of the advance return shows in
// no expectation here; YearAndKz09RulesTest.cpp watches that rule. The set is filled during static
// initialisation from the pflicht strings, which are ready by then because their header is
// included above it.
const std::set<std::string> MANDATORY_RULES = {
    pflicht::KAMSO_ZEITRAUM, pflicht::KAMSO_JAHR, pflicht::KAMSO_STEUERNUMMER, pflicht::DF_STEUERNUMMER,
    pflicht::DF_KZ09,        pflicht::DF_JAHR,    pflicht::SVZ_STEUERNUMMER,   pflicht::SVZ_KZ09,
    pflicht::SVZ_KZ38,       pflicht::SVZ_JAHR};

// "Bitte machen Sie Angaben im Feld '<field>'." of the year and tax-number
// rules.
std::string askFor(const std::string& field) {
  return "Bitte machen Sie Angaben im Feld '" + RuleHarness::placeholderOf(field) + "'.";
}

// The error of a mandatory-field rule on its field.
CopiedFinding missing(const std::string& rule, const std::string& number, const std::string& field,
                      const std::string& text) {
  // All four parameters are strings, so the compiler does not notice a swapped pair; the order is
  // rule path, error number, field path, text.
  return ruleFinding(findingKind::FEHLER, rule, number, field, text);
}

// The period rule asks for the period in words and names no field, so its text is spelled out
// instead of coming from askFor.
const CopiedFinding NO_KAMSO_ZEITRAUM = missing(pflicht::KAMSO_ZEITRAUM, "110085037", BOGEN + "/Zeitraum",
                                                "Bitte machen Sie Angaben zum Anmeldungszeitraum.");
const CopiedFinding NO_KAMSO_JAHR = missing(pflicht::KAMSO_JAHR, "110085048", BOGEN + "/Jahr", askFor(BOGEN + "/Jahr"));
// The tax-number rules of all three sections share the number 110085044, as the year rules share
// 110085048. Only the rule path and the field tell such findings apart.
const CopiedFinding NO_KAMSO_STEUERNUMMER =
    missing(pflicht::KAMSO_STEUERNUMMER, "110085044", BOGEN + "/Steuernummer", askFor(BOGEN + "/Steuernummer"));
const CopiedFinding NO_DF_STEUERNUMMER =
    missing(pflicht::DF_STEUERNUMMER, "110085044", DAUERFRIST + "/Steuernummer", askFor(DAUERFRIST + "/Steuernummer"));
// KZ09_TEXT names no field either, so this finding and NO_SVZ_KZ09 agree in number and text and
// differ in rule and field.
const CopiedFinding NO_DF_KZ09 = missing(pflicht::DF_KZ09, "110085045", DAUERFRIST + "/Kz09", pflicht::KZ09_TEXT);
const CopiedFinding NO_DF_JAHR =
    missing(pflicht::DF_JAHR, "110085048", DAUERFRIST + "/Jahr", askFor(DAUERFRIST + "/Jahr"));
const CopiedFinding NO_SVZ_STEUERNUMMER =
    missing(pflicht::SVZ_STEUERNUMMER, "110085044", SONDERVORAUSZAHLUNG + "/Steuernummer",
            askFor(SONDERVORAUSZAHLUNG + "/Steuernummer"));
const CopiedFinding NO_SVZ_KZ09 =
    missing(pflicht::SVZ_KZ09, "110085045", SONDERVORAUSZAHLUNG + "/Kz09", pflicht::KZ09_TEXT);
// askFor does not fit here: the sentence goes on after the field and tells the user that zero may
// be entered, which is how the complete block fills Kz38.
const CopiedFinding NO_SVZ_KZ38 =
    missing(pflicht::SVZ_KZ38, "110085143", SONDERVORAUSZAHLUNG + "/Kz38",
            "Bitte machen Sie Angaben im Feld '" + RuleHarness::placeholderOf(SONDERVORAUSZAHLUNG + "/Kz38") +
                "' (gegebenenfalls 0,-).");
const CopiedFinding NO_SVZ_JAHR =
    missing(pflicht::SVZ_JAHR, "110085048", SONDERVORAUSZAHLUNG + "/Jahr", askFor(SONDERVORAUSZAHLUNG + "/Jahr"));

// Each call builds its own harness, so no finding of an earlier run can slip into the next result.
// Findings of the formal check come through beside those of the listed rules, which
// RefusedFieldTest relies on.
std::vector<CopiedFinding> mandatoryFindings(const FieldValues& values) {
  RuleHarness harness;
  return harness.findingsOf(values, REGELART_ALLE, MANDATORY_RULES);
}

// The baseline of the parameterised tests below: because the complete block gives nothing,
// whatever they find comes from the one field they drop or change.
TEST(SectionRules, SectionsWithEveryDemandedFieldGiveNoFinding) {
  EXPECT_EQ(mandatoryFindings(allThreeSections()), std::vector<CopiedFinding>{});
}

// An empty field of an absent section is not a missing one, so none of the ten rules may fire.
TEST(SectionRules, AbsentSectionsGiveNoFinding) {
  // The tax case holds only a client, so no section is present.
  EXPECT_EQ(mandatoryFindings({{MANDANT + "/Name", "Wendler"}}), std::vector<CopiedFinding>{});
}

struct MissingCase {
  const char* name;
  std::string field;
  CopiedFinding expected;
};

class MissingFieldTest : public ::testing::TestWithParam<MissingCase> {};

// For "DfJahr" the year goes out of the eleven entries of the complete block; tax number and
// Kennzahl 09 keep the extension present, and the result must be NO_DF_JAHR alone. A second
// finding, from this section or another, fails the comparison too.
TEST_P(MissingFieldTest, ThePresentSectionWithoutTheFieldGivesExactlyItsError) {
  const MissingCase& c = GetParam();
  EXPECT_EQ(mandatoryFindings(without(allThreeSections(), {c.field})), std::vector<CopiedFinding>{c.expected});
}

// One case for each rule of MANDATORY_RULES; a rule added there needs its case here. The names
// become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, MissingFieldTest,
    ::testing::Values(MissingCase{"KamsoZeitraum", BOGEN + "/Zeitraum", NO_KAMSO_ZEITRAUM},
                      MissingCase{"KamsoJahr", BOGEN + "/Jahr", NO_KAMSO_JAHR},
                      MissingCase{"KamsoSteuernummer", BOGEN + "/Steuernummer", NO_KAMSO_STEUERNUMMER},
                      MissingCase{"DfSteuernummer", DAUERFRIST + "/Steuernummer", NO_DF_STEUERNUMMER},
                      MissingCase{"DfKz09", DAUERFRIST + "/Kz09", NO_DF_KZ09},
                      MissingCase{"DfJahr", DAUERFRIST + "/Jahr", NO_DF_JAHR},
                      MissingCase{"SvzSteuernummer", SONDERVORAUSZAHLUNG + "/Steuernummer", NO_SVZ_STEUERNUMMER},
                      MissingCase{"SvzKz09", SONDERVORAUSZAHLUNG + "/Kz09", NO_SVZ_KZ09},
                      MissingCase{"SvzKz38", SONDERVORAUSZAHLUNG + "/Kz38", NO_SVZ_KZ38},
                      MissingCase{"SvzJahr", SONDERVORAUSZAHLUNG + "/Jahr", NO_SVZ_JAHR}),
    [](const auto& test) { return std::string(test.param.name); });

// Kennzahl 09 alone makes the section present. The vectors are compared in order, so the sequence
// period, year, tax number is part of the expectation.
TEST(SectionRules, AnAdvanceReturnWithoutPeriodYearAndTaxNumberReportsInListOrder) {
  const FieldValues values = {{BOGEN + "/Kz09", "74931"}};
  EXPECT_EQ(mandatoryFindings(values),
            (std::vector<CopiedFinding>{NO_KAMSO_ZEITRAUM, NO_KAMSO_JAHR, NO_KAMSO_STEUERNUMMER}));
}

TEST(SectionRules, ThreeSectionsWithoutTheirFieldsReportEachSectionApart) {
  // Each section is present through its business identification number only.
  const FieldValues values = {{BOGEN + "/WIdNr", "DE123456788"},
                              {DAUERFRIST + "/WIdNr", "DE123456788"},
                              {SONDERVORAUSZAHLUNG + "/WIdNr", "DE123456788"}};
  // The order inside a section differs: the year comes before the tax number in the advance
  // return, but last in the other two. The extra parentheses keep the commas of the braced list
  // from splitting the macro's arguments.
  EXPECT_EQ(
      mandatoryFindings(values),
      (std::vector<CopiedFinding>{NO_KAMSO_ZEITRAUM, NO_KAMSO_JAHR, NO_KAMSO_STEUERNUMMER, NO_DF_STEUERNUMMER,
                                  NO_DF_KZ09, NO_DF_JAHR, NO_SVZ_STEUERNUMMER, NO_SVZ_KZ09, NO_SVZ_KZ38, NO_SVZ_JAHR}));
}

// A demanded field whose value the formal check refuses is not evaluable:
// the run reports the formal finding, and the mandatory-field rule stays
// silent because its field is not empty.
struct RefusedCase {
  const char* name;
  std::string field;
  std::string value;
  std::string formalKey;
};

class RefusedFieldTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFieldTest, GivesTheFormalFindingAndNoRuleFinding) {
  const RefusedCase& c = GetParam();
  const std::vector<CopiedFinding> findings = mandatoryFindings(with(allThreeSections(), {{c.field, c.value}}));
  EXPECT_TRUE(onlyFormalFinding(findings, c.formalKey, c.field));
}

// The two refused years differ in their key: "1899" is a well-formed year that lies too early,
// while "0000" already fails the format.
INSTANTIATE_TEST_SUITE_P(
    Formal, RefusedFieldTest,
    ::testing::Values(RefusedCase{"PeriodNotInTheEnumeration", BOGEN + "/Zeitraum", "13", "stringFalschesMuster"},
                      RefusedCase{"YearBefore1900", BOGEN + "/Jahr", "1899", "datumFalsch"},
                      RefusedCase{"TaxNumberWithAWrongCheckDigit", DAUERFRIST + "/Steuernummer", "2812034567891",
                                  "ungueltigeSteuernummer"},
                      RefusedCase{"Kz09OfFourDigits", DAUERFRIST + "/Kz09", "1234", "stringFalschesMuster"},
                      RefusedCase{"Kz38WithASign", SONDERVORAUSZAHLUNG + "/Kz38", "-5", "zahlMitVorzeichen"},
                      RefusedCase{"YearZero", SONDERVORAUSZAHLUNG + "/Jahr", "0000", "datumFormatFalsch"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vimo_kamso_2026::testing
