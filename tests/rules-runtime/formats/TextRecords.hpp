// Text and enumeration formats as fixtures of the format tests: those of the
// form's own records, by their number in its format table, and a few records
// of the runtime's that the form does not use.
#pragma once

#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/formats/FormatDefinitionDaten.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"

namespace kelbonrules_54_0::testing {

// Numbers of the form's records (1 to 30).
namespace formRecord {
inline constexpr int ERSTELLUNGSDATUM = 1;  // date "yyyyMMdd"
inline constexpr int PLZ_AUSLAND = 4;       // up to 12
inline constexpr int HAUSNUMMER = 10;       // up to 9, digits
inline constexpr int PLZ_INLAND = 14;       // exactly 5, digits
inline constexpr int JAHR = 17;             // date "yyyy"
inline constexpr int ZEITRAUM = 18;         // the period list
inline constexpr int KENNZAHL_09 = 21;      // 5 to 95, the Kennzahl 09 pattern
inline constexpr int KZ70 = 27;             // date "dd.MM.yyyy"
inline constexpr int KZ500 = 28;            // the reason list, no error text
inline constexpr int TRANSFERAUFGABE = 30;  // up to 89
}  // namespace formRecord

inline const FormatDefinitionDaten& formRecordData(int number) { return vimo_kamso_2026::FORMAT_TABELLE[number - 1]; }

using FormatOf = const FormatDefinitionString& (*)();

// The free-text format of a form record, built once.
template <int number>
const FormatDefinitionString& textFormat() {
  static const FormatDefinitionString instance(formRecordData(number).string);
  return instance;
}

// The enumeration format of a form record, built once.
template <int number>
const FormatDefinitionString& enumFormat() {
  static const FormatDefinitionString instance(formRecordData(number).enumeration);
  return instance;
}

// The format of a record of a test, built once.
template <const auto& record>
const FormatDefinitionString& format() {
  static const FormatDefinitionString instance(record);
  return instance;
}

namespace records {

inline constexpr FormatDefinitionDatenString kMehrzeilig{-1, 3, 1, 3, "", "", true, false};
inline constexpr FormatDefinitionDatenString kOhneFehlertext{-1, 9, 1, 9, "[0-9]+", "", false, false};
inline constexpr FormatDefinitionDatenString kWertImFehlertext{
    -1, 9, 1, 9, "[0-9]+", "Der Wert '$Feld.Wert$' im Feld '$Feld$' ist keine Zahl.", false, false};
inline constexpr FormatDefinitionDatenString kUngueltigesMuster{-1, 9, 1, 9, "([0-9]", "", false, false};
inline constexpr const char* kVorschlaege[] = {"Ja", "Nein", nullptr};
inline constexpr FormatDefinitionDatenOffeneEnumeration kOffen{10, kVorschlaege};

}  // namespace records

// Kennzahl 09, house number, postcodes, the period list and the reasons of
// the form.
inline const FormatDefinitionString& kennzahl09() { return textFormat<formRecord::KENNZAHL_09>(); }
inline const FormatDefinitionString& hausnummer() { return textFormat<formRecord::HAUSNUMMER>(); }
inline const FormatDefinitionString& plzInland() { return textFormat<formRecord::PLZ_INLAND>(); }
inline const FormatDefinitionString& plzAusland() { return textFormat<formRecord::PLZ_AUSLAND>(); }
inline const FormatDefinitionString& zeitraum() { return enumFormat<formRecord::ZEITRAUM>(); }
inline const FormatDefinitionString& kz500() { return enumFormat<formRecord::KZ500>(); }

// The error text of the period list.
inline const std::string ZEITRAUM_FEHLERTEXT =
    "Die im Feld '$Feld$' get\xC3\xA4tigte Eingabe ist ung\xC3\xBCltig. G\xC3\xBCltige Eingaben sind: 01, 02, "
    "03...12 bei monatlicher Abgabe, 41, 42, 43, 44 bei viertelj\xC3\xA4hrlicher Abgabe.";

}  // namespace kelbonrules_54_0::testing
