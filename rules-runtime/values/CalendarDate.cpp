/*
 * Checks a date text by finding the day, month and year letters in the pattern and reading the
 * digits at the same positions of the text. Absent parts and non-digits travel as negative
 * markers, so they stay apart from every parsed number. Two-digit years and the current year
 * depend on the runtime's clock, so such a result can change from one year to the next.
 */
#include "rules-runtime/values/CalendarDate.hpp"

#include <algorithm>

#include "platform/GregorianCalendar.hpp"
#include "rules-runtime/values/LegalTime.hpp"
#include "rules-runtime/values/detail/Calendar.hpp"

namespace kelbonrules_54_0 {

namespace {

constexpr int NOT_FOUND = -1;
constexpr int NO_NUMBER = -2;

// The number written at the pattern's position of the letters, NOT_FOUND when
// the pattern lacks them, NO_NUMBER when the characters are not all digits.
int numberAt(const std::string& text, std::size_t position, std::size_t width) {
  if (position == std::string::npos) {
    return NOT_FOUND;
  }
  // The range is not checked here: the caller must have made sure that text and pattern have equal
  // length.
  const auto begin = text.begin() + static_cast<std::ptrdiff_t>(position);
  const auto end = begin + static_cast<std::ptrdiff_t>(width);
  if (!std::all_of(begin, end, [](char c) { return c >= '0' && c <= '9'; })) {
    return NO_NUMBER;
  }
  int value = 0;
  for (auto it = begin; it != end; ++it) {
    value = value * 10 + (*it - '0');
  }
  return value;
}

}  // namespace

bool isValidCalendarDate(const std::string& text, const std::string& pattern) {
  if (text.size() != pattern.size()) {
    return false;
  }
  const std::size_t dayAt = pattern.find("dd");
  const std::size_t monthAt = pattern.find("MM");
  const std::size_t year4At = pattern.find("yyyy");
  // "yy" would also match inside "yyyy", so it is searched only when the long form is absent.
  const std::size_t year2At = year4At == std::string::npos ? pattern.find("yy") : std::string::npos;
  if (dayAt == std::string::npos && monthAt == std::string::npos && year4At == std::string::npos &&
      year2At == std::string::npos) {
    return false;
  }
  const int day = numberAt(text, dayAt, 2);
  const int month = numberAt(text, monthAt, 2);
  const int year4 = numberAt(text, year4At, 4);
  const int year2 = numberAt(text, year2At, 2);
  if (day == NO_NUMBER || month == NO_NUMBER || year4 == NO_NUMBER || year2 == NO_NUMBER) {
    return false;
  }
  // With no year in the pattern this stays at NOT_FOUND (-1), which is no leap year, so "2902" in
  // "ddMM" is rejected.
  const int year = year2At != std::string::npos ? expandTwoDigitYear(year2) : year4;
  if (monthAt != std::string::npos && (month < 1 || month > 12)) {
    return false;
  }
  if (dayAt == std::string::npos) {
    return true;
  }
  if (monthAt == std::string::npos) {
    return false;
  }
  // daysInMonth gets a fixed 1 as its first argument; the leap day is therefore added separately
  // from the actual year.
  const int length = detail::daysInMonth(1, month) + (month == 2 ? leapDay(year) : 0);
  return day >= 1 && day <= length;
}

int expandTwoDigitYear(int twoDigitYear) {
  const int current = currentYear();
  // Integer division drops the last two digits: in 2026 the base is 2000, so 30 becomes 2030, lies
  // past the current year and falls back to 1930.
  const int candidate = twoDigitYear + current / 100 * 100;
  return candidate > current ? candidate - 100 : candidate;
}

int leapDay(int year) { return kamso::platform::isLeapYear(year) ? 1 : 0; }

int currentYear() { return static_cast<int>(currentLocalDate().year()); }

}  // namespace kelbonrules_54_0
