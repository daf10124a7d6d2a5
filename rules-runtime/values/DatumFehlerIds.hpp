// The runtime formal error ids of the date checks: under these ids the error
// catalogue keeps the texts of single dates, partially known dates and date
// ranges.
#pragma once

#include <cstdint>

namespace kelbonrules_54_0::datumFehler {

// Single dates.
inline constexpr std::int32_t FORMAT_FALSCH = 51;    // no date of the pattern
inline constexpr std::int32_t VOR_1583 = 52;         // before 16.10.1583
inline constexpr std::int32_t VOR_1900 = 53;         // before 1900 (additional check)
inline constexpr std::int32_t TAG_FALSCH = 54;       // the day does not exist in the month
inline constexpr std::int32_t MONAT_FALSCH = 55;     // the month is invalid
inline constexpr std::int32_t KEIN_SCHALTJAHR = 56;  // 29 February of a common year

// Partially known dates: zeros the format's kind of partial knowledge does
// not allow ("00" or "0000" mark an unknown part; a one-letter "0" never
// does).
inline constexpr std::int32_t MONAT_00_UNZULAESSIG = 57;    // month "00" where the month must be known
inline constexpr std::int32_t MONAT_0_UNZULAESSIG = 58;     // month "0" where the month must be known
inline constexpr std::int32_t JAHR_0000_UNZULAESSIG = 59;   // year "0000" where the year must be known
inline constexpr std::int32_t MONAT_00_TAG_BEKANNT = 60;    // month "00" but the day is not "00"
inline constexpr std::int32_t MONAT_0_TAG_BEKANNT = 61;     // month "0" and the day is known
inline constexpr std::int32_t JAHR_0000_TEIL_BEKANNT = 62;  // year "0000" but day or month is known
inline constexpr std::int32_t MONAT_0_TAG_00 = 63;          // month "0" and the day "00"
inline constexpr std::int32_t TAG_0 = 64;                   // day "0"
inline constexpr std::int32_t TAG_0_MONAT_UNBEKANNT = 65;   // day "0" while the month is not known
inline constexpr std::int32_t MONAT_0_JAHR_UNBEKANNT = 66;  // month "0" while the year is "0000"

// Date ranges.
inline constexpr std::int32_t BEREICH_FORMAT_FALSCH = 67;
inline constexpr std::int32_t BEREICH_ENDE_VOR_START = 68;
inline constexpr std::int32_t BEREICH_VOR_1583 = 69;
inline constexpr std::int32_t BEREICH_VOR_1900 = 70;
inline constexpr std::int32_t START_TAG_FALSCH = 71;
inline constexpr std::int32_t START_MONAT_FALSCH = 72;
inline constexpr std::int32_t START_KEIN_SCHALTJAHR = 73;
inline constexpr std::int32_t ENDE_TAG_FALSCH = 74;
inline constexpr std::int32_t ENDE_MONAT_FALSCH = 75;
inline constexpr std::int32_t ENDE_KEIN_SCHALTJAHR = 76;

}  // namespace kelbonrules_54_0::datumFehler
