// The year of each section against the assessment period, and its Kennzahl
// 09 against the five-character manufacturer id when adviser, client or
// entrepreneur data are given, through whole runs.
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

// The year rules sit under the section whose year they test, whereas the length rules below sit
// under FALL although they report on a section's field. Rule path and field path of a finding
// therefore need not share their prefix.
const std::string KAMSO_JAHR_VZ = BOGEN + "/Kamso_Jahr_gleich_VZ";
const std::string DF_JAHR_VZ = DAUERFRIST + "/Df_Jahr_gleich_VZ";
const std::string SVZ_JAHR_VZ = SONDERVORAUSZAHLUNG + "/Svz_Jahr_gleich_VZ";
const std::string KAMSO_KZ09_LAENGE = FALL + "/Kamso_Laenge_Kz09";
const std::string DF_KZ09_LAENGE = FALL + "/Df_Kz09_Laenge";
const std::string SVZ_KZ09_LAENGE = FALL + "/Svz_Kz09_Laenge";
// With the mandatory-field rules that report what these rules leave alone.
const std::set<std::string> WATCHED = {KAMSO_JAHR_VZ,    DF_JAHR_VZ,       SVZ_JAHR_VZ,         KAMSO_KZ09_LAENGE,
                                       DF_KZ09_LAENGE,   SVZ_KZ09_LAENGE,  pflicht::KAMSO_JAHR, pflicht::KAMSO_KZ09,
                                       pflicht::DF_KZ09, pflicht::SVZ_KZ09};

// One text for all three sections, with no field in it; the findings differ in rule, number and
// field.
const std::string YEAR_TEXT = "Das Jahr muss dem Veranlagungszeitraum entsprechen.";

// The text of the length rules of the advance return and the extension.
std::string kz09Text(const std::string& field) {
  return "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '" +
         RuleHarness::placeholderOf(field) + "' ausschließlich die 5-stellige HerstellerID beinhalten.";
}

// The special advance payment's text says "Mandant".
std::string svzKz09Text() {
  // Kept apart from kz09Text for that one word: the texts are compared in full, so merging the two
  // functions would break SVZ_KZ09_ERROR.
  return "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das Feld '" +
         RuleHarness::placeholderOf(SONDERVORAUSZAHLUNG + "/Kz09") +
         "' ausschließlich die 5-stellige HerstellerID beinhalten.";
}

// Also builds the mandatory-field errors that some tests expect next to those of the year and
// length rules.
CopiedFinding error(const std::string& rule, const std::string& number, const std::string& field,
                    const std::string& text) {
  return ruleFinding(findingKind::FEHLER, rule, number, field, text);
}

// Each year rule has a number of its own, while the three length rules below share 110085046.
const CopiedFinding KAMSO_YEAR_ERROR = error(KAMSO_JAHR_VZ, "110085047", BOGEN + "/Jahr", YEAR_TEXT);
const CopiedFinding DF_YEAR_ERROR = error(DF_JAHR_VZ, "110085130", DAUERFRIST + "/Jahr", YEAR_TEXT);
const CopiedFinding SVZ_YEAR_ERROR = error(SVZ_JAHR_VZ, "110085131", SONDERVORAUSZAHLUNG + "/Jahr", YEAR_TEXT);
const CopiedFinding KAMSO_KZ09_ERROR =
    error(KAMSO_KZ09_LAENGE, "110085046", BOGEN + "/Kz09", kz09Text(BOGEN + "/Kz09"));
const CopiedFinding DF_KZ09_ERROR =
    error(DF_KZ09_LAENGE, "110085046", DAUERFRIST + "/Kz09", kz09Text(DAUERFRIST + "/Kz09"));
const CopiedFinding SVZ_KZ09_ERROR = error(SVZ_KZ09_LAENGE, "110085046", SONDERVORAUSZAHLUNG + "/Kz09", svzKz09Text());

// A fresh harness for each call. A rule outside WATCHED leaves no trace in the result, so a test
// that is to see another rule take over needs that rule in the set.
std::vector<CopiedFinding> findingsOf(const FieldValues& values) {
  RuleHarness harness;
  return harness.findingsOf(values, REGELART_ALLE, WATCHED);
}

// The replacements are laid over the complete three sections, whose years are all 2026; an empty
// list tests that block as it is.
struct YearCase {
  const char* name;
  FieldValues replacements;
  std::vector<CopiedFinding> expected;
};

