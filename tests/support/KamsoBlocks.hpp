// Payload blocks of the form for tests and benchmarks of whole runs.
#pragma once

#include <string>

#include "tests/support/FieldValues.hpp"

namespace kelbonrules_54_0::testing {

// Paths of the form's containers.
namespace kamso {
inline const std::string ROOT = "/Anmeldungssteuern";
inline const std::string LIEFERANT = ROOT + "/DatenLieferant";
inline const std::string FALL = ROOT + "/Steuerfall";
inline const std::string BERATER = FALL + "/Berater";
inline const std::string MANDANT = FALL + "/Mandant";
inline const std::string UNTERNEHMER = FALL + "/Unternehmer";
inline const std::string BOGEN = FALL + "/Kamsobogen";
inline const std::string DAUERFRIST = FALL + "/Dauerfristverlaengerung";
inline const std::string SONDERVORAUSZAHLUNG = FALL + "/Umsatzsteuersondervorauszahlung";
}  // namespace kamso

// The tax number of every section of these blocks, valid with the master
// data of oneStateDefdaten().
inline const std::string KAMSO_STEUERNUMMER = "2812034567890";

// An advance return for April 2026 of 80 values that passes the formal check
// and every rule with no finding at a reference date after April 2026:
// supplier, adviser, client and entrepreneur, and the advance return with
// each ratio inside its band, no zero amount and no marker that asks for a
// hint.
inline FieldValues validAdvanceReturn() {
  using namespace kamso;
  return {
      {ROOT + "/Erstellungsdatum", "20260510"},
      {LIEFERANT + "/Name", "Lieferwerk Nord"},
      {LIEFERANT + "/Strasse", "Hafenweg 3"},
      {LIEFERANT + "/PLZ", "24103"},
      {LIEFERANT + "/Ort", "Kiel"},
      {LIEFERANT + "/Telefon", "0431 555100"},
      {LIEFERANT + "/Email", "post@lieferwerk.example"},
      {BERATER + "/Bezeichnung", "Kanzlei Ostufer"},
      {BERATER + "/Name", "Brandt"},
      {BERATER + "/Vorname", "Ilse"},
      {BERATER + "/Str", "Holstenstraße"},
      {BERATER + "/Hausnummer", "17"},
      {BERATER + "/PLZ", "24103"},
      {BERATER + "/Ort", "Kiel"},
      {BERATER + "/Telefon", "0431 555200"},
      {BERATER + "/Email", "kanzlei@ostufer.example"},
      {MANDANT + "/Name", "Petersen"},
      {MANDANT + "/Vorname", "Jan"},
      {MANDANT + "/MandantenNr", "40711"},
      {UNTERNEHMER + "/Bezeichnung", "Petersen Bootsbau"},
      {UNTERNEHMER + "/Name", "Petersen"},
      {UNTERNEHMER + "/Vorname", "Jan"},
      {UNTERNEHMER + "/Str", "Werftstraße"},
      {UNTERNEHMER + "/Hausnummer", "4"},
      {UNTERNEHMER + "/HNrZusatz", "a"},
      {UNTERNEHMER + "/PLZ", "24148"},
      {UNTERNEHMER + "/Ort", "Kiel"},
      {UNTERNEHMER + "/Telefon", "0431 555300"},
      {UNTERNEHMER + "/Email", "werft@bootsbau.example"},
      {BOGEN + "/Jahr", "2026"},
      {BOGEN + "/Zeitraum", "04"},
      {BOGEN + "/Steuernummer", KAMSO_STEUERNUMMER},
      {BOGEN + "/WIdNr", "DE123456788"},
      {BOGEN + "/Kz09", "74931"},
      {BOGEN + "/Kz21", "1200"},
      {BOGEN + "/Kz29", "1"},
      {BOGEN + "/Kz35", "1000"},
      {BOGEN + "/Kz36", "100.00"},
      {BOGEN + "/Kz37", "12.50"},
      {BOGEN + "/Kz39", "300.00"},
      {BOGEN + "/Kz41", "5400"},
      {BOGEN + "/Kz42", "800"},
      {BOGEN + "/Kz43", "2100"},
      {BOGEN + "/Kz44", "15000"},
      {BOGEN + "/Kz45", "640"},
      {BOGEN + "/Kz46", "1000"},
      {BOGEN + "/Kz47", "190.00"},
      {BOGEN + "/Kz48", "930"},
      {BOGEN + "/Kz49", "22000"},
      {BOGEN + "/Kz50", "150"},
      {BOGEN + "/Kz59", "75.40"},
      {BOGEN + "/Kz60", "3100"},
      {BOGEN + "/Kz61", "95.00"},
      {BOGEN + "/Kz62", "410.20"},
      {BOGEN + "/Kz63", "33.10"},
      {BOGEN + "/Kz64", "-20.00"},
      {BOGEN + "/Kz65", "14.00"},
      {BOGEN + "/Kz66", "2480.35"},
      {BOGEN + "/Kz67", "190.00"},
      {BOGEN + "/Kz69", "8.80"},
      {BOGEN + "/Kz70", "01.03.2026"},
      {BOGEN + "/Kz73", "1000"},
      {BOGEN + "/Kz74", "190.00"},
      {BOGEN + "/Kz76", "1000"},
      {BOGEN + "/Kz77", "2700"},
      {BOGEN + "/Kz80", "100.00"},
      {BOGEN + "/Kz81", "12000"},
      {BOGEN + "/Kz83", "-180.45"},
      {BOGEN + "/Kz84", "1000"},
      {BOGEN + "/Kz85", "190.00"},
      {BOGEN + "/Kz86", "3000"},
      {BOGEN + "/Kz87", "4500"},
      {BOGEN + "/Kz89", "500"},
      {BOGEN + "/Kz90", "1100"},
      {BOGEN + "/Kz91", "260"},
      {BOGEN + "/Kz93", "120"},
      {BOGEN + "/Kz94", "1000"},
      {BOGEN + "/Kz95", "1000"},
      {BOGEN + "/Kz96", "190.00"},
      {BOGEN + "/Kz98", "70.00"},
  };
}

// The valid advance return with every amount a zero-value hint watches set
// to zero, and with a set direct-debit marker, the further-information
// marker with its text, no business identification number and the running
// month as period: 36 hints at a reference date in May 2026, and no error.
inline FieldValues advanceReturnWithManyHints() {
  using namespace kamso;
  FieldValues values = validAdvanceReturn();
  for (const char* amount : {"Kz21", "Kz35", "Kz41", "Kz42", "Kz43", "Kz44", "Kz45", "Kz46", "Kz48", "Kz49", "Kz50",
                             "Kz60", "Kz73", "Kz76", "Kz77", "Kz84", "Kz86", "Kz89", "Kz91", "Kz93", "Kz94", "Kz95"}) {
    values = with(values, {{BOGEN + "/" + amount, "0"}});
  }
  for (const char* amount : {"Kz36", "Kz37", "Kz39", "Kz47", "Kz59", "Kz61", "Kz62", "Kz63", "Kz64", "Kz65", "Kz67",
                             "Kz69", "Kz74", "Kz80", "Kz85", "Kz96", "Kz98"}) {
    values = with(values, {{BOGEN + "/" + amount, "0.00"}});
  }
  values = with(values, {{BOGEN + "/Kz26", "1"},
                         {BOGEN + "/Kz500", "1"},
                         {BOGEN + "/Kz500_Begruendung", "Eine Anlage folgt."},
                         {BOGEN + "/Zeitraum", "05"}});
  return without(values, {BOGEN + "/WIdNr"});
}

}  // namespace kelbonrules_54_0::testing
