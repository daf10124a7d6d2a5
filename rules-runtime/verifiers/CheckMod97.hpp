// The modulo-97 test of international bank account numbers (ISO 13616,
// ISO 7064 MOD 97-10).
#pragma once

#include <cstddef>
#include <string>

namespace kelbonrules_54_0 {

// True when the text, with its first n characters moved to its end and every
// letter replaced by its two-digit value (A or a = 10 ... Z or z = 35), read as
// a number leaves remainder 1 modulo 97. A character other than an ASCII letter
// or digit, or an empty text, gives false. Throws nothing.
bool checkMod97(const std::string& text, std::size_t n);

}  // namespace kelbonrules_54_0