class YearTest : public ::testing::TestWithParam<YearCase> {};

TEST_P(YearTest, FindingsOfTheSectionsYears) {
  const YearCase& c = GetParam();
  EXPECT_EQ(findingsOf(with(allThreeSections(), c.replacements)), c.expected);
}

// The rules demand equality, so years on both sides of 2026 are tried. "TwoWrongYears" names the
// special advance payment first and still expects the advance return's error first: the order
// comes from the rules, not from the input.
INSTANTIATE_TEST_SUITE_P(
    Years, YearTest,
    ::testing::Values(YearCase{"ThePeriodYearIsNoFinding", {}, {}},
                      YearCase{"KamsoYearBefore", {{BOGEN + "/Jahr", "2025"}}, {KAMSO_YEAR_ERROR}},
                      YearCase{"DfYearAfter", {{DAUERFRIST + "/Jahr", "2027"}}, {DF_YEAR_ERROR}},
                      YearCase{"SvzYearBefore", {{SONDERVORAUSZAHLUNG + "/Jahr", "2025"}}, {SVZ_YEAR_ERROR}},
                      // Each section reports under its own number, in list order.
                      YearCase{"TwoWrongYears",
                               {{SONDERVORAUSZAHLUNG + "/Jahr", "2027"}, {BOGEN + "/Jahr", "2025"}},
                               {KAMSO_YEAR_ERROR, SVZ_YEAR_ERROR}}),
    [](const auto& test) { return std::string(test.param.name); });

// The year rule does not count an empty year as a wrong one. pflicht::KAMSO_JAHR is watched so
// that the test sees the missing year reported once, by the other rule.
TEST(YearRules, AnEmptyYearIsLeftToTheMandatoryFieldRule) {
  EXPECT_EQ(findingsOf(without(completeAdvanceReturn(), {BOGEN + "/Jahr"})),
            (std::vector<CopiedFinding>{
                error(pflicht::KAMSO_JAHR, "110085048", BOGEN + "/Jahr",
                      "Bitte machen Sie Angaben im Feld '" + RuleHarness::placeholderOf(BOGEN + "/Jahr") + "'."),
            }));
}

// A year the date format cannot take is refused by the formal check, and the
// year rule, which sees a field that is not evaluable, stays silent.
struct RefusedYearCase {
  const char* name;
  std::string value;
  std::string formalKey;
};

class RefusedYearTest : public ::testing::TestWithParam<RefusedYearCase> {};

// The extension stands alone here, so the block has a single year, and the one finding can only
// belong to it.
TEST_P(RefusedYearTest, GivesOnlyTheFormalFinding) {
  const RefusedYearCase& c = GetParam();
  const std::vector<CopiedFinding> findings = findingsOf(with(completeExtension(), {{DAUERFRIST + "/Jahr", c.value}}));
  EXPECT_TRUE(onlyFormalFinding(findings, c.formalKey, DAUERFRIST + "/Jahr"));
}

