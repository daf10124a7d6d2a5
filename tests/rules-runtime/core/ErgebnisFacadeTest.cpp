/*
 * Checks the collector for findings of three severities: error, hint and info. Each add call
 * appends one entry, and getEntries returns them in the order they were added, with severity,
 * name, key, text and identifier. The counting methods give the number of entries as a whole, not
 * of one severity.
 */
#include "rules-runtime/core/ErgebnisFacade.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/Severity.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

TEST(ErgebnisFacadeTest, KeepsEveryFindingInOrderAndCountsThemAll) {
  ErgebnisFacade result;
  {
    const RtExternalIdentifier kz09 = external("/A/Kz09", {1, 2}, 3);
    result.addFehler("formalePruefung", "feldLeer", &kz09, "Das Feld ist leer.");
    result.addHinweis("/Regeln/R1", "110085074", &kz09, "Bitte pruefen.");
  }  // the entries keep their own copies
  EXPECT_EQ(result.getAnzahlFehler(), 2);
  result.addInfo("/Regeln/R2", "110085075", nullptr, "Info");
  EXPECT_EQ(result.getAnzahlFehler(), 3);
  // The severity name does not narrow the count: one entry is a Hinweis, yet the answer is 3.
  EXPECT_EQ(result.getAnzahlEintraege("Hinweis"), 3);

  const std::vector<ErgebnisFacade::Entry> entries = result.getEntries();
  // Stops the test on a wrong size, since the loop indexes arrays of three elements.
  ASSERT_EQ(entries.size(), 3U);
  const int severities[] = {SEVERITY_FEHLER, SEVERITY_HINWEIS, SEVERITY_INFO};
  const char* const keys[] = {"feldLeer", "110085074", "110085075"};
  const char* const names[] = {"formalePruefung", "/Regeln/R1", "/Regeln/R2"};
  const char* const texts[] = {"Das Feld ist leer.", "Bitte pruefen.", "Info"};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].severity, severities[i]);
    EXPECT_EQ(entries[i].key, keys[i]);
    EXPECT_EQ(entries[i].name, names[i]);
    EXPECT_EQ(entries[i].text, texts[i]);
  }
  EXPECT_EQ(entries[0].identifier, internal("/A/Kz09", {1, 2}, 3));
  EXPECT_EQ(entries[1].identifier, internal("/A/Kz09", {1, 2}, 3));
  // A null identifier is stored as one with an empty name, no indices and no Usb.
  EXPECT_EQ(entries[2].identifier, internal("", {}, INDEX_NONE));
}

}  // namespace
}  // namespace kelbonrules_54_0
