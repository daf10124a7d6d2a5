// The longest text, in code points, that a regular expression can match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelbonrules_54_0::detail {

// The largest number of code points any text matched by expression (PCRE2
// syntax, UTF mode, default options) can have. nullopt when the expression
// can match texts of any length, and also whenever it holds anything this
// reading does not know for sure (back references, inline options, verbs,
// lookaround, \X, \K, \C, an unusual brace): the answer is a bound that
// holds, or none. Never throws except std::bad_alloc.
std::optional<std::uint64_t> longestMatch(const std::string& expression);

}  // namespace kelbonrules_54_0::detail
