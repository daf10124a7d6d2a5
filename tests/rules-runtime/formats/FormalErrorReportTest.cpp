/*
 * Checks how a formal error is turned into a result code and a finding, and how the message
 * templates are filled. The key alone decides the code, while suppression only decides whether a
 * finding is added. Two placeholder styles exist side by side, $Feld$ with $Feld.Wert$ and
 * <fieldName>, and each fill function leaves the other style untouched. CheckBench provides the
 * data, the identifier and the sink, and its field appears as Kz83 in filled texts.
 */
#include "rules-runtime/formats/FormalErrorReport.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"
#include "tests/support/FormatCheckFakes.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::CheckBench;

struct ReportCase {
  const char* name;
  std::string key;
  bool suppressed;
  // Expected code, which is the same for a key whether or not the report is suppressed.
  std::int32_t result;
};

class ReportFormalErrorTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportFormalErrorTest, AnswersByKeyAndAddsUnlessSuppressed) {
  const ReportCase& c = GetParam();
  CheckBench bench;
  const FormatCheckContext context = bench.context("12a", c.suppressed);

  // Only <fieldName> is replaced and the dollar signs around it stay, so '$<fieldName>$' becomes
  // '$Kz83$'.
  EXPECT_EQ(reportFormalError(c.key, "Feld '$<fieldName>$' ist <fieldName>.", context), c.result);

  if (c.suppressed) {
    EXPECT_TRUE(bench.ergebnis.findings.empty());
    return;
  }
  // An assertion that stops the test, since the next line reads element 0.
  ASSERT_EQ(bench.ergebnis.findings.size(), 1u);
  const testing::Finding& finding = bench.ergebnis.findings[0];
  EXPECT_EQ(finding.kind, "Fehler");
  EXPECT_EQ(finding.name, "formalePruefung");
  EXPECT_EQ(finding.key, c.key);
  // Compares addresses: the finding must point at the bench's own identifier, not at an equal one.
  EXPECT_EQ(finding.occurrence, &bench.identifier);
  EXPECT_EQ(finding.text, "Feld '$Kz83$' ist Kz83.");
}

// The key has to match as a whole. "testIDNummern" merely starts with the special key and, like
// the empty key, gives the ordinary FORMAL_ERROR.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReportFormalErrorTest,
    ::testing::Values(ReportCase{"TestNumber", "testIDNummer", false, formatCheckResult::TEST_ID_NUMBER},
                      ReportCase{"TestNumberSuppressed", "testIDNummer", true, formatCheckResult::TEST_ID_NUMBER},
                      ReportCase{"OtherKey", "zahlZuLang", false, formatCheckResult::FORMAL_ERROR},
                      ReportCase{"OtherKeySuppressed", "zahlZuLang", true, formatCheckResult::FORMAL_ERROR},
                      ReportCase{"EmptyKey", "", false, formatCheckResult::FORMAL_ERROR},
                      ReportCase{"KeyOnlyBeginsLikeTheTestKey", "testIDNummern", false,
                                 formatCheckResult::FORMAL_ERROR}),
    [](const auto& test) { return std::string(test.param.name); });

// In contrast to reportFormalError, this function fills nothing in: <fieldName> reaches the
// finding unchanged, so callers have to fill the text beforehand.
TEST(ReportFormalErrorTextTest, TakesTheTextAsFinished) {
  CheckBench bench;
  EXPECT_EQ(reportFormalErrorText(&bench.ergebnis, "zahlMitPlus", &bench.identifier, "<fieldName> bleibt", false),
            formatCheckResult::FORMAL_ERROR);
  ASSERT_EQ(bench.ergebnis.findings.size(), 1u);
  EXPECT_EQ(bench.ergebnis.findings[0].text, "<fieldName> bleibt");
  // Suppressed, a sink is not needed.
  EXPECT_EQ(reportFormalErrorText(nullptr, "testIDNummer", &bench.identifier, "x", true),
            formatCheckResult::TEST_ID_NUMBER);
}

struct PlaceholderCase {
  const char* name;
  std::string vorlage;
  std::string wert;
  std::string expected;
};

