// Partially known dates ("teilbekanntes Datum"): dates whose day, month or
// year is written as zeros because it is not known, such as 00.03.2026.
#pragma once

#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumsTeil.hpp"

namespace kelbonrules_54_0 {

// The kinds of partial knowledge a date format allows ("Art der
// Teilbekanntheit").
namespace teilbekanntheit {
inline constexpr int BEKANNT = 0;         // nothing may be unknown
inline constexpr int TAG_OPTIONAL = 1;    // the day
inline constexpr int MONAT_OPTIONAL = 2;  // the day, or month and day
inline constexpr int JAHR_OPTIONAL = 3;   // as MONAT_OPTIONAL, or year, month and day
}  // namespace teilbekanntheit

// 0 when the zeros of the date are allowed by the kind, else the runtime
// formal error id to report (datumFehler::MONAT_00_UNZULAESSIG to
// MONAT_0_JAHR_UNBEKANNT, DatumFehlerIds.hpp). A one-letter day or month
// written "0" is always an error. Throws std::runtime_error "Unbekannte Art
// der Teilbekanntheit: '<kind>" for a kind other than 0 to 3.
[[nodiscard]] int checkTeilbekanntheit(const DatumMitFormat& datum, int kind);

// The time point that stands for the date: the last moment of the latest day
// it may mean, later the more parts are unknown. A known date is its day at
// 00:00; with 1, 2 or 3 unknown parts (an unknown year reads as 4000) it is
// that day at 23:59:59.997, .998 or .999. Patterns with an hour are parsed
// as they are. Throws the date library's bad_month, bad_year or
// bad_day_of_month for values it cannot build.
boost::posix_time::ptime parseTeilbekanntesDatum(const DatumMitFormat& datum);

}  // namespace kelbonrules_54_0
