#include "rules-runtime/verifiers/CheckMod97.hpp"

#include <algorithm>

namespace kelbonrules_54_0 {

namespace {

// Folds one character into the running remainder; false for a character that
// has no numeric value.
bool fold(char c, int& remainder) {
  if (c >= '0' && c <= '9') {
    remainder = (remainder * 10 + (c - '0')) % 97;
  } else if (c >= 'A' && c <= 'Z') {
    remainder = (remainder * 100 + (c - 'A' + 10)) % 97;
  } else if (c >= 'a' && c <= 'z') {
    remainder = (remainder * 100 + (c - 'a' + 10)) % 97;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool checkMod97(const std::string& text, std::size_t n) {
  // Folding digit by digit yields the same remainder as reducing the digit
  // text in pieces, without building it.
  const std::size_t moved = std::min(n, text.size());
  int remainder = 0;
  for (std::size_t i = moved; i < text.size(); ++i) {
    if (!fold(text[i], remainder)) {
      return false;
    }
  }
  for (std::size_t i = 0; i < moved; ++i) {
    if (!fold(text[i], remainder)) {
      return false;
    }
  }
  return remainder == 1;
}

}  // namespace kelbonrules_54_0
