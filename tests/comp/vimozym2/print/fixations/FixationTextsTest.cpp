/*
 * Runs the text-composing functions of a print page against tables of fixed inputs: sender blocks,
 * taxpayer names, period names, version numbers, check names and description sentences. The sender
 * and taxpayer tests pass in field ids together with a lookup made by lookupIn over the row's own
 * map, so a row decides which fields exist. The remaining tests hand a plain string straight to
 * the function. An empty optional in a row's expected value means that the function must give no
 * text at all, which is different from a text with empty parts.
 */
#include "comp/vimozym2/print/fixations/detail/FixationTexts.hpp"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace vimo::print2::businesslogic::detail {
namespace {

using Fields = std::map<std::string, std::string>;

// A lookup over fixed field values that fails the test when asked for an
// empty id, which never names a field.
FieldLookup lookupIn(const Fields& fields) {
  // The map is captured by reference, so it must outlive the returned lookup. The tests pass the
  // row's own fields or a named local, not a temporary.
  return [&fields](const std::string& id) -> std::optional<std::string> {
    // EXPECT rather than ASSERT, because the fatal form needs a function returning void and this
    // lambda returns a value. The test goes on after the failure.
    EXPECT_FALSE(id.empty()) << "an empty id was looked up";
    const auto found = fields.find(id);
    // An absent field gives nullopt, while a field holding only blanks is returned as it is, so
    // dealing with blanks is left to the function under test.
    return found == fields.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
}

// The sixteen sender fields, named after their position.
AbsenderIds senderIds() {
  // The order is the contract: an id counts by its position, and since they are plain strings a
  // swapped pair would compile and quietly feed the wrong field into the text.
  return {"/S/Bezeichnung", "/S/Vorname", "/S/Name",    "/S/Str",         "/S/Hausnummer", "/S/HNrZusatz",
          "/S/PLZ",         "/S/Ort",     "/S/Land",    "/S/AuslandsPLZ", "/S/Postfach",   "/S/PostfachPLZ",
          "/S/PostfachOrt", "/S/GKPLZ",   "/S/Telefon", "/S/Email"};
}

struct SenderCase {
  std::string label;
  Fields fields;
  // Empty when no sender may be composed. A sender with a name but no address is present and has
  // empty strings for street and place.
  std::optional<AbsenderText> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label on failure. The
// labels contain blanks and commas, which test names may not, so the suites name their tests by
// index instead.
void PrintTo(const SenderCase& c, std::ostream* os) { *os << c.label; }

class ComposeAbsenderTest : public ::testing::TestWithParam<SenderCase> {};

TEST_P(ComposeAbsenderTest, NameStreetAndPlace) {
  const auto& c = GetParam();
  const auto text = composeAbsender(senderIds(), lookupIn(c.fields));
  // Fatal on purpose: once both sides agree on having a value, the dereferences of c.expected
  // below are valid. With EXPECT, an unexpected text would lead to reading an empty optional.
  ASSERT_EQ(text.has_value(), c.expected.has_value());
  // The parts are compared one by one so that a failure names the part that differs.
  if (text) {
    EXPECT_EQ(text->name, c.expected->name);
    EXPECT_EQ(text->strasse, c.expected->strasse);
    EXPECT_EQ(text->plzOrt, c.expected->plzOrt);
  }
}

// The rows fix an order of precedence for the place: PLZ with Ort, then AuslandsPLZ, GKPLZ and
// Postfach are tried in separate rows, and PLZ with Ort beats a Postfach that is also filled.
// Blanks count: a Bezeichnung is followed by a blank even when no name comes after it, giving
// "Muster GmbH ", and a missing PostfachPLZ leaves " Postort". House number "007" with suffix "a"
// becomes "7 a". A Vorname with neither Bezeichnung nor Name gives no sender, even if a PLZ is
// filled.
INSTANTIATE_TEST_SUITE_P(
    Senders, ComposeAbsenderTest,
    ::testing::Values(
        SenderCase{"only a Bezeichnung keeps its blank",
                   {{"/S/Bezeichnung", "Muster GmbH"}},
                   AbsenderText{"Muster GmbH ", "", ""}},
        SenderCase{"Bezeichnung, Vorname and Name",
                   {{"/S/Bezeichnung", "Muster GmbH"}, {"/S/Vorname", "Anna"}, {"/S/Name", "Muster"}},
                   AbsenderText{"Muster GmbH Anna Muster", "", ""}},
        SenderCase{"a Name alone is trimmed", {{"/S/Name", " Muster\t"}}, AbsenderText{"Muster", "", ""}},
        SenderCase{"neither Bezeichnung nor Name", {{"/S/Vorname", "Anna"}, {"/S/PLZ", "12345"}}, std::nullopt},
        SenderCase{"house number normalised, suffix appended",
                   {{"/S/Name", "Muster"}, {"/S/Str", "Hauptweg"}, {"/S/Hausnummer", "007"}, {"/S/HNrZusatz", "a"}},
                   AbsenderText{"Muster", "Hauptweg 7 a", ""}},
        SenderCase{"PLZ with Ort wins over a Postfach",
                   {{"/S/Name", "Muster"},
                    {"/S/Str", "Hauptweg"},
                    {"/S/PLZ", "12345"},
                    {"/S/Ort", "Musterstadt"},
                    {"/S/Postfach", "123"}},
                   AbsenderText{"Muster", "Hauptweg", "12345 Musterstadt"}},
        SenderCase{"AuslandsPLZ with Ort and Land",
                   {{"/S/Name", "Muster"}, {"/S/AuslandsPLZ", "A-1010"}, {"/S/Ort", "Irgendwo"}, {"/S/Land", "AT"}},
                   AbsenderText{"Muster", "", "A-1010 Irgendwo AT"}},
        SenderCase{
            "GKPLZ prefers the PostfachOrt",
            {{"/S/Name", "Muster"}, {"/S/GKPLZ", "99999"}, {"/S/PostfachOrt", "Postort"}, {"/S/Ort", "Musterstadt"}},
            AbsenderText{"Muster", "", "99999 Postort"}},
        SenderCase{"GKPLZ falls back to the Ort",
                   {{"/S/Name", "Muster"}, {"/S/GKPLZ", "99999"}, {"/S/Ort", "Musterstadt"}},
                   AbsenderText{"Muster", "", "99999 Musterstadt"}},
        SenderCase{"Postfach replaces the street",
                   {{"/S/Name", "Muster"},
                    {"/S/Str", "Hauptweg"},
                    {"/S/Postfach", "123"},
                    {"/S/PostfachPLZ", "54321"},
                    {"/S/PostfachOrt", "Postort"}},
                   AbsenderText{"Muster", "Postfach 123", "54321 Postort"}},
        SenderCase{"Postfach without PostfachPLZ starts the place with a blank",
                   {{"/S/Name", "Muster"}, {"/S/Postfach", "123"}, {"/S/PostfachOrt", "Postort"}},
                   AbsenderText{"Muster", "Postfach 123", " Postort"}},
        SenderCase{"no address field at all", {{"/S/Name", "Muster"}}, AbsenderText{"Muster", "", ""}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

// Value initialisation leaves the ids empty, and one is then filled. The lookup fails the test on
// an empty id, so this shows that unset ids are skipped before the lookup and not merely found to
// be missing.
TEST(ComposeAbsenderIds, EmptyIdsNameNoField) {
  AbsenderIds ids{};
  // The enumerator's value serves as the index, so it has to match the position that "/S/Name"
  // takes in senderIds.
  ids[static_cast<std::size_t>(AbsenderFeld::kName)] = "/S/Name";
  const Fields fields{{"/S/Name", "Muster"}};
  // Comparing an optional with a plain value is false when the optional is empty, so this also
  // fails if no sender is composed. The outer parentheses keep the commas of the braces from
  // splitting the macro's arguments.
  EXPECT_EQ(composeAbsender(ids, lookupIn(fields)), (AbsenderText{"Muster", "", ""}));
}

struct GroupedCase {
  std::string label;
  // Selects which of the name positions are read; a value outside the known kinds has to give no
  // sender.
  int namensart;
  Fields fields;
  std::optional<AbsenderText> expected;
};

void PrintTo(const GroupedCase& c, std::ostream* os) { *os << c.label; }

class ComposeGroupedAbsenderTest : public ::testing::TestWithParam<GroupedCase> {};

// Covers the overload that builds its ids from a prefix and short names: "/P/" and "N0" give
// "/P/N0", the form used as key in the rows.
TEST_P(ComposeGroupedAbsenderTest, NameStreetAndPlace) {
  const auto& c = GetParam();
  const AbsenderNamensgruppe namen{"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"};
  // The groups are told apart by position in the array, and the ids carry their index, so "B6" is
  // position 6 of the second group. A row picks a group by filling fields of it.
  const std::array<AbsenderAdressgruppe, 3> adressen{
      AbsenderAdressgruppe{"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7"},
      AbsenderAdressgruppe{"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"},
      AbsenderAdressgruppe{"C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7"}};
  EXPECT_EQ(composeAbsender(c.namensart, "/P/", namen, adressen, lookupIn(c.fields)), c.expected);
}

// In the first row both A4 and B4 are filled and "99999" does not appear, so the first group wins
// over the second. The second group puts position 6 in front, "AT A-1010 Irgendwo", whereas the
// ungrouped overload ends with the Land. In the third group position 7 is the box number and
// replaces the street. A kind that reads N1 ignores a filled N4, so the result is empty, just as
// for the unknown kind 4.
INSTANTIATE_TEST_SUITE_P(
    Groups, ComposeGroupedAbsenderTest,
    ::testing::Values(GroupedCase{"three name fields, first address group",
                                  kNamensartDreiFelder,
                                  {{"/P/N0", "Muster GmbH"},
                                   {"/P/N3", "Anna"},
                                   {"/P/N4", "Muster"},
                                   {"/P/A0", "Hauptweg"},
                                   {"/P/A2", "7"},
                                   {"/P/A4", "12345"},
                                   {"/P/A5", "Musterstadt"},
                                   {"/P/B4", "99999"}},
                                  AbsenderText{"Muster GmbH Anna Muster", "Hauptweg 7", "12345 Musterstadt"}},
                      GroupedCase{"position 4 alone, second group puts 6 first",
                                  kNamensartFeld4,
                                  {{"/P/N0", "ignored"},
                                   {"/P/N4", " Muster "},
                                   {"/P/B0", "Weg"},
                                   {"/P/B4", "A-1010"},
                                   {"/P/B5", "Irgendwo"},
                                   {"/P/B6", "AT"}},
                                  AbsenderText{"Muster", "Weg", "AT A-1010 Irgendwo"}},
                      GroupedCase{
                          "position 1, post-office box of the third group",
                          kNamensartFeld1,
                          {{"/P/N1", "Beispiel AG"}, {"/P/C4", "54321"}, {"/P/C5", "Postort"}, {"/P/C7", "123"}},
                          AbsenderText{"Beispiel AG", "Postfach 123", "54321 Postort"}},
                      GroupedCase{"kind 3 reads position 4, no address",
                                  kNamensartFeld4Ebenso,
                                  {{"/P/N4", "Muster"}},
                                  AbsenderText{"Muster", "", ""}},
                      GroupedCase{"an empty name writes nothing", kNamensartFeld1, {{"/P/N4", "Muster"}}, std::nullopt},
                      GroupedCase{"an unknown kind writes nothing", 4, {{"/P/N4", "Muster"}}, std::nullopt}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

struct NamesCase {
  std::string label;
  SteuernamenIds ids;
  Fields fields;
  // A plain string and not an optional: having no names is expressed by an empty text.
  std::string expected;
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.label; }

class ComposeSteuernamenTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ComposeSteuernamenTest, Names) {
  const auto& c = GetParam();
  EXPECT_EQ(composeSteuernamen(c.ids, lookupIn(c.fields)), c.expected);
}

// Order is name then first name, first taxpayer before second. Defined above the suite because its
// rows copy it.
const SteuernamenIds kAllIds{"/T/N1", "/T/V1", "/T/N2", "/T/V2"};

// The second taxpayer depends on the first: with N1 and V1 absent, or N1 holding only a blank,
// "Beispiel" is dropped and the text is empty. Within a taxpayer either part may be missing
// without leaving a stray blank, so V1 alone gives "Anna" and V2 alone gives "und Ben" after the
// first. In the last row three ids are empty, and looking one up would fail the test.
INSTANTIATE_TEST_SUITE_P(
    Taxpayers, ComposeSteuernamenTest,
    ::testing::Values(
        NamesCase{"two taxpayers",
                  kAllIds,
                  {{"/T/N1", "Muster"}, {"/T/V1", "Anna"}, {"/T/N2", "Beispiel"}, {"/T/V2", "Ben"}},
                  "Muster Anna und Beispiel Ben"},
        NamesCase{"second taxpayer with first name only",
                  kAllIds,
                  {{"/T/N1", "Muster"}, {"/T/V1", "Anna"}, {"/T/V2", "Ben"}},
                  "Muster Anna und Ben"},
        NamesCase{"first taxpayer's first name alone is trimmed", kAllIds, {{"/T/V1", "Anna"}}, "Anna"},
        NamesCase{"second taxpayer without first taxpayer", kAllIds, {{"/T/N2", "Beispiel"}}, ""},
        NamesCase{"blank names count as none", kAllIds, {{"/T/N1", " "}, {"/T/N2", "Beispiel"}}, ""},
        NamesCase{"unset ids are not looked up", SteuernamenIds{"/T/N1", "", "", ""}, {{"/T/N1", "Muster"}}, "Muster"}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

struct PeriodCase {
  std::string period;
  // Empty for a whole number that names no period; input that is no whole number throws instead
  // and is tested separately.
  std::optional<std::string> expected;
};

// The quotes keep an empty period visible in the failure output.
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << '"' << c.period << '"'; }

class ZeitraumTextTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(ZeitraumTextTest, Text) { EXPECT_EQ(zeitraumText(GetParam().period), GetParam().expected); }

// The text is read as a number, so "01" and "3" both name a month. Values 41 to 44 are quarters,
// the quarter being the value less 40: 44 gives the fourth. An empty text and "19" stand for the
// whole year. The rows 0, 13, 40, 45 and -1 lie just outside these ranges and must give no text.
INSTANTIATE_TEST_SUITE_P(Periods, ZeitraumTextTest,
                         ::testing::Values(PeriodCase{"", "Kalenderjahr"}, PeriodCase{"01", "Januar"},
                                           PeriodCase{"3", "März"}, PeriodCase{"12", "Dezember"},
                                           PeriodCase{"19", "Kalenderjahr"}, PeriodCase{"41", "1. Kalendervierteljahr"},
                                           PeriodCase{"44", "4. Kalendervierteljahr"}, PeriodCase{"0", std::nullopt},
                                           PeriodCase{"13", std::nullopt}, PeriodCase{"40", std::nullopt},
                                           PeriodCase{"45", std::nullopt}, PeriodCase{"-1", std::nullopt}));

// Separates unreadable input from an unknown number: the conversion error passes through to the
// caller. A single blank throws too, although the empty text means the whole year.
TEST(ZeitraumText, NoWholeNumberThrows) {
  for (const std::string period : {"x", "1.5", " "}) {
    EXPECT_THROW(zeitraumText(period), boost::bad_lexical_cast) << '"' << period << '"';
  }
}

// Shared by the version and the prefix suite, both of which map one string to another.
struct TextCase {
  std::string input;
  std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class FormatVersionTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(FormatVersionTest, Text) { EXPECT_EQ(formatVersion(GetParam().input), GetParam().expected); }
// Blanks vanish and commas become dots, and the part after the last comma is left out: "43, 4, 4,
// 0" gives "43.4.4" and "1,2,3" gives "1.2". Without a comma there is nothing to drop, so "4 3 "
// gives "43".
INSTANTIATE_TEST_SUITE_P(Versions, FormatVersionTest,
                         ::testing::Values(TextCase{"43, 4, 4, 0", "43.4.4"}, TextCase{"", ""}, TextCase{"4 3 ", "43"},
                                           TextCase{"43, 4", "43"}, TextCase{"1,2,3", "1.2"}));

class StripCheckPrefixTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(StripCheckPrefixTest, Text) { EXPECT_EQ(stripCheckPrefix(GetParam().input), GetParam().expected); }
// The prefix goes only from the start and only in lower case, so "Kamso_check_2026" and "Checkup"
// stay as they are. A name that is just the prefix becomes empty.
INSTANTIATE_TEST_SUITE_P(Names, StripCheckPrefixTest,
                         ::testing::Values(TextCase{"checkKamso_2026", "Kamso_2026"},
                                           TextCase{"Kamso_check_2026", "Kamso_check_2026"}, TextCase{"check", ""},
                                           TextCase{"Checkup", "Checkup"}));

struct SplitCase {
  std::string text;
  std::vector<std::string> expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SplitSaetzeTest : public ::testing::TestWithParam<SplitCase> {};
TEST_P(SplitSaetzeTest, Pieces) { EXPECT_EQ(splitSaetze(GetParam().text), GetParam().expected); }
// A cut needs a full stop followed by a blank; the stop stays with the left piece and exactly one
// blank is consumed. Hence "Doppelt.  Blank" leaves " Blank", and "Ein Satz. " ends with an empty
// piece. An empty text gives one empty piece, not an empty list.
INSTANTIATE_TEST_SUITE_P(Descriptions, SplitSaetzeTest,
                         ::testing::Values(SplitCase{"Erster Satz. Zweiter Satz.", {"Erster Satz.", "Zweiter Satz."}},
                                           SplitCase{"Ein Satz. ", {"Ein Satz.", ""}},
                                           SplitCase{"Ohne Satzende", {"Ohne Satzende"}},
                                           SplitCase{"Abk.ohne Blank. Rest", {"Abk.ohne Blank.", "Rest"}},
                                           SplitCase{"Doppelt.  Blank", {"Doppelt.", " Blank"}}, SplitCase{"", {""}}));

}  // namespace
}  // namespace vimo::print2::businesslogic::detail
