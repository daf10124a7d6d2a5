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

const std::string ZEITRAUM_PFLICHT = BOGEN + "/Kamso_Zeitraum_Pflichtfeld";
const std::string KAMSO_JAHR_PFLICHT = BOGEN + "/Kamso_Jahr_Pflichtfeld";
const std::string KAMSO_STNR_PFLICHT = BOGEN + "/Kamso_Steuernummer_Pflichtfeld";
const std::string DF_STNR_PFLICHT = DAUERFRIST + "/Steuernummer_Pflichtfeld";
const std::string DF_KZ09_PFLICHT = DAUERFRIST + "/Df_Kz09_Pflichtfeld";
const std::string DF_JAHR_PFLICHT = DAUERFRIST + "/Df_Jahr_Pflichtfeld";
const std::string SVZ_STNR_PFLICHT = SONDERVORAUSZAHLUNG + "/Steuernummer_Pflichtfeld";
const std::string SVZ_KZ09_PFLICHT = SONDERVORAUSZAHLUNG + "/Svz_Kz09_Pflichtfeld";
const std::string SVZ_KZ38_PFLICHT = SONDERVORAUSZAHLUNG + "/Svz_Kz38_Pflichtfeld";
const std::string SVZ_JAHR_PFLICHT = SONDERVORAUSZAHLUNG + "/Svz_Jahr_Pflichtfeld";

const std::set<std::string> MANDATORY_RULES = {
    ZEITRAUM_PFLICHT, KAMSO_JAHR_PFLICHT, KAMSO_STNR_PFLICHT, DF_STNR_PFLICHT,  DF_KZ09_PFLICHT,
    DF_JAHR_PFLICHT,  SVZ_STNR_PFLICHT,   SVZ_KZ09_PFLICHT,   SVZ_KZ38_PFLICHT, SVZ_JAHR_PFLICHT};

const std::string KZ09_TEXT = "Die Kennziffer 09 ist ein Pflichtfeld.";

// "Bitte machen Sie Angaben im Feld '<field>'." of the year and tax-number
// rules.
std::string askFor(const std::string& field) { return "Bitte machen Sie Angaben im Feld '" + reference(field) + "'."; }

// The error of a mandatory-field rule on its field.
RecordedFinding missing(const std::string& rule, const std::string& number, const std::string& field,
                        const std::string& text) {
  return ruleFinding(findingKind::FEHLER, rule, number, field, text);
}

FieldValues allThreeSections() {
  return joined({completeAdvanceReturn(), completeExtension(), completeSpecialPayment()});
}

std::vector<RecordedFinding> mandatoryFindings(const FieldValues& values) {
  RuleHarness harness;
  return harness.findingsOf(values, REGELART_ALLE, MANDATORY_RULES);
}

TEST(SectionRules, SectionsWithEveryDemandedFieldGiveNoFinding) {
  EXPECT_EQ(mandatoryFindings(allThreeSections()), std::vector<RecordedFinding>{});
}

TEST(SectionRules, AbsentSectionsGiveNoFinding) {
  // The tax case holds only a client, so no section is present.
  EXPECT_EQ(mandatoryFindings({{MANDANT + "/Name", "Wendler"}}), std::vector<RecordedFinding>{});
}

struct MissingCase {
  const char* name;
  std::string field;
  RecordedFinding expected;
};

class MissingFieldTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingFieldTest, ThePresentSectionWithoutTheFieldGivesExactlyItsError) {
  const MissingCase& c = GetParam();
  EXPECT_EQ(mandatoryFindings(without(allThreeSections(), {c.field})), std::vector<RecordedFinding>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    EveryRule, MissingFieldTest,
    ::testing::Values(
        MissingCase{"KamsoZeitraum", BOGEN + "/Zeitraum",
                    missing(ZEITRAUM_PFLICHT, "110085037", BOGEN + "/Zeitraum",
                            "Bitte machen Sie Angaben zum Anmeldungszeitraum.")},
        MissingCase{"KamsoJahr", BOGEN + "/Jahr",
                    missing(KAMSO_JAHR_PFLICHT, "110085048", BOGEN + "/Jahr", askFor(BOGEN + "/Jahr"))},
        MissingCase{"KamsoSteuernummer", BOGEN + "/Steuernummer",
                    missing(KAMSO_STNR_PFLICHT, "110085044", BOGEN + "/Steuernummer", askFor(BOGEN + "/Steuernummer"))},
        MissingCase{
            "DfSteuernummer", DAUERFRIST + "/Steuernummer",
            missing(DF_STNR_PFLICHT, "110085044", DAUERFRIST + "/Steuernummer", askFor(DAUERFRIST + "/Steuernummer"))},
        MissingCase{"DfKz09", DAUERFRIST + "/Kz09",
                    missing(DF_KZ09_PFLICHT, "110085045", DAUERFRIST + "/Kz09", KZ09_TEXT)},
        MissingCase{"DfJahr", DAUERFRIST + "/Jahr",
                    missing(DF_JAHR_PFLICHT, "110085048", DAUERFRIST + "/Jahr", askFor(DAUERFRIST + "/Jahr"))},
        MissingCase{"SvzSteuernummer", SONDERVORAUSZAHLUNG + "/Steuernummer",
                    missing(SVZ_STNR_PFLICHT, "110085044", SONDERVORAUSZAHLUNG + "/Steuernummer",
                            askFor(SONDERVORAUSZAHLUNG + "/Steuernummer"))},
        MissingCase{"SvzKz09", SONDERVORAUSZAHLUNG + "/Kz09",
                    missing(SVZ_KZ09_PFLICHT, "110085045", SONDERVORAUSZAHLUNG + "/Kz09", KZ09_TEXT)},
        MissingCase{"SvzKz38", SONDERVORAUSZAHLUNG + "/Kz38",
                    missing(SVZ_KZ38_PFLICHT, "110085143", SONDERVORAUSZAHLUNG + "/Kz38",
                            "Bitte machen Sie Angaben im Feld '" + reference(SONDERVORAUSZAHLUNG + "/Kz38") +
                                "' (gegebenenfalls 0,-).")},
        MissingCase{"SvzJahr", SONDERVORAUSZAHLUNG + "/Jahr",
                    missing(SVZ_JAHR_PFLICHT, "110085048", SONDERVORAUSZAHLUNG + "/Jahr",
                            askFor(SONDERVORAUSZAHLUNG + "/Jahr"))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionRules, AnAdvanceReturnWithoutPeriodYearAndTaxNumberReportsInListOrder) {
  const FieldValues values = {{BOGEN + "/Kz09", "74931"}};
  EXPECT_EQ(mandatoryFindings(values),
            (std::vector<RecordedFinding>{
                missing(ZEITRAUM_PFLICHT, "110085037", BOGEN + "/Zeitraum",
                        "Bitte machen Sie Angaben zum Anmeldungszeitraum."),
                missing(KAMSO_JAHR_PFLICHT, "110085048", BOGEN + "/Jahr", askFor(BOGEN + "/Jahr")),
                missing(KAMSO_STNR_PFLICHT, "110085044", BOGEN + "/Steuernummer", askFor(BOGEN + "/Steuernummer")),
            }));
}

TEST(SectionRules, ThreeSectionsWithoutTheirFieldsReportEachSectionApart) {
  // Each section is present through its business identification number only.
  const FieldValues values = {{BOGEN + "/WIdNr", "DE123456788"},
                              {DAUERFRIST + "/WIdNr", "DE123456788"},
                              {SONDERVORAUSZAHLUNG + "/WIdNr", "DE123456788"}};
  EXPECT_EQ(
      mandatoryFindings(values),
      (std::vector<RecordedFinding>{
          missing(ZEITRAUM_PFLICHT, "110085037", BOGEN + "/Zeitraum",
                  "Bitte machen Sie Angaben zum Anmeldungszeitraum."),
          missing(KAMSO_JAHR_PFLICHT, "110085048", BOGEN + "/Jahr", askFor(BOGEN + "/Jahr")),
          missing(KAMSO_STNR_PFLICHT, "110085044", BOGEN + "/Steuernummer", askFor(BOGEN + "/Steuernummer")),
          missing(DF_STNR_PFLICHT, "110085044", DAUERFRIST + "/Steuernummer", askFor(DAUERFRIST + "/Steuernummer")),
          missing(DF_KZ09_PFLICHT, "110085045", DAUERFRIST + "/Kz09", KZ09_TEXT),
          missing(DF_JAHR_PFLICHT, "110085048", DAUERFRIST + "/Jahr", askFor(DAUERFRIST + "/Jahr")),
          missing(SVZ_STNR_PFLICHT, "110085044", SONDERVORAUSZAHLUNG + "/Steuernummer",
                  askFor(SONDERVORAUSZAHLUNG + "/Steuernummer")),
          missing(SVZ_KZ09_PFLICHT, "110085045", SONDERVORAUSZAHLUNG + "/Kz09", KZ09_TEXT),
          missing(SVZ_KZ38_PFLICHT, "110085143", SONDERVORAUSZAHLUNG + "/Kz38",
                  "Bitte machen Sie Angaben im Feld '" + reference(SONDERVORAUSZAHLUNG + "/Kz38") +
                      "' (gegebenenfalls 0,-)."),
          missing(SVZ_JAHR_PFLICHT, "110085048", SONDERVORAUSZAHLUNG + "/Jahr", askFor(SONDERVORAUSZAHLUNG + "/Jahr")),
      }));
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
  const std::vector<RecordedFinding> findings = mandatoryFindings(with(allThreeSections(), {{c.field, c.value}}));
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].name, RuleHarness::FORMAL);
  EXPECT_EQ(findings[0].key, c.formalKey);
  EXPECT_EQ(findings[0].occurrence, firstOccurrence(c.field));
}

INSTANTIATE_TEST_SUITE_P(
    Formal, RefusedFieldTest,
    ::testing::Values(RefusedCase{"PeriodNotInTheEnumeration", BOGEN + "/Zeitraum", "13", "stringFalschesMuster"},
                      RefusedCase{"YearBefore1900", BOGEN + "/Jahr", "1899", "datumFalsch"},
                      RefusedCase{"TaxNumberWithAWrongCheckDigit", DAUERFRIST + "/Steuernummer", "2812034567891",
                                  "ungueltigeSteuernummer"},
                      RefusedCase{"Kz09OfFourDigits", DAUERFRIST + "/Kz09", "1234", "stringFalschesMuster"},
                      RefusedCase{"Kz38WithASign", SONDERVORAUSZAHLUNG + "/Kz38", "-5", "zahlMitVorzeichen"},
                      RefusedCase{"YearZero", SONDERVORAUSZAHLUNG + "/Jahr", "0000", "datumFormatFalsch"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vimo_kamso_2026::testing
