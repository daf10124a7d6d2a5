// What the formal check of a block leaves in the run's data store: accepted
// values with their two texts, the containers above them, renumbered Usb
// numbers, rejected occurrences; and what the rule kind and the control
// data's settings change about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "rules-runtime/core/IdentifierOperations.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "tests/rules-runtime/api/RunFixture.hpp"

namespace kelbonrules_54_0::testing {
namespace {

using namespace run;

// Keeps the findings in the order they were reported, so comparing the result with a list checks
// number and order as well as the keys.
std::vector<std::string> keys(const RunFixture& fixture) {
  std::vector<std::string> result;
  for (const CopiedFinding& finding : fixture.ergebnis.findings) result.push_back(finding.key);
  return result;
}

// One run covers three treatments of a value: Name is stored as delivered, each "\r\n" in Text is
// stored as "\n", and the amount keeps its delivered text next to an internal one with a decimal
// point.
TEST(FormalCheckStore, KeepsTheDeliveredTextAndTheInternalOne) {
  RunFixture fixture;
  // Has to be set before run(), because the check of the amount depends on it: "-1234,50" is
  // accepted with the comma and becomes "-1234.50" internally.
  fixture.kontrolldaten.darstellungsInformation.setWert("DezimalTrenner", ",");
  fixture.daten.add(at(NAME, {1, 1, 1}), "Anna")
      .add(at(TEXT, {1, 1, 1}), "eins\r\nzwei\r\n")
      .add(at(NOTIZ, {1, 1, 1}), " zu lang\tund ungeprueft ")
      .add(at(POSTEN_BETRAG, {1, 2, 1}), "-1234,50");
  const ValidationCommand& command = fixture.run();

  EXPECT_TRUE(fixture.ergebnis.findings.empty());
  // stored() gives a null pointer when the store holds nothing for the occurrence, so the ASSERT
  // must end the test before the next line dereferences it.
  ASSERT_NE(fixture.stored("Name", {1, 1, 1}), nullptr);
  EXPECT_EQ(*fixture.stored("Name", {1, 1, 1}), "Anna");
  ASSERT_NE(fixture.stored("Text", {1, 1, 1}), nullptr);
  EXPECT_EQ(*fixture.stored("Text", {1, 1, 1}), "eins\nzwei\n");
  // An unchecked text is neither tested nor kept.
  ASSERT_NE(fixture.stored("Notiz", {1, 1, 1}), nullptr);
  // The leading blank alone would be a finding in a checked field such as Name. Here it gives
  // none, and the store holds only the mark "X" to show that a value was delivered.
  EXPECT_EQ(*fixture.stored("Notiz", {1, 1, 1}), "X");
  // The store is asked by the field's unique name, not by the path the entry was delivered under.
  const RtInternalIdentifier betrag(std::string(POSTEN_BETRAG_UNIQUE), {1, 2, 1}, -2);
  EXPECT_EQ(command.getSpeicher().getDeliveredText(betrag), "-1234,50");
  EXPECT_EQ(command.getSpeicher().getInternalText(betrag), "-1234.50");
}

// Both entries have the same path and indices. The second neither overwrites "Erster" nor causes a
// finding.
TEST(FormalCheckStore, TheFirstValueOfAnOccurrenceWins) {
  RunFixture fixture;
  fixture.daten.add(at(NAME, {1, 1, 1}), "Erster").add(at(NAME, {1, 1, 1}), "Zweiter");
  fixture.run();
  EXPECT_TRUE(fixture.ergebnis.findings.empty());
  ASSERT_NE(fixture.stored("Name", {1, 1, 1}), nullptr);
  EXPECT_EQ(*fixture.stored("Name", {1, 1, 1}), "Erster");
}

// A container's indices are the leading ones of the value below it: the amount at {1,2,1} marks
// Posten {1,2} and Meldung {1}. Such a mark is "X", while a container delivered with a value of
// its own keeps that value.
TEST(FormalCheckStore, MarksEveryContainerAboveAValuePresent) {
  RunFixture fixture;
  // Kopf arrives with "K" before Name marks the same container, so the table below also proves
  // that the mark does not replace a delivered value.
  fixture.daten.add(at(POSTEN_BETRAG, {1, 2, 1}), "1.00")
      .add(at(KOPF, {1, 1}), "K")
      .add(at(NAME, {1, 1, 1}), "Anna")
      .add(at(POSTEN, {1, 3}), "");
  fixture.run();

  EXPECT_TRUE(fixture.ergebnis.findings.empty());
  for (const auto& [name, indices, text] : std::vector<std::tuple<std::string, std::vector<int>, std::string>>{
           {POSTEN, {1, 2}, "X"}, {MELDUNG, {1}, "X"}, {KOPF, {1, 1}, "K"}}) {
    ASSERT_NE(fixture.stored(name, indices), nullptr) << name;
    EXPECT_EQ(*fixture.stored(name, indices), text) << name;
  }
  // A container entry without value and without values below it adds nothing.
  EXPECT_EQ(fixture.stored(POSTEN, {1, 3}), nullptr);
  EXPECT_EQ(fixture.stored(FALL, {1, 1}), nullptr);
}

// Posten allows three occurrences, so {1,4} fails. The 4 is the last index here and is reported as
// the row; in an amount's {1,4,1} the same 4 is the middle index and gives the context number key
// instead. Kopf needs two indices and gets one. Neither misplaced entry marks the Meldung above
// it.
TEST(FormalCheckStore, AContainerEntryGetsTheIndexChecksOfAField) {
  RunFixture fixture;
  fixture.daten.add(at(POSTEN, {1, 4}), "P").add(at(KOPF, {1}), "K");
  fixture.run();
  EXPECT_EQ(keys(fixture), (std::vector<std::string>{errorkeys::zuGrosseZeile, errorkeys::falscheAnzahlIndices}));
  EXPECT_EQ(fixture.stored(POSTEN, {1, 4}), nullptr);
  EXPECT_EQ(fixture.stored(MELDUNG, {1}), nullptr);
}

// With this model the entry for Kopf is an unknown field, although the default model accepts it.
// Name is still stored, but leaves no mark on Kopf or Meldung.
TEST(FormalCheckStore, AnHModelKnowsNoContainerEntriesAndAddsNoContainers) {
  RunFixture fixture;
  fixture.daten.add(at(KOPF, {1, 1}), "K").add(at(NAME, {1, 1, 1}), "Anna");
  fixture.run(runHModel());
  EXPECT_EQ(keys(fixture), std::vector<std::string>{errorkeys::feldUnbekannt});
  EXPECT_NE(fixture.stored("Name", {1, 1, 1}), nullptr);
  EXPECT_EQ(fixture.stored(KOPF, {1, 1}), nullptr);
  EXPECT_EQ(fixture.stored(MELDUNG, {1}), nullptr);
}

// Two kinds of failure are told apart. A value that fails its own test (" Anna", "zwei") is
// recorded as rejected; an occurrence that fails on its place (index 4 of at most 3, or a missing
// Usb) is neither stored nor recorded as rejected.
TEST(FormalCheckStore, RejectsFailedValuesAndDropsMisplacedOccurrences) {
  RunFixture fixture;
  fixture.daten.add(at(NAME, {1, 1, 1}), " Anna")
      .add(at(ANZAHL, {1, 2, 1}), "zwei")
      .add(at(POSTEN_BETRAG, {1, 4, 1}), "1.00")
      .add(at(BLATT_BETRAG, {1, 1}), "1.00");
  fixture.run();

  EXPECT_TRUE(fixture.rejected("Name", {1, 1, 1}));
  EXPECT_TRUE(fixture.rejected("Anzahl", {1, 2, 1}));
  EXPECT_EQ(fixture.stored("Name", {1, 1, 1}), nullptr);
  // Index and Usb failures keep the occurrence out of the store altogether.
  EXPECT_FALSE(fixture.rejected(POSTEN_BETRAG_UNIQUE, {1, 4, 1}));
  EXPECT_EQ(fixture.stored(POSTEN_BETRAG_UNIQUE, {1, 4, 1}), nullptr);
  EXPECT_FALSE(fixture.rejected(BLATT_BETRAG_UNIQUE, {1, 1}));
  // The container above a rejected value counts as holding one.
  EXPECT_TRUE(fixture.command->getSpeicher().isInvalid(RtInternalIdentifier(std::string(KOPF), {1, 1}, -2), true));
}

// Usb numbers are replaced by 1, 2 and so on as they turn up. The delivered 3 comes first and
// becomes 1; the delivered 2 comes second and stays 2 only by its position. Numbering by size
// would swap the two results.
TEST(FormalCheckStore, RenumbersUsbNumbersInTheOrderFirstMet) {
  RunFixture fixture;
  fixture.daten.add(at(BLATT_BETRAG, {1, 1}, 3), "3.00").add(at(BLATT_BETRAG, {2, 1}, 2), "2.00");
  const ValidationCommand& command = fixture.run();

  EXPECT_TRUE(fixture.ergebnis.findings.empty());
  // Lookups in the store take the new number, so the value delivered under Usb 3 is found under 1.
  ASSERT_NE(fixture.stored(BLATT_BETRAG_UNIQUE, {1, 1}, 1), nullptr);
  EXPECT_EQ(*fixture.stored(BLATT_BETRAG_UNIQUE, {1, 1}, 1), "3.00");
  ASSERT_NE(fixture.stored(BLATT_BETRAG_UNIQUE, {2, 1}, 2), nullptr);
  EXPECT_EQ(*fixture.stored(BLATT_BETRAG_UNIQUE, {2, 1}, 2), "2.00");
  // The container above the value is marked under the new number too.
  EXPECT_NE(fixture.stored(BLATT, {2}, 2), nullptr);
  // The way back has to restore both parts: the new number 1 becomes the delivered 3, and the
  // unique name becomes the delivered path.
  const RtExternalIdentifier external =
      command.getSpeicher().toExternalIdentifier(RtInternalIdentifier(std::string(BLATT_BETRAG_UNIQUE), {1, 1}, 1));
  EXPECT_EQ(external.getUsb(), 3);
  EXPECT_EQ(external.getName(), BLATT_BETRAG);
}

// This finding does not reject the value: it is reported, raises the tolerated count to 1, and the
// number is stored like a valid one.
TEST(FormalCheckStore, AnswerTwoIsReportedCountedAndStored) {
  RunFixture fixture;
  fixture.daten.add(at(ID_NR, {1, 1, 1}), TEST_ID_NR);
  const ValidationCommand& command = fixture.run();

  EXPECT_EQ(keys(fixture), std::vector<std::string>{errorkeys::testIDNummer});
  EXPECT_EQ(command.getToleriert(), 1);
  ASSERT_NE(fixture.stored("IdNr", {1, 1, 1}), nullptr);
  EXPECT_EQ(*fixture.stored("IdNr", {1, 1, 1}), TEST_ID_NR);
}

struct RegelartCase {
  std::int32_t regelart;
  bool reports;
};

class FormalCheckRegelart : public ::testing::TestWithParam<RegelartCase> {};

// The rule kind decides only whether findings are reported and traced. The rejection of the empty
// Name, the stored IdNr and the tolerated count are expected to be the same for all four kinds.
TEST_P(FormalCheckRegelart, ReportsOnlyForErrorAndAllRulesAndRejectsAlways) {
  RunFixture fixture({"debug"});
  fixture.kontrolldaten.regelart = GetParam().regelart;
  fixture.daten.add(at(NAME, {1, 1, 1}), "").add(at(ID_NR, {1, 1, 1}), TEST_ID_NR).add(at("/Fremd", {1}), "a");
  const ValidationCommand& command = fixture.run();

  const std::vector<std::string> expected =
      GetParam().reports
          ? std::vector<std::string>{errorkeys::feldLeer, errorkeys::testIDNummer, errorkeys::feldUnbekannt}
          : std::vector<std::string>{};
  EXPECT_EQ(keys(fixture), expected);
  // Every run writes the debug line "Starte alleRegeln", so one line proves nothing; only a second
  // one shows that a formal finding was traced.
  EXPECT_EQ(fixture.lines("debug").size() > 1, GetParam().reports) << "formal findings traced";
  EXPECT_TRUE(fixture.rejected("Name", {1, 1, 1}));
  EXPECT_NE(fixture.stored("IdNr", {1, 1, 1}), nullptr);
  EXPECT_EQ(command.getToleriert(), 1);
}

INSTANTIATE_TEST_SUITE_P(Regelarten, FormalCheckRegelart,
                         ::testing::Values(RegelartCase{REGELART_FEHLER, true}, RegelartCase{REGELART_HINWEISE, false},
                                           RegelartCase{REGELART_KEINE, false}, RegelartCase{REGELART_ALLE, true}));

// Without the setting, the display text fails the character test of the field. With "j" the same
// text has to get past that test so that it can be converted to the internal "O".
TEST(FormalCheckStore, ConvertedEnumerationsSkipTheCharacterTest) {
  for (const bool konvertiere : {false, true}) {
    // A new fixture for each pass keeps the findings and settings of one pass out of the other.
    RunFixture fixture;
    if (konvertiere) fixture.kontrolldaten.darstellungsInformation.setWert("KonvertiereEnumerationen", "j");
    fixture.daten.add(at(ART, {1, 1, 1}), ART_O_DISPLAY);
    const ValidationCommand& command = fixture.run();
    if (konvertiere) {
      EXPECT_TRUE(fixture.ergebnis.findings.empty());
      EXPECT_EQ(command.getSpeicher().getInternalText(RtInternalIdentifier("Art", {1, 1, 1}, -2)), "O");
    } else {
      EXPECT_EQ(keys(fixture), std::vector<std::string>{errorkeys::ZeichenNichtImZeichensatz});
    }
  }
}

// The levels given to the fixture decide what gets logged. The measured time differs from run to
// run, so only the start and end of its line are compared, and each trace line is counted instead
// of being looked up by position.
TEST(FormalCheckStore, LogsItsStartEveryFieldAndItsTimeOnlyWhenAsked) {
  RunFixture tracing({"info", "trace"});
  tracing.daten.add(at(NAME, {1, 1, 1}), "Anna").add(at("/Fremd", {1}), "a");
  tracing.run();
  EXPECT_EQ(tracing.lines("info"), std::vector<std::string>{"Starte die formale Pruefung"});
  const std::vector<std::string> traces = tracing.lines("trace");
  EXPECT_EQ(std::count(traces.begin(), traces.end(), "Field == /Meldung/Kopf/Name[1,1,1]"), 1);
  EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                          [](const std::string& line) {
                            return line.starts_with("Die formale Pruefung benoetigt : ") && line.ends_with(" microsec");
                          }),
            1);

  RunFixture silent;
  silent.daten.add(at(NAME, {1, 1, 1}), "Anna");
  silent.run();
  // The whole log is compared: without any level asked for, this one debug line is still written,
  // and the formal check adds nothing.
  EXPECT_EQ(silent.logger.lines, (std::vector<RecordingLogger::Line>{{"debug", "Starte alleRegeln"}}));
}

}  // namespace
}  // namespace kelbonrules_54_0::testing