// "20x6" and "0000" fail as dates altogether; "1899" can be read as a year but lies before 1900
// and so gets the other key.
INSTANTIATE_TEST_SUITE_P(Formal, RefusedYearTest,
                         ::testing::Values(RefusedYearCase{"NoDate", "20x6", "datumFormatFalsch"},
                                           RefusedYearCase{"YearZero", "0000", "datumFormatFalsch"},
                                           RefusedYearCase{"Before1900", "1899", "datumFalsch"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The three persons whose data make the length rules look at Kennzahl 09.
const std::vector<std::string> PERSON_NAMES = {BERATER + "/Name", MANDANT + "/Name", UNTERNEHMER + "/Name"};

class Kz09PersonTest : public ::testing::TestWithParam<std::string> {};

// The advance return holds the id with five further parts and the special advance payment the id
// with five empty ones, ten characters in all. Both satisfy the field's pattern, yet are longer
// than five characters. The extension keeps the bare "74931", so its rule stays silent and no
// DF_KZ09_ERROR is expected.
TEST_P(Kz09PersonTest, OnlyTheManufacturerIdPassesWhenAPersonIsGiven) {
  const FieldValues sections = with(allThreeSections(), {{BOGEN + "/Kz09", "74931*Kasse*Filiale 2*a*b*c"},
                                                         {SONDERVORAUSZAHLUNG + "/Kz09", "74931*****"}});
  EXPECT_EQ(findingsOf(with(sections, {{GetParam(), "Wendler"}})),
            (std::vector<CopiedFinding>{KAMSO_KZ09_ERROR, SVZ_KZ09_ERROR}));
}

// The parameters are paths with a slash, which a test name may not contain, so the index serves as
// the name: 0 is the adviser, 1 the client, 2 the entrepreneur.
INSTANTIATE_TEST_SUITE_P(EveryPerson, Kz09PersonTest, ::testing::ValuesIn(PERSON_NAMES),
                         [](const auto& test) { return std::to_string(test.index); });

// The counterpart to the test above: the complete sections hold no person, so the id with five
// further parts is accepted as it stands.
TEST(Kz09LengthRules, WithoutAPersonAnyKz09Passes) {
  EXPECT_EQ(findingsOf(with(allThreeSections(), {{BOGEN + "/Kz09", "12345*a*b*c*d*e"}})), std::vector<CopiedFinding>{});
}

// An empty Kennzahl 09 is not a five-character id either, so the length rules fire on it as well,
// unlike the year rules on an empty year. Year and tax number keep each section present. All
// length errors come before the first mandatory-field error, not paired by section.
TEST(Kz09LengthRules, AMissingKz09GivesTheLengthErrorFirstAndThenTheMandatoryFieldError) {
  const FieldValues values = without(joined({allThreeSections(), {{MANDANT + "/Name", "Wendler"}}}),
                                     {BOGEN + "/Kz09", DAUERFRIST + "/Kz09", SONDERVORAUSZAHLUNG + "/Kz09"});
  EXPECT_EQ(findingsOf(values),
            (std::vector<CopiedFinding>{
                KAMSO_KZ09_ERROR,
                DF_KZ09_ERROR,
                SVZ_KZ09_ERROR,
                error(pflicht::KAMSO_KZ09, "110085045", BOGEN + "/Kz09", pflicht::KZ09_TEXT),
                error(pflicht::DF_KZ09, "110085045", DAUERFRIST + "/Kz09", pflicht::KZ09_TEXT),
                error(pflicht::SVZ_KZ09, "110085045", SONDERVORAUSZAHLUNG + "/Kz09", pflicht::KZ09_TEXT),
            }));
}

// The other two sections have no Kennzahl 09 either, but they are absent, so neither their length
// rules nor their mandatory-field rules say anything.
TEST(Kz09LengthRules, OnlyTheRuleOfAPresentSectionFires) {
  const FieldValues values =
      without(joined({completeExtension(), {{BERATER + "/Name", "Wendler"}}}), {DAUERFRIST + "/Kz09"});
  EXPECT_EQ(findingsOf(values),
            (std::vector<CopiedFinding>{
                DF_KZ09_ERROR, error(pflicht::DF_KZ09, "110085045", DAUERFRIST + "/Kz09", pflicht::KZ09_TEXT)}));
}

// A Kennzahl 09 the field's pattern refuses never reaches the length rule:
// shorter than five characters, not five digits first, or five digits with
// fewer than five further parts.
class RefusedKz09Test : public ::testing::TestWithParam<const char*> {};

// The client's name is what gives this test its point: with a person present the length rule would
// object to "1234" if it saw it, so its silence shows that the refused value does not get that
// far.
TEST_P(RefusedKz09Test, GivesOnlyTheFormalFinding) {
  const FieldValues values =
      with(joined({allThreeSections(), {{MANDANT + "/Name", "Wendler"}}}), {{DAUERFRIST + "/Kz09", GetParam()}});
  const std::vector<CopiedFinding> findings = findingsOf(values);
  // ASSERT instead of EXPECT, because findings[0] is read next and must not be touched when the
  // list is empty.
  ASSERT_TRUE(onlyFormalFinding(findings, "stringFalschesMuster", DAUERFRIST + "/Kz09"));
  EXPECT_EQ(findings[0].text, "Die Eingaben im Feld '" + RuleHarness::placeholderOf(DAUERFRIST + "/Kz09") +
                                  "' entsprechen nicht den Vorgaben.");
}

// "1234ä" has five characters but more than five bytes in UTF-8, "749311" lacks the separator
// after the fifth digit, and "74931*a*b*c*d" has four further parts where five are needed. Without
// a name function the tests are numbered.
INSTANTIATE_TEST_SUITE_P(Formal, RefusedKz09Test,
                         ::testing::Values("1234", "1234a", "1234ä", "749311", "74931*a*b*c*d"));

}  // namespace
}  // namespace vimo_kamso_2026::testing
