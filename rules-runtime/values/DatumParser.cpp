/*
 * Turns date texts into time points and back, driven by a plan looked up for each pattern. Reading
 * collects the numbers of the text in pattern order, pairs them with the part letters and builds a
 * time point from that map; an empty map is the signal for a text that does not fit. The strict
 * parse stops on that signal and on values out of range, while the other parses fill absent parts
 * with defaults and leave impossible dates to the date library. The variants with a default year
 * change the caller's datum as they go.
 */
#include "rules-runtime/values/DatumParser.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/detail/Calendar.hpp"
#include "rules-runtime/values/detail/DatumPatternPlan.hpp"

namespace kelbonrules_54_0 {

namespace {

using boost::posix_time::ptime;

bool isDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The groups hold at most four digits.
unsigned short digitsValue(std::string_view digits) {
  unsigned value = 0;
  for (const char c : digits) {
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  // Four digits give at most 9999, which fits the 16 bits of the result.
  return static_cast<unsigned short>(value);
}

unsigned short partOr(const DatumPartsList& parts, char letter, unsigned short fallback) {
  const auto found = parts.find(letter);
  return found == parts.end() ? fallback : found->second;
}

void appendTwoDigits(std::string& out, long value) {
  if (value < 10) {
    out += '0';
  }
  out += std::to_string(value);
}

}  // namespace

namespace {

// One group of the match: digits give a part value, anything else must be the
// next separator of the pattern. False when it is not.
bool takeGroup(std::string_view text, const std::vector<char>& separators, std::size_t& nextSeparator,
               std::vector<unsigned short>& target) {
  // Digits are tested first, so a digit standing where a separator is due becomes an extra value.
  // For 24512.2026 in dd.MM.yyyy the groups 24, 5, 12 and 2026 make four values for three letters,
  // and the count test in buildDatumPartsList turns the text down.
  if (isDigits(text)) {
    target.push_back(digitsValue(text));
    return true;
  }
  // The group for a separator can match another character than the one in the pattern, so the
  // literal comparison happens here: a '-' where '.' is due ends the reading.
  if (nextSeparator == separators.size() || text != std::string_view(&separators[nextSeparator], 1)) {
    return false;
  }
  ++nextSeparator;
  return true;
}

void partValuesOfPlan(const DatumMitFormat& datum, const detail::DatumPatternPlan& plan,
                      std::vector<unsigned short>& target) {
  std::size_t nextSeparator = 0;
  detail::DatumGroupTexts groups;
  const detail::DatumScan scan = detail::scanDatumGroups(plan.steps, datum.text(), groups);
  if (scan == detail::DatumScan::NO_MATCH) {
    return;
  }
  if (scan == detail::DatumScan::MATCHED) {
    for (std::size_t group = 0; group < plan.steps.size(); ++group) {
      if (!takeGroup(groups[group], plan.separators, nextSeparator, target)) {
        // Values read so far must go, or their count could still look right: 24.12x in dd.MM. has
        // delivered both 24 and 12 before the last separator fails.
        target.clear();
        return;
      }
    }
    return;
  }
  // Reached when the scan neither matched nor ruled out the text; the regular expression then
  // decides.
  PatternMatcher matcher(plan.expression, datum.text());
  if (!matcher.matches()) {
    return;
  }
  // Group 0 is the whole match, so the parts start at 1, whereas the scan above numbers its groups
  // from 0.
  for (unsigned group = 1; group < matcher.groupCount(); ++group) {
    if (!takeGroup(matcher.group(group), plan.separators, nextSeparator, target)) {
      target.clear();
      return;
    }
  }
}

}  // namespace

DatumPartsList buildDatumPartsList(const DatumMitFormat& datum, const std::string& pattern) {
  DatumPartsList parts;
  const detail::DatumPatternPlan& plan = detail::datumPatternPlan(pattern);
  const std::vector<char>& letters = plan.letters;
  if (letters.empty()) {
    return parts;
  }
  std::vector<unsigned short> values;
  values.reserve(letters.size());
  partValuesOfPlan(datum, plan, values);
  // Too few or too many values mean that letters and numbers can no longer be paired by position,
  // so the list stays empty.
  if (values.size() != letters.size()) {
    return parts;
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    parts.emplace(letters[i], values[i]);
  }
  return parts;
}

bool isValidDayOfMonth(unsigned short day, unsigned short month, unsigned short year) {
  if (month != ABSENT_DATE_PART && (month < 1 || month > 12)) {
    return false;
  }
  // Year 1 stands in for an absent year because it is a common year: 29.02. without a year is
  // refused, while 29.02.2024 passes.
  const int length = month == ABSENT_DATE_PART  ? 31
                     : year == ABSENT_DATE_PART ? detail::daysInMonth(1, month)
                                                : detail::daysInMonth(year, month);
  return day >= 1 && day <= length;
}

bool datumPartsValid(const DatumPartsList& parts) {
  const unsigned short day = partOr(parts, 'd', ABSENT_DATE_PART);
  const unsigned short month = partOr(parts, 'M', ABSENT_DATE_PART);
  const unsigned short year = partOr(parts, 'y', ABSENT_DATE_PART);
  const unsigned short hour = partOr(parts, 'H', 0);
  const unsigned short minute = partOr(parts, 'm', 0);
  const unsigned short second = partOr(parts, 's', 0);
  // The month is tested before the day, and absent parts pass. An absent time part counts as 0 and
  // so passes too.
  return (month == ABSENT_DATE_PART || (month >= 1 && month <= 12)) &&
         (day == ABSENT_DATE_PART || isValidDayOfMonth(day, month, year)) &&
         (year == ABSENT_DATE_PART || (year >= 1400 && year <= 9999)) && hour <= 23 && minute <= 59 && second <= 59;
}

ptime timePointFromParts(const DatumPartsList& parts) {
  const boost::gregorian::date date =
      detail::makeGregorianDate(partOr(parts, 'y', 1970), partOr(parts, 'M', 1), partOr(parts, 'd', 1));
  // The time is added as a span of seconds, which is what lets it run into the next day:
  // 24.12.2026 with 24:30 adds 86400 + 1800 = 88200 seconds and gives 25.12.2026 00:30.
  const long seconds = partOr(parts, 'H', 0) * 3600L + partOr(parts, 'm', 0) * 60L + partOr(parts, 's', 0);
  return ptime(date) + boost::posix_time::seconds(seconds);
}

ptime parseDatumStrict(const DatumMitFormat& datum) {
  const DatumPartsList parts = buildDatumPartsList(datum, datum.pattern());
  if (parts.empty()) {
    throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
  }
  if (!datumPartsValid(parts)) {
    throw std::runtime_error(
        "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
  }
  return timePointFromParts(parts);
}

ptime parseDatum(const DatumMitFormat& datum) {
  // An empty parts list is not told apart here: each part takes its default. Callers that must
  // notice a text that does not fit need matchesPattern or parseDatumStrict.
  return timePointFromParts(buildDatumPartsList(datum, datum.pattern()));
}

ptime parseDatumLenient(DatumMitFormat& datum, int defaultYear) {
  try {
    // The year stays in the caller's datum even when the parse then fails.
    datum.addYear(defaultYear);
    return parseDatum(datum);
  } catch (...) {
    return ptime(boost::posix_time::not_a_date_time);
  }
}

ptime parseDatumWithDefaultYear(DatumMitFormat& datum, PartialDateBound bound, int defaultYear) {
  // The year has to be there before the day is completed, since the length of February depends on
  // it: 02. in MM. with 2024 and the latest bound becomes 02.2024 and then 29.02.2024.
  datum.addYear(defaultYear);
  datum.completeMissingMonthDay(bound);
  try {
    return parseDatum(datum);
  } catch (...) {
    return ptime(boost::posix_time::not_a_date_time);
  }
}

std::string formatDatum(const ptime& time, const std::string& pattern) {
  const detail::DatumPatternPlan& plan = detail::datumPatternPlan(pattern);
  const std::vector<char>& letters = plan.letters;
  const std::vector<char>& separators = plan.separators;
  const boost::gregorian::date date = time.date();
  const boost::posix_time::time_duration clock = time.time_of_day();
  // Plain digits, as the classic locale writes them.
  std::string out;
  if (letters.empty()) {
    const std::string separator = separators.empty() ? std::string() : std::string(1, separators.front());
    out += std::to_string(date.day().as_number()) + separator + std::to_string(date.month().as_number()) + separator +
           std::to_string(static_cast<int>(date.year()));
    return out;
  }
  std::size_t nextSeparator = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // One separator goes before each letter but the first, in pattern order, until none is left.
    if (i > 0 && nextSeparator < separators.size()) {
      out += separators[nextSeparator++];
    }
    switch (letters[i]) {
      case 'y':
        out += std::to_string(static_cast<int>(date.year()));
        break;
      case 'M':
        appendTwoDigits(out, date.month().as_number());
        break;
      case 'd':
        appendTwoDigits(out, date.day().as_number());
        break;
      case 'H':
        appendTwoDigits(out, clock.hours());
        break;
      case 'm':
        appendTwoDigits(out, clock.minutes());
        break;
      default:
        appendTwoDigits(out, clock.seconds());
        break;
    }
  }
  // The loop writes separators only between parts, so a closing one is added here: dd.MM. has two
  // separators, the loop uses one, and the result is 24.12. with its final point.
  if (!pattern.empty() && !separators.empty() && pattern.back() == separators.back()) {
    out += separators.back();
  }
  return out;
}

std::string lastDayOfMonthText(const DatumMitFormat& datum) {
  // A date of 15.02.2024 gives 29. A text that does not fit its pattern is read as 1 January 1970
  // and so gives 31.
  return std::to_string(parseDatum(datum).date().end_of_month().day().as_number());
}

}  // namespace kelbonrules_54_0
