#include "rules-runtime/verifiers/DatumTTMMJJVerifier.hpp"

#include "platform/GregorianCalendar.hpp"
#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"

namespace kelbonrules_54_0 {

namespace {

const std::string monthsOf30Days = "04,06,09,11";

// The day rules come first, so a value may fail on its day and its month alike.
bool isValidDay(const std::string& day, const std::string& month, const std::string& year) {
  if (day == "00") {
    return false;
  }
  if (month == "02") {
    if (day[0] > '2') {
      return false;
    }
    // A two-digit year is read as 20JJ, so "00" counts as a leap year.
    const bool leapYear = kamso::platform::isLeapYear(2000 + (year[0] - '0') * 10 + (year[1] - '0'));
    return !(day[0] == '2' && day[1] > '8' && !leapYear);
  }
  const char lastDay = monthsOf30Days.find(month) != std::string::npos ? '0' : '1';
  return !(day[0] == '3' && day[1] > lastDay);
}

bool isValidMonth(const std::string& month) { return month != "00" && !(month[0] == '1' && month[1] >= '3'); }

}  // namespace

const DatumTTMMJJVerifier& DatumTTMMJJVerifier::getInstance() {
  static const DatumTTMMJJVerifier instance;
  return instance;
}

int DatumTTMMJJVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern form = compilePattern("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$", 0);
  PatternMatcher matcher(form, value);
  if (!matcher.matches()) {
    return feldtypfehler::DATUM_UNGUELTIG;
  }
  const std::string day = value.substr(0, 2);
  const std::string month = value.substr(3, 2);
  const std::string year = value.substr(6, 2);
  return isValidDay(day, month, year) && isValidMonth(month) ? 0 : feldtypfehler::DATUM_UNGUELTIG;
}

}  // namespace kelbonrules_54_0
