// The allowed code-point ranges of a form's values, as the generated model
// hands them to the validation view and the allowed-character test.
#pragma once

#include <cstdint>

namespace kelbonrules_54_0 {

// A flat, ascending array of Unicode code points read as inclusive pairs
// (low0, high0, low1, high1, ...); a single code point is a pair with equal
// ends. Holds the bounds of the array, which its owner (the generated model)
// keeps alive; both are null when no ranges are set.
struct AllowedCharRanges {
  const std::uint32_t* begin;  // the first code point
  const std::uint32_t* end;    // one past the last code point
};

}  // namespace kelbonrules_54_0
