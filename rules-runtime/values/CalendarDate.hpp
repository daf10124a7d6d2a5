// Calendar checks of short date texts and the two-digit-year window.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

// True when the text is an existing calendar day in the pattern, read from
// the two-letter forms "dd", "MM" and "yyyy" (or "yy" when there is no
// "yyyy", placed by expandTwoDigitYear): "260229" in "yyMMdd" is false in
// 2026. False when the lengths differ, when the pattern has none of these
// parts, when a part is no number or out of range, and when a day is given
// without a month. A text without day needs only a valid month. Never throws.
bool isValidCalendarDate(const std::string& text, const std::string& pattern);

// The four-digit year of a two-digit year in the hundred years that end with
// the current year of the runtime's clock: in 2026, 00 to 26 give 2000 to
// 2026 and 27 to 99 give 1927 to 1999.
int expandTwoDigitYear(int twoDigitYear);

// 1 in a Gregorian leap year, else 0.
int leapDay(int year);

// The year of today's German legal date, from the runtime's clock.
int currentYear();

}  // namespace kelbonrules_54_0
