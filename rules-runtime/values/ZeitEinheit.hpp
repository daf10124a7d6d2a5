// Unit codes of the date calculations.
#pragma once

namespace kelbonrules_54_0 {

// The unit code of the date calculations ("Zeiteinheit"). Every code other
// than year, month, day, hour and minute acts as second.
using ZeitEinheit = int;
namespace zeiteinheit {
inline constexpr ZeitEinheit JAHR = 1;
inline constexpr ZeitEinheit MONAT = 2;
inline constexpr ZeitEinheit TAG = 5;
inline constexpr ZeitEinheit STUNDE = 11;
inline constexpr ZeitEinheit MINUTE = 12;
inline constexpr ZeitEinheit SEKUNDE = 13;
}  // namespace zeiteinheit

}  // namespace kelbonrules_54_0
