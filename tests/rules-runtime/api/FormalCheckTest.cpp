// The formal check of whole blocks through the real validation command: which
// finding each entry gives, in which order, traced or not, with which text,
// and what the store keeps afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules-runtime/engine/FormalFindings.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "tests/rules-runtime/api/RunFixture.hpp"

namespace kelbonrules_54_0::testing {
namespace {

using run::ANZAHL;
using run::BLATT_BETRAG;
using run::ID_NR;
using run::NAME;
using run::POSTEN_BETRAG;
using run::TEXT;

struct Entry {
  RtExternalIdentifier occurrence;
  std::string value;
};

constexpr bool TRACED = true;
constexpr bool UNTRACED = false;

// The key is a reference, so it has to be bound to a string that outlives the table. A literal
// written here would create a temporary and leave the reference dangling.
struct ExpectedFinding {
  const std::string& key;
  std::string occurrence;  // its identifier text
  bool traced;             // whether a debug line names it first
  int runtimeErrorId;      // of its catalogue text; 0 for a finding of a format
};

// An empty list of findings means that the entries must pass without any. The name becomes part of
// the test's name, so it must be unique in the table and consist of letters and digits.
struct FormalCheckCase {
  std::string name;
  std::vector<Entry> entries;
  std::vector<ExpectedFinding> findings;
};

// GoogleTest finds this overload through the namespace of the type and prints the case's name;
// otherwise it would dump the bytes of the struct.
void PrintTo(const FormalCheckCase& c, std::ostream* out) { *out << c.name; }

// The count is in units, not bytes; zero or less gives an empty text.
std::string repeated(const std::string& unit, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += unit;
  return text;
}

// At 199998 bytes but 99999 code points this value passes, which shows that the limit counts code
// points. These strings must stay above kCases: objects of one file are initialised in the order
// of their definition, and the table copies them.
const std::string ALLOWED_LONGEST = repeated("\xc3\xa4", 99999);  // two bytes each
const std::string ONE_TOO_MANY = repeated("a", 100000);
// 100000 code points as delivered, 99999 once each "\r\n" became "\n".
const std::string TOO_LONG_BEFORE_LINE_ENDS = repeated("a", 99998) + "\r\n";

using namespace errorkeys;

// Each known occurrence gives at most one finding, that of the first check it fails. The order is
// index count, lower bounds from left to right, upper bounds from left to right, Usb, then the
// value. So {2,0,1} is reported for its 0, although the 2 is too large as well, and {2,4,2} for
// its first index. Unknown fields follow after all others, once per path, with indices and Usb set
// to 0: three entries of "/Meldung/Kopf/Fremd" give one finding with [0,0,0].
const std::vector<FormalCheckCase> kCases = {
    {"ValidValues", {{at(NAME, {1, 1, 1}), "Anna"}, {at(POSTEN_BETRAG, {1, 3, 1}), "-12.50"}}, {}},
    {"IndexCount", {{at(NAME, {1, 1}), "Anna"}}, {{falscheAnzahlIndices, "/Meldung/Kopf/Name[1,1]", TRACED, 91}}},
    {"IndexCountBeforeIndexValues",
     {{at(NAME, {0, 1}), "Anna"}},
     {{falscheAnzahlIndices, "/Meldung/Kopf/Name[0,1]", TRACED, 91}}},
    {"FirstIndexBelowOne",
     {{at(POSTEN_BETRAG, {0, 0, 0}), "1.00"}},
     {{zuKleineLfdNummer, "/Meldung/Posten/Betrag[0,0,0]", UNTRACED, 77}}},
    {"MiddleIndexBelowOne",
     {{at(POSTEN_BETRAG, {1, 0, 0}), "1.00"}},
     {{zuKleineKontextnummer, "/Meldung/Posten/Betrag[1,0,0]", UNTRACED, 92}}},
    {"LastIndexBelowOne",
     {{at(POSTEN_BETRAG, {1, 1, 0}), "1.00"}},
     {{zuKleineZeile, "/Meldung/Posten/Betrag[1,1,0]", UNTRACED, 79}}},
    {"LowerBeforeUpper",
     {{at(POSTEN_BETRAG, {2, 0, 1}), "1.00"}},
     {{zuKleineKontextnummer, "/Meldung/Posten/Betrag[2,0,1]", UNTRACED, 92}}},
    {"FirstIndexAboveMaximum",
     {{at(POSTEN_BETRAG, {2, 4, 2}), "1.00"}},
     {{zuGrosseLfdNummer, "/Meldung/Posten/Betrag[2,4,2]", TRACED, 78}}},
    {"MiddleIndexAboveMaximum",
     {{at(POSTEN_BETRAG, {1, 4, 2}), "1.00"}},
     {{zuGrosseKontextnummer, "/Meldung/Posten/Betrag[1,4,2]", TRACED, 93}}},
    {"LastIndexAboveMaximum",
     {{at(POSTEN_BETRAG, {1, 3, 2}), "1.00"}},
     {{zuGrosseZeile, "/Meldung/Posten/Betrag[1,3,2]", TRACED, 80}}},
    {"IndicesBeforeUsb",
     {{at(BLATT_BETRAG, {3, 1}, 9), "1.00"}},
     {{zuGrosseLfdNummer, "/Blatt/Betrag[9|3,1]", TRACED, 78}}},
    {"UsbMissing", {{at(BLATT_BETRAG, {1, 1}), "1.00"}}, {{keinUsbAngegeben, "/Blatt/Betrag[1,1]", TRACED, 83}}},
    {"UsbZero", {{at(BLATT_BETRAG, {1, 1}, 0), "1.00"}}, {{zuKleinerUsb, "/Blatt/Betrag[0|1,1]", UNTRACED, 81}}},
    {"UsbNegative", {{at(BLATT_BETRAG, {1, 1}, -1), "1.00"}}, {{zuKleinerUsb, "/Blatt/Betrag[-1|1,1]", UNTRACED, 81}}},
    {"UsbAboveMaximum", {{at(BLATT_BETRAG, {1, 1}, 4), "1.00"}}, {{zuGrosserUsb, "/Blatt/Betrag[4|1,1]", TRACED, 82}}},
    {"UsbBeforeValue", {{at(BLATT_BETRAG, {1, 1}, 4), ""}}, {{zuGrosserUsb, "/Blatt/Betrag[4|1,1]", TRACED, 82}}},
    {"UsbWithoutRange",
     {{at(NAME, {1, 1, 1}, 1), "Anna"}},
     {{usbAngegebenBeiMaxUsbNull, "/Meldung/Kopf/Name[1|1,1,1]", TRACED, 84}}},
    {"Empty", {{at(NAME, {1, 1, 1}), ""}}, {{feldLeer, "/Meldung/Kopf/Name[1,1,1]", TRACED, 85}}},
    {"LeadingBlank", {{at(NAME, {1, 1, 1}), " Anna"}}, {{fuehrendesBlank, "/Meldung/Kopf/Name[1,1,1]", TRACED, 87}}},
    {"TrailingBlank",
     {{at(NAME, {1, 1, 1}), "Anna "}},
     {{nachfolgendesBlank, "/Meldung/Kopf/Name[1,1,1]", TRACED, 88}}},
    {"CharactersBeforeBlanks",
     {{at(NAME, {1, 1, 1}), "\tAnna\xce\xa9"}},
     {{ZeichenNichtImZeichensatz, "/Meldung/Kopf/Name[1,1,1]", TRACED, 90}}},
    {"FormatCheck",
     {{at(ANZAHL, {1, 1, 1}), "12x"}},
     {{zahlHatUngueltigeZeichen, "/Meldung/Posten/Anzahl[1,1,1]", UNTRACED, 0}}},
    {"PredefinedType",
     {{at(ID_NR, {1, 1, 1}), "123"}},
     {{ungueltigeIDNummer, "/Meldung/Kopf/IdNr[1,1,1]", UNTRACED, 0}}},
    {"LongestValue", {{at(TEXT, {1, 1, 1}), ALLOWED_LONGEST}}, {}},
    {"ValueTooLong", {{at(TEXT, {1, 1, 1}), ONE_TOO_MANY}}, {{wertZuLang, "/Meldung/Kopf/Text[1,1,1]", TRACED, 86}}},
    {"LengthBeforeLineEnds",
     {{at(TEXT, {1, 1, 1}), TOO_LONG_BEFORE_LINE_ENDS}},
     {{wertZuLang, "/Meldung/Kopf/Text[1,1,1]", TRACED, 86}}},
    {"UnknownOncePerPath",
     {{at("/Meldung/Kopf/Fremd", {1, 1, 1}), "a"},
      {at("/Meldung/Kopf/Fremd", {1, 1, 2}), "b"},
      {at("/Meldung/Kopf/Fremd", {1, 1, 3}), "c"}},
     {{feldUnbekannt, "/Meldung/Kopf/Fremd[0,0,0]", TRACED, 89}}},
    {"UnknownWithUsb", {{at("/Blatt/Fremd", {2, 1}, 3), "a"}}, {{feldUnbekannt, "/Blatt/Fremd[0|0,0]", TRACED, 89}}},
    {"OrderOfDeliveryThenUnknown",
     {{at("/Fremd", {1}), "a"},
      {at(ANZAHL, {1, 1, 1}), "12x"},
      {at(NAME, {1, 1, 1}), ""},
      {at(POSTEN_BETRAG, {0, 1, 1}), "1.00"}},
     {{zahlHatUngueltigeZeichen, "/Meldung/Posten/Anzahl[1,1,1]", UNTRACED, 0},
      {feldLeer, "/Meldung/Kopf/Name[1,1,1]", TRACED, 85},
      {zuKleineLfdNummer, "/Meldung/Posten/Betrag[0,1,1]", UNTRACED, 77},
      {feldUnbekannt, "/Fremd[0]", TRACED, 89}}},
};

class FormalCheckFindings : public ::testing::TestWithParam<FormalCheckCase> {};

// Findings are compared by position, so a case with several entries also fixes the order in which
// they are reported.
TEST_P(FormalCheckFindings, ReportsEachEntryAsTheTableSays) {
  // The debug level has to be on, or no trace line would be recorded and every case marked TRACED
  // would fail.
  RunFixture fixture({"debug"});
  for (const Entry& entry : GetParam().entries) fixture.daten.add(entry.occurrence, entry.value);
  fixture.run();

  const std::vector<CopiedFinding>& findings = fixture.ergebnis.findings;
  // The loop below indexes the expected findings by the position of the actual ones, so a
  // different count has to end the test here.
  ASSERT_EQ(findings.size(), GetParam().findings.size());
  const std::vector<std::string> debugLines = fixture.lines("debug");
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const ExpectedFinding& expected = GetParam().findings[i];
    EXPECT_EQ(findings[i].kind, "Fehler");
    EXPECT_EQ(findings[i].name, "formalePruefung");
    EXPECT_EQ(findings[i].key, expected.key);
    EXPECT_EQ(runIdentifierText(findings[i].occurrence), expected.occurrence);
    // Only this beginning of the line is compared, up to the colon after the key. For an empty
    // Name it starts with "Feld </Meldung/Kopf/Name[1,1,1]> hat formalen Fehler".
    const std::string traceLine = "Feld <" + expected.occurrence + "> hat formalen Fehler " + expected.key + ": ";
    const bool traced = std::any_of(debugLines.begin(), debugLines.end(),
                                    [&](const std::string& line) { return line.starts_with(traceLine); });
    // Works in both directions: an UNTRACED finding fails the test if a debug line does name it.
    EXPECT_EQ(traced, expected.traced) << expected.key;
    // The texts of the findings with placeholders of their own are checked
    // below.
    if (expected.runtimeErrorId != 0 && expected.runtimeErrorId < 91) {
      // For these ids the occurrence is all that has to be filled in: with 85 and an empty Name,
      // "<fieldName>" becomes "/Meldung/Kopf/Name[1,1,1]". The ids from 91 on need further values,
      // and 0 has no catalogue text to compare with.
      EXPECT_EQ(findings[i].text,
                replaceAll(getRuntimeFormalErrorText(expected.runtimeErrorId), "<fieldName>", expected.occurrence))
          << expected.key;
    }
  }
}

// The generator turns each case's name into the suffix of its test, so a failure names the table
// row instead of an index.
INSTANTIATE_TEST_SUITE_P(Entries, FormalCheckFindings, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

// The text is the complete expected message, compared as a whole and not built from the catalogue,
// so a change of wording there has to be repeated here.
struct TextCase {
  std::string name;
  Entry entry;
  std::string text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class FormalCheckTexts : public ::testing::TestWithParam<TextCase> {};

// Covers the messages that need more than the occurrence, such as the path without indices, the
// path of the container, or the given and the allowed number.
TEST_P(FormalCheckTexts, FillsThePlaceholdersOfTheCatalogueText) {
  RunFixture fixture;
  fixture.daten.add(GetParam().entry.occurrence, GetParam().entry.value);
  fixture.run();
  // Guards the access to the first finding, and also makes sure that the entry caused no second
  // one.
  ASSERT_EQ(fixture.ergebnis.findings.size(), 1u);
  EXPECT_EQ(fixture.ergebnis.findings[0].text, GetParam().text);
}

// For {1,-3,1} the message names the context '/Meldung/Posten', which is the field's path without
// its last step, and the middle index -3. For {1,7,1} it adds the maximum 3. The wrong index count
// names the field without its indices, 2 given against 3 expected. The dollar signs come from the
// catalogue text, not from the occurrence, and the unknown field delivered at {1,4} appears as
// [0,0].
INSTANTIATE_TEST_SUITE_P(
    Findings, FormalCheckTexts,
    ::testing::Values(
        TextCase{"IndexCount",
                 {at(NAME, {1, 1}), "Anna"},
                 "Für das Feld '/Meldung/Kopf/Name' wurden 2 Indices spezifiziert, aber 3 Indices erwartet."},
        TextCase{"MiddleIndexBelowOne",
                 {at(POSTEN_BETRAG, {1, -3, 1}), "1.00"},
                 "Die Instanznummer für Kontext '/Meldung/Posten' wurde mit -3 spezifiziert, es sind aber nur Zahlen "
                 "größer 0 erlaubt."},
        TextCase{"MiddleIndexAboveMaximum",
                 {at(POSTEN_BETRAG, {1, 7, 1}), "1.00"},
                 "Die Instanznummer für Kontext '/Meldung/Posten' wurde mit 7 spezifiziert, es sind aber maximal 3 "
                 "erlaubt."},
        TextCase{"FieldBetweenDollars",
                 {at(BLATT_BETRAG, {1, 1}, 2), ""},
                 "Der Wert des Feldes '$/Blatt/Betrag[2|1,1]$' darf kein Leerstring sein."},
        TextCase{"Unknown",
                 {at("/Meldung/Fremd", {1, 4}), "a"},
                 "Das Feld '$/Meldung/Fremd[0,0]$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen "
                 "Veranlagungsart nicht unterstützt."}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kelbonrules_54_0::testing
