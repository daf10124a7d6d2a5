/*
 * Checks conditions that steer the printout by evaluating them against a format state and
 * comparing verdicts and log lines. The two whole-print conditions take their answer from
 * variables in the global store and throw when that store is gone. The helper functions judge a
 * single field, or the service's current one, and answer false where data, service or store is
 * lacking. Log lines pile up during a test, so the order of the calls is part of what the expected
 * lists state.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/expressions/Bedingung_istVorschau.hpp"
#include "comp/vimozym2/print/expressions/Bedingung_nichtFuerFABestimmt.hpp"
#include "comp/vimozym2/print/expressions/Bedingungspruefungen.hpp"
#include "host/print/PrintException.hpp"
#include "host/print/PrintVariableNames.hpp"
#include "tests/support/FixationTesting.hpp"

namespace vimo::print2 {
namespace {

using vimo::zym2::kLogDetail;
using vimo::zym2::kLogError;
using Line = ::kamso::host::HostLogger::Line;

// The variables of one print and the verdicts of both conditions; an empty optional means that the
// variable is not set, which is a case of its own.
struct PrintCase {
  std::string label;
  std::optional<std::string> betriebsmodus;
  std::optional<std::string> dokumentTyp;
  std::optional<int> druckmodus;
  std::optional<std::string> istSigniert;
  bool nichtFuerFA;
  bool vorschau;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.label; }

class PrintConditionTest : public testing::FixationTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintConditionTest, Verdicts) {
  const auto& c = GetParam();
  // Leaves the variable out of the store when there is no value, rather than storing an empty
  // text.
  auto set = [this](const std::string& name, const std::optional<std::string>& value) {
    if (value) globals_->setStringVariable(name, *value);
  };
  set("export.vimoprint.betriebsmodus", c.betriebsmodus);
  set("export.dokument.typ", c.dokumentTyp);
  set("export.steuerfall.istSigniert", c.istSigniert);
  if (c.druckmodus) globals_->setIntVariable(getVIMOPRINT2_CONTEXT_PRINT_MODE(), *c.druckmodus);

  // Both conditions see the same state, so each case also shows how they exclude each other: none
  // of them expects both to be true.
  EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(&state_), c.nichtFuerFA);
  EXPECT_EQ(Bedingung_istVorschau().evaluate(&state_), c.vorschau);
}

// In these cases the copy is not for the tax office only with "client", live mode, "ja" and a type
// other than "FZD"; a missing type counts as other, a missing signature does not count as "ja". A
// preview needs an operating mode that is set and isn't "server", and a print mode other than
// live; a missing print mode passes too.
INSTANTIATE_TEST_SUITE_P(
    Prints, PrintConditionTest,
    ::testing::Values(PrintCase{"signedLiveCopy", "client", "KE", kPrintModeLive, "ja", true, false},
                      PrintCase{"forTheTaxOffice", "client", "FZD", kPrintModeLive, "ja", false, false},
                      PrintCase{"server", "server", "KE", kPrintModePreview, "ja", false, false},
                      PrintCase{"unknownModePreview", "unbekannt", "KEeU", kPrintModePreview, "ja", false, true},
                      PrintCase{"unknownModeLive", "unbekannt", "KE", kPrintModeLive, "ja", false, false},
                      PrintCase{"notSigned", "client", "KE", kPrintModeLive, "nein", false, false},
                      PrintCase{"signatureMissing", "client", "KE", kPrintModeLive, std::nullopt, false, false},
                      PrintCase{"typeMissing", "client", std::nullopt, kPrintModeLive, "ja", true, false},
                      PrintCase{"typeCaseSensitive", "client", "fzd", kPrintModeDebug, "ja", false, true},
                      PrintCase{"modeMissing", std::nullopt, "KE", kPrintModePreview, "ja", false, false},
                      PrintCase{"printModeMissing", "client", "KE", std::nullopt, "ja", false, true}),
    [](const auto& test) { return test.param.label; });

class ConditionWithoutStoreTest : public testing::FixationTest {
 protected:
  // Expects `evaluate` to throw and checks what the exception carries. It must return void,
  // because `FAIL` leaves the function with a plain return.
  void expectAbandoned(Basic_Bedingung&& bedingung, const std::string& message, const std::string& file) {
    try {
      bedingung.evaluate(&state_);
      FAIL() << "no exception";
    } catch (const PrintException& e) {
      EXPECT_EQ(e.getMessage(), message);
      // Only the end of the path is compared, since the front depends on where the sources were
      // built.
      EXPECT_TRUE(e.getSourceFile().ends_with(file)) << e.getSourceFile();
      // The line is a fixed constant shared by both conditions.
      EXPECT_EQ(e.getLine(), kBedingungAbbruchZeile);
    }
  }
};

TEST_F(ConditionWithoutStoreTest, LogsAndThrows) {
  // Takes the global store away, so neither condition can read its variables.
  state_.setVariables(kScopeGlobal, nullptr);
  expectAbandoned(Bedingung_istVorschau(),
                  "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.",
                  "Bedingung_istVorschau.cpp");
  expectAbandoned(Bedingung_nichtFuerFABestimmt(),
                  "Keine globalen Variablen gefunden - Bedingung nicht fuer FA bestimmt wird abgebrochen.",
                  "Bedingung_nichtFuerFABestimmt.cpp");
  // Two equal lines, one per condition: the exception texts name the condition, the log text
  // doesn't.
  EXPECT_EQ(lines(), std::vector<Line>(2, {kLogError,
                                           "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht "
                                           "zugreifen - Bedingung wird ignoriert!"}));
}

class FieldConditionTest : public testing::FixationTest {
 protected:
  // Builds a field from the four values the helpers look at; the tests pass -1 for a missing `mzi`
  // or `usb`.
  static BaseIntrusivePtr<DataField> field(const std::string& kennzahl, int mzi, int usb, const std::string& sb) {
    DataFieldInfo info;
    info.kennzahl = kennzahl;
    info.mzi = mzi;
    info.untersachbereich = usb;
    info.sachbereich = sb;
    return makeIntrusive<DataField>(info);
  }

  // Handed to the helpers that take a condition; its own verdict is not asked for here.
  Bedingung_istVorschau bedingung_;
};

// A null field answers false instead of failing. Seven calls leave five lines, so some negative
// answers are given without a line.
TEST_F(FieldConditionTest, KennzahlAndMzi) {
  EXPECT_TRUE(hatKennzahl(field("81", -1, -1, "")));
  EXPECT_FALSE(hatKennzahl(field("", -1, -1, "")));
  EXPECT_FALSE(hatKennzahl(nullptr));
  EXPECT_TRUE(istMziEins(field("", 1, -1, "")));
  EXPECT_FALSE(istMziEins(field("", 2, -1, "")));
  EXPECT_FALSE(istMziEins(field("", -1, -1, "")));
  EXPECT_FALSE(istMziEins(nullptr));
  const std::vector<Line> expected = {{kLogDetail, "eine kennzahl vorhanden "},
                                      {kLogDetail, "keine Daten vorhanden"},
                                      {kLogDetail, "Mzi ist 1"},
                                      {kLogDetail, "kein Mzi"},
                                      {kLogDetail, "keine Daten vorhanden"}};
  EXPECT_EQ(lines(), expected);
}

// At first no document type is set, and the field's own number decides: 2 gives true, -1 false.
TEST_F(FieldConditionTest, Untersachbereich) {
  EXPECT_TRUE(hatUntersachbereich(bedingung_, field("", -1, 2, ""), &state_));
  EXPECT_FALSE(hatUntersachbereich(bedingung_, field("", -1, -1, ""), &state_));
  EXPECT_FALSE(hatUntersachbereich(bedingung_, nullptr, &state_));
  EXPECT_EQ(lines(),
            (std::vector<Line>{
                {kLogDetail, "hat USB"}, {kLogDetail, "hat kein USB"}, {kLogDetail, "keine Daten vorhanden"}}));

  // With these document types the answer is false even though the field has number 2.
  for (const std::string typ : {"FZD", "FZDoMStB", "KEeU"}) {
    globals_->setStringVariable("export.dokument.typ", typ);
    EXPECT_FALSE(hatUntersachbereich(bedingung_, field("", -1, 2, ""), &state_)) << typ;
  }
  // Back to "KE" the same field answers true again, so the false answers came from the type alone.
  globals_->setStringVariable("export.dokument.typ", "KE");
  EXPECT_TRUE(hatUntersachbereich(bedingung_, field("", -1, 2, ""), &state_));

  // The same field and type gave true just before, so the false answer and the error line stem
  // from the missing service.
  removeService();
  EXPECT_FALSE(hatUntersachbereich(bedingung_, field("", -1, 2, ""), &state_));
  EXPECT_EQ(lines().back(), (Line{kLogError,
                                  "Kann Service ViMoDataSetService zum Zugriff auf ViMoData nicht "
                                  "auffinden - Bedingung wird ignoriert"}));
}

// Walks through the states in order: no current field, a field with an empty area, no previous
// area, the same one, another one. With current area "A", no predecessor counts as a change, "A"
// does not, and "B" does.
TEST_F(FieldConditionTest, SachbereichChange) {
  EXPECT_FALSE(sachbereichGewechselt(bedingung_, &state_));
  service_->setCurrentDataField(field("", -1, -1, ""));
  EXPECT_FALSE(sachbereichGewechselt(bedingung_, &state_));
  service_->setCurrentDataField(field("", -1, -1, "A"));
  EXPECT_TRUE(sachbereichGewechselt(bedingung_, &state_));
  globals_->setStringVariable(getContext_KEY_LETZTER_SB(), "A");
  EXPECT_FALSE(sachbereichGewechselt(bedingung_, &state_));
  globals_->setStringVariable(getContext_KEY_LETZTER_SB(), "B");
  EXPECT_TRUE(sachbereichGewechselt(bedingung_, &state_));
  // Five calls leave six lines, because the last one, where "B" meets "A", logs both the previous
  // and the current area.
  const std::vector<Line> expected = {
      {kLogDetail, "keine Daten vorhanden"},          {kLogDetail, "Kein aktueller Sachbereich"},
      {kLogDetail, "Kein vorangangener Sachbereich"}, {kLogDetail, "Letzter Sachbereich ist=A"},
      {kLogDetail, "Letzter Sachbereich ist=B"},      {kLogDetail, "Aktueller Sachbereich ist=A"}};
  EXPECT_EQ(lines(), expected);

  // Unlike the whole-print conditions, this helper answers false without the global store and does
  // not throw.
  state_.setVariables(kScopeGlobal, nullptr);
  EXPECT_FALSE(sachbereichGewechselt(bedingung_, &state_));
}

}  // namespace
}  // namespace vimo::print2
