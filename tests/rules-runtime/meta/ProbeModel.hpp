// A small model of constant tables that has one of everything the model
// reads: nested containers with a table group and a sheet ("Usb") group,
// namesake fields, every format type code and one without format, index and
// mandatory fields, annotations on every level and a packed table.
#pragma once

#include <cstdint>

#include "rules-runtime/formats/ITableCache.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/meta/MetaDatenartVZAppDaten.hpp"
#include "rules-runtime/meta/MetaFeldDaten.hpp"

namespace kelbonrules_54_0::testing {

// Layout of the probe form:
//   /Wurzel                       MaxIndex 1
//     /Kopf                       MaxIndex 1: Betrag (Betrag_0), Name, Freitext, Datum, Zeitraum,
//                                 Bestaetigt, Zustimmung, StNr, Notiz
//     /Posten                     MaxIndex 5, index fields "Art,/Wurzel/Posten/Nr": Betrag (Betrag_1),
//                                 Art, Nr, Land
//       /Unter/Grund              MaxIndex 1 each: Code
//   /Blatt                        MaxIndex 3, MaxUSB 4, sheet-number field /Blatt/BlattNr: BlattNr
//     /Zeile                      MaxIndex 2: Betrag (Betrag_2, MaxZeile 4)
extern const MetaDatenartVZAppDaten PROBE_DATENART;
extern const MetaContainerDaten PROBE_CONTAINER[];
extern const MetaFeldDaten PROBE_FELDER[];
extern const MetaFeldDaten* const PROBE_FELD_TABELLEN[];
// The allowed ranges the probe view is given: printable ASCII and the euro sign.
extern const std::uint32_t PROBE_RANGES[4];

// Row numbers ("Validierung") of the probe fields.
namespace probe {
inline constexpr int BETRAG_0 = 0;
inline constexpr int BETRAG_1 = 1;
inline constexpr int BETRAG_2 = 2;
inline constexpr int NAME = 3;
inline constexpr int FREITEXT = 4;
inline constexpr int DATUM = 5;
inline constexpr int ZEITRAUM = 6;
inline constexpr int BESTAETIGT = 7;
inline constexpr int ZUSTIMMUNG = 8;
inline constexpr int STNR = 9;
inline constexpr int ART = 10;
inline constexpr int NR = 11;
inline constexpr int LAND = 12;
inline constexpr int CODE = 13;
inline constexpr int BLATT_NR = 14;
inline constexpr int NOTIZ = 15;
inline constexpr int FELD_ANZAHL = 16;
// A type code the format factory has no format for.
inline constexpr std::int32_t OHNE_FORMAT = 42;
}  // namespace probe

// The table cache of the probe form: one packed table "Laender".
const ITableCache& probeTableCache();

// The probe model, built once per process with its table cache and allowed
// ranges, and shared read-only by the tests.
const MetaDatenartVZApp& probeModel();

}  // namespace kelbonrules_54_0::testing
