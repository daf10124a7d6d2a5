// Printers for the value types, so that failed expectations show values.
#pragma once

#include <ostream>
#include <string>

#include "rules-runtime/values/RationalNumber.hpp"

namespace kelbonrules_54_0 {

// Twenty rounded decimals without trailing zeros; "NaN" for NaN.
inline std::string describe(const RationalNumber& number) {
  std::string text = number.toString(20, 0, '.');
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

inline void PrintTo(const RationalNumber& number, std::ostream* out) { *out << describe(number); }

}  // namespace kelbonrules_54_0
