// Printers for the value types, so that failed expectations show values, and
// the flags of a number as one comparable value.
#pragma once

#include <ostream>
#include <string>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_io.hpp>

#include "rules-runtime/values/RationalNumber.hpp"
#include "rules-runtime/values/ZYMDate.hpp"
#include "rules-runtime/values/ZYMDateRange.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "rules-runtime/values/ZYMString.hpp"

namespace kelbonrules_54_0 {

// Midnight of a calendar day, and the time point of a date without one.
inline boost::posix_time::ptime day(int year, int month, int dayOfMonth) {
  return boost::posix_time::ptime(boost::gregorian::date(
      static_cast<unsigned short>(year), static_cast<unsigned short>(month), static_cast<unsigned short>(dayOfMonth)));
}
inline const boost::posix_time::ptime NO_TIME(boost::posix_time::not_a_date_time);

// Twenty rounded decimals without trailing zeros; "NaN" for NaN.
inline std::string describe(const RationalNumber& number) {
  std::string text = number.toString(20, 0, '.');
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

inline void PrintTo(const RationalNumber& number, std::ostream* out) { *out << describe(number); }

// The four flags of a number in their order.
struct NumberFlags {
  bool notEvaluable;
  bool mayBeGreater;
  bool mayBeLess;
  bool noValue;
  bool operator==(const NumberFlags&) const = default;
};

inline NumberFlags flagsOf(const ZYMRationalNumber& number) {
  return NumberFlags{number.isNotEvaluable(), number.mayBeGreater(), number.mayBeLess(), !number.hasValue()};
}

// Flags as letters: N notEvaluable, G mayBeGreater, L mayBeLess, V noValue.
inline NumberFlags letterFlags(const std::string& letters) {
  const auto has = [&letters](char letter) { return letters.find(letter) != std::string::npos; };
  return NumberFlags{has('N'), has('G'), has('L'), has('V')};
}

// A number from decimal text ("NaN" for NaN) with letter flags.
inline ZYMRationalNumber flaggedNumber(const char* value, const std::string& letters = "") {
  const NumberFlags f = letterFlags(letters);
  const RationalNumber exact = std::string(value) == "NaN" ? RationalNumber::NAN_VALUE : RationalNumber(value);
  return ZYMRationalNumber(exact, f.notEvaluable, f.mayBeGreater, f.mayBeLess, f.noValue);
}

inline void PrintTo(const NumberFlags& flags, std::ostream* out) {
  *out << "{ne=" << flags.notEvaluable << " mbG=" << flags.mayBeGreater << " mbL=" << flags.mayBeLess
       << " nv=" << flags.noValue << "}";
}

inline void PrintTo(const ZYMRationalNumber& number, std::ostream* out) {
  PrintTo(number.value(), out);
  *out << " ";
  PrintTo(flagsOf(number), out);
}

inline void PrintTo(const ZYMString& text, std::ostream* out) {
  *out << '"' << text.value() << "\" {empty=" << text.isEmpty() << " ne=" << text.isNotEvaluable() << "}";
}

inline void PrintTo(const ZYMDate& date, std::ostream* out) {
  *out << date.time() << " {empty=" << date.isEmpty() << " ne=" << date.isNotEvaluable() << "}";
}

inline void PrintTo(const ZYMDateRange& range, std::ostream* out) {
  *out << range.start() << " - " << range.end() << " {empty=" << range.isEmpty() << " ne=" << range.isNotEvaluable()
       << "}";
}

}  // namespace kelbonrules_54_0
