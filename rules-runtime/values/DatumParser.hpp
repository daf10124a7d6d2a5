// Reading date texts into time points by their pattern, and formatting time
// points into the text of a pattern.
#pragma once

#include <map>
#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumsTeil.hpp"

namespace kelbonrules_54_0 {

// The parts of a date text by letter ('d', 'M', 'y', 'H', 'm', 's'); empty
// when the text does not fit its pattern.
using DatumPartsList = std::map<char, unsigned short>;

// A part value that is absent, for isValidDayOfMonth.
inline constexpr unsigned short ABSENT_DATE_PART = 0xFFFF;

// Letters of the pattern paired with the values of the text; empty when
// either is empty or their counts differ.
DatumPartsList buildDatumPartsList(const DatumMitFormat& datum, const std::string& pattern);

// The range tests of the strict parse on the present parts: month 1..12, day
// within the month (31 without month, no leap year without year), year
// 1400..9999, hour up to 23, minute and second up to 59.
bool datumPartsValid(const DatumPartsList& parts);

// Day between 1 and the month's length; ABSENT_DATE_PART for month or year
// allows 31 days or counts as no leap year. A month outside 1..12 gives false.
bool isValidDayOfMonth(unsigned short day, unsigned short month, unsigned short year);

// The time point of the parts; day, month and year default to 1, 1, 1970,
// the time of day to 00:00:00. The time of day carries over midnight (an hour
// of 24 to 29 is the next day). Throws the date library's bad_month, bad_year
// or bad_day_of_month (all std::out_of_range) for a date it cannot build.
boost::posix_time::ptime timePointFromParts(const DatumPartsList& parts);

// The strict parse of the format checks. Throws std::runtime_error
// "ParserFehler - ..." when the text does not fit its pattern or a part is out
// of range.
boost::posix_time::ptime parseDatumStrict(const DatumMitFormat& datum);

// The time point of the parts without the range tests; a text that does not
// fit gives 1 January 1970. The date library's range exceptions pass.
boost::posix_time::ptime parseDatum(const DatumMitFormat& datum);

// Adds a missing year to the date, then parseDatum; any failure gives
// not_a_date_time.
boost::posix_time::ptime parseDatumLenient(DatumMitFormat& datum, int defaultYear);

// Adds a missing year, then a missing month and day by the bound, then
// parseDatum; a failure of that parse gives not_a_date_time, while the range
// exceptions of reading the last day of the month (LATEST) pass.
boost::posix_time::ptime parseDatumWithDefaultYear(DatumMitFormat& datum, PartialDateBound bound, int defaultYear);

// The text of the time point in the pattern; day, month, hour, minute and
// second always with two digits. A pattern without part letters gives day,
// month and year without leading zeros, joined by its first separator.
std::string formatDatum(const boost::posix_time::ptime& time, const std::string& pattern);

// The last day of the month of the date that parseDatum reads, as decimal
// text ("28" to "31"). The date library's range exceptions pass.
std::string lastDayOfMonthText(const DatumMitFormat& datum);

}  // namespace kelbonrules_54_0
