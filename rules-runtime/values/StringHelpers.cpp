/*
 * Scans strings byte by byte and returns new ones; split alone writes to a vector of the caller's.
 * The trims build on each other: trimWhitespace calls trim, which runs trimRight and then relies
 * on trimLeft to empty a text made only of set bytes. No state is kept between calls, so they may
 * come in any order.
 */
#include "rules-runtime/values/StringHelpers.hpp"

#include <climits>
#include <cstdlib>

namespace kelbonrules_54_0 {

namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool isBlankByte(char c) { return c == ' ' || c == '\t'; }

// One single-byte trim at both ends, as isBlank applies it four times.
std::string trimByte(const std::string& text, char c) {
  const auto first = text.find_first_not_of(c);
  // Covers the empty text too; without this return, substr would get npos and throw
  // std::out_of_range.
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(c);
  return text.substr(first, last - first + 1);
}

}  // namespace

// The emptiness test must come first, since front() of an empty string is undefined.
bool startsWithBlank(const std::string& text) { return !text.empty() && isBlankByte(text.front()); }

bool endsWithBlank(const std::string& text) { return !text.empty() && isBlankByte(text.back()); }

bool isNullOrEmpty(const std::string& text) { return text.empty() || text == "null"; }

bool isBlank(const std::string& text) {
  // The innermost call runs first, so spaces go before tabs, line feeds and carriage returns.
  // "\r\n" is blank, but "\r\n\r" is not: the line feed is shielded when its turn comes and stays
  // behind.
  return trimByte(trimByte(trimByte(trimByte(text, ' '), '\t'), '\n'), '\r').empty();
}

int toInt(const std::string& text) {
  // Parsing ends at an embedded NUL byte as well, because c_str() is read as a C string. "12abc"
  // gives 12.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  // long is wider than int here, so the clamp is ours, not strtol's.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string toLower(const std::string& text) {
  std::string result(text);
  for (char& c : result) c = lowerAscii(c);
  return result;
}

std::string lowerFirst(const std::string& text) {
  std::string result(text);
  if (!result.empty()) result.front() = lowerAscii(result.front());
  return result;
}

std::string stripFirstAndLast(const std::string& text) {
  // The size test keeps size() - 2 from wrapping around; two bytes give substr(1, 0), which is "".
  return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

std::string trimLeft(const std::string& text, const std::string& set) {
  const auto first = text.find_first_not_of(set);
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(const std::string& text, const std::string& set) {
  const auto last = text.find_last_not_of(set);
  // Differs from trimLeft on all-set text: with set "0", "000" stays "000" here, while trimLeft
  // gives "".
  return last == std::string::npos ? text : text.substr(0, last + 1);
}

std::string trim(const std::string& text, const std::string& set) { return trimLeft(trimRight(text, set), set); }

std::string trimWhitespace(const std::string& text) { return trim(text, " \t\n\v\f\r"); }

void split(const std::string& text, char separator, std::vector<std::string>& target) {
  std::string::size_type start = 0;
  for (;;) {
    const auto pos = text.find(separator, start);
    if (pos == std::string::npos) {
      // The rest after the last separator. For "a;" start equals the size here, which substr
      // accepts, so the last piece is "".
      target.push_back(text.substr(start));
      return;
    }
    target.push_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) result += separator;
    result += parts[i];
  }
  return result;
}

std::string join(const std::vector<std::string>& parts, char separator) {
  return join(parts, std::string(1, separator));
}

std::string replaceChar(const std::string& text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c == from) c = to;
  }
  return result;
}

std::string replaceChars(const std::string& text, const std::vector<char>& set, const std::string& replacement) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    bool inSet = false;
    for (const char s : set) inSet = inSet || s == c;
    // The set is tested against the original bytes only, so a replacement that itself holds set
    // bytes is not replaced again.
    if (inSet) {
      result += replacement;
    } else {
      result += c;
    }
  }
  return result;
}

std::string escapeString(const std::string& text, char quote) {
  static const char* const hex = "0123456789ABCDEF";
  static const char controlLetters[] = {'a', 'b', 't', 'n', 'v', 'f', 'r'};
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    // char may be signed; the unsigned value keeps the range tests and the table indices below
    // from going negative.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x07 && byte <= 0x0D) {
      result += '\\';
      // The letters follow the byte order from 0x07 on: 0x0A gives index 3, 'n'.
      result += controlLetters[byte - 0x07];
    } else if (c == '\\') {
      result += "\\\\";
    } else if (c == quote) {
      result += '\\';
      result += quote;
    } else if (byte >= 0x20 && byte <= 0x7E) {
      result += c;
    } else {
      result += "\\u00";
      result += hex[byte >> 4];
      result += hex[byte & 0x0F];
    }
  }
  return result;
}

}  // namespace kelbonrules_54_0
