// The small form the engine's tests run over, and a data store on it.
//
//   /Formular                        group
//     Datum, Betrag (unique Betrag_1)
//     /Tabelle        rows 1..5      index field Schluessel (a number)
//       Schluessel, Betrag (unique Betrag_0), Art (an enumeration table)
//     /Liste          rows 1..3      index field Land (default "DE")
//       Land, Name
//     /Paare          rows 1..4      index fields Von and Bis
//       Von, Bis, Anteil
//   /Blatt                           sheets (Usb) 1..9
//     Nummer (the sheet number in sheet-number mode), Wert
#pragma once

#include <memory>
#include <string>

#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/formats/FormatDefinitionZahl.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "tests/support/FakeFormatDefinition.hpp"
#include "tests/support/FakeValidierung.hpp"

namespace kelbonrules_54_0::testing {

// A plain number record: sign allowed, no limits.
inline const FormatDefinitionDatenZahl kZahlDaten{true, true, true, false, -1, -1, -1, -1, -1, -1, -1, false, "", ""};

class FixtureModel {
 public:
  enum class Sheets { PLAIN, NUMBERED };
  // Whether the view keeps records of its texts with an index by interned
  // text, as the model's view does, or answers only its queries.
  enum class Records { NONE, INDEXED };

  explicit FixtureModel(Sheets sheets = Sheets::PLAIN, Records records = Records::NONE) {
    view.addContainer("/Formular", {1});
    view.addField("/Formular/Datum", "Datum", {1, 1});
    view.addField("/Formular/Betrag", "Betrag_1", {1, 1});

    view.addField("/Formular/Tabelle/Schluessel", "Schluessel", {1, 5, 1});
    view.addField("/Formular/Tabelle/Betrag", "Betrag_0", {1, 5, 1});
    view.addField("/Formular/Tabelle/Art", "Art", {1, 5, 1});
    view.addContainer("/Formular/Tabelle", {1, 5}, {"Schluessel"});
    view.setFormat("Schluessel", &zahl);
    view.setFormat("Art", &art);
    art.setTabellenText("A", "Text", "Ausfuhr").setTabellenText("B", "Text", "Binnen");

    view.addField("/Formular/Liste/Land", "Land", {1, 3, 1});
    view.addField("/Formular/Liste/Name", "Name", {1, 3, 1});
    view.addContainer("/Formular/Liste", {1, 3}, {"Land"});
    view.setFormat("Land", &land);
    land.setWert("SValue", "DE").setDisplayed("DE", "Deutschland");

    view.addField("/Formular/Paare/Von", "Von", {1, 4, 1});
    view.addField("/Formular/Paare/Bis", "Bis", {1, 4, 1});
    view.addField("/Formular/Paare/Anteil", "Anteil", {1, 4, 1});
    view.addContainer("/Formular/Paare", {1, 4}, {"Von", "Bis"});
    view.setFormat("Von", &zahl);

    view.addContainer("/Blatt", {1});
    view.addField("/Blatt/Nummer", "Nummer", {1, 1});
    view.addField("/Blatt/Wert", "Wert", {1, 1});
    for (const char* name : {"/Blatt", "Nummer", "Wert"}) view.setMaxUsb(name, 9);
    if (sheets == Sheets::NUMBERED) view.setUsbIndexFieldNames({"Nummer"});
    if (records == Records::INDEXED) view.keepRecords();
  }
  FixtureModel(const FixtureModel&) = delete;
  FixtureModel& operator=(const FixtureModel&) = delete;

  std::unique_ptr<RuntimeDataStore> makeStore() const {
    return std::make_unique<RuntimeDataStore>(view, kontrolldaten, konverter);
  }

  FormatDefinitionZahl zahl{kZahlDaten};
  FakeFormatDefinition art;
  FakeFormatDefinition land;
  FakeValidierung view;
  Kontrolldaten kontrolldaten;
  DarstellungsKonverter konverter{',', DarstellungsInformation(), 2000};
};

}  // namespace kelbonrules_54_0::testing