class FillFeldPlaceholdersTest : public ::testing::TestWithParam<PlaceholderCase> {};

// Both overloads have to agree, the one given data, identifier and value separately and the one
// that takes them from a context.
TEST_P(FillFeldPlaceholdersTest, FillsValueThenField) {
  const PlaceholderCase& c = GetParam();
  CheckBench bench;
  EXPECT_EQ(fillFeldPlaceholders(c.vorlage, &bench.daten, &bench.identifier, c.wert), c.expected);
  EXPECT_EQ(fillFeldPlaceholders(c.vorlage, bench.context(c.wert)), c.expected);
}

// The name replaces just the word between the dollar signs, so '$Feld$' turns into '$Kz83$',
// whereas $Feld.Wert$ disappears together with its dollar signs and leaves the bare value, for
// example 7. The last row shows that <fieldName> is not a placeholder here.
INSTANTIATE_TEST_SUITE_P(
    Templates, FillFeldPlaceholdersTest,
    ::testing::Values(
        PlaceholderCase{"GeneratedErrorText", "Das Feld '$Feld$' darf nur Ziffern enthalten.", "12a",
                        "Das Feld '$Kz83$' darf nur Ziffern enthalten."},
        PlaceholderCase{"ValueAndFieldEverywhere", "$Feld.Wert$ in $Feld$, $Feld.Wert$ in $Feld$", "7",
                        "7 in $Kz83$, 7 in $Kz83$"},
        // The value is filled in first, so a "$Feld$" it holds is rewritten too.
        PlaceholderCase{"ValueHoldingTheFieldPlaceholder", "'$Feld.Wert$' in '$Feld$'", "a$Feld$b",
                        "'a$Kz83$b' in '$Kz83$'"},
        PlaceholderCase{"CatalogueTextOfAnInvalidValue", "Das Feld '$Feld$' enthält einen ungültigen Wert.", "x",
                        "Das Feld '$Kz83$' enthält einen ungültigen Wert."},
        PlaceholderCase{"NoPlaceholders", "Ohne Platzhalter: <fieldName>", "x", "Ohne Platzhalter: <fieldName>"}),
    [](const auto& test) { return std::string(test.param.name); });

// The counterpart to the table above: every <fieldName> is filled, while $Feld$ is left as it
// stands.
TEST(FillFieldNameTest, ReplacesEveryOccurrenceAndOnlyThat) {
  CheckBench bench;
  EXPECT_EQ(fillFieldName("'$<fieldName>$' und <fieldName>, nicht $Feld$", &bench.daten, &bench.identifier),
            "'$Kz83$' und Kz83, nicht $Feld$");
}

TEST(CatalogueTextTest, PlaceholdersComeInTheirRuntimeFormAndFillToTheField) {
  CheckBench bench;
  // Filling the field name leaves <maxLength> in place, so that limit needs a filling step of its
  // own.
  EXPECT_EQ(fillFieldName(getRuntimeFormalErrorText(feldFehler::STRING_ZU_LANG), &bench.daten, &bench.identifier),
            "Das Feld '$Kz83$' darf maximal <maxLength> Zeichen enthalten.");
  EXPECT_EQ(fillFieldName(getFeldtypFormalErrorText("ungueltigeIBAN", 604), &bench.daten, &bench.identifier),
            "Feld '$Kz83$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
            "abweichenden Prüfziffer.");
  // The number 0 gives an empty text, but 98 throws, so a caller cannot rely on an empty string
  // for every number it passes.
  EXPECT_EQ(getRuntimeFormalErrorText(0), "");
  EXPECT_THROW(getRuntimeFormalErrorText(98), std::runtime_error);
  // The type name alone is not enough: "ungueltigeIBAN" has a text for 604 and throws for 605.
  EXPECT_THROW(getFeldtypFormalErrorText("ungueltigeIBAN", 605), std::runtime_error);
  EXPECT_EQ(toString<int>(-1), "-1");
}

}  // namespace
}  // namespace kelbonrules_54_0
