/*
 * Reads the shape of a number text in one pass and checks the digit counts of a number format.
 * scanZahlText sets plusZahl or zahl only after the whole text has been consumed, so every early
 * return leaves both false. ZahlMuster stores the counts that its inline methods compare with that
 * shape; its constructor writes out a pattern only to name it in an exception.
 */
#include "rules-runtime/formats/detail/ZahlText.hpp"

#include <stdexcept>
#include <string>

#include "rules-runtime/values/DarstellungsKonverter.hpp"

namespace kelbonrules_54_0::detail {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The largest count PCRE2 accepts in a {} quantifier.
constexpr std::int32_t MAX_QUANTIFIER = 65535;

// Turns negative counts such as -1 into 0, which is why the constructor tests its parameters and
// not the members.
std::size_t count(std::int32_t value) { return value > 0 ? static_cast<std::size_t>(value) : 0; }

[[noreturn]] void refuse(const std::string& pattern) {
  throw std::runtime_error("Pattern " + pattern + " nicht valide");
}

// The patterns are built for the point first, so that is the one a bad
// count is reported with.
std::string digitsAfterPoint(const std::string& quantifier) {
  return "[-]?[0-9]+" + DarstellungsKonverter::regexDezimalTrenner(0) + "[0-9]{" + quantifier + "}";
}

}  // namespace

ZahlText scanZahlText(std::string_view text, char trenner) {
  ZahlText result;
  std::size_t i = 0;
  // Spans both runs of digits: with ',' as separator "0,00" keeps it true, while "0,10" clears it.
  bool nurNullen = true;
  // The length of the run of digits at i, which i then passes.
  const auto ziffern = [&]() {
    const std::size_t start = i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      nurNullen = nurNullen && text[i] == '0';
    }
    return i - start;
  };
  const bool plus = !text.empty() && text[0] == '+';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    ++i;
  }
  result.vorkomma = ziffern();
  if (result.vorkomma == 0) {
    return result;
  }
  if (i < text.size() && text[i] == trenner) {
    result.trenner = true;
    ++i;
    result.nachkomma = ziffern();
    // "12," ends here with trenner already set but neither match flag.
    if (result.nachkomma == 0) {
      return result;
    }
  }
  if (i != text.size()) {
    return result;
  }
  result.plusZahl = plus;
  // "+5" gives plusZahl, "5" and "-5" give zahl; the two are never true together.
  result.zahl = !plus;
  result.nurNullen = nurNullen;
  return result;
}

ZahlMuster::ZahlMuster(std::int32_t n, std::int32_t m, std::int32_t v) : n_(count(n)), m_(count(m)), v_(count(v)) {
  if (n > 0 && (m == n || m == -1) && n > MAX_QUANTIFIER) {
    refuse(digitsAfterPoint(std::to_string(n)));
  }
  if (m > 0) {
    const std::int32_t von = n > 0 ? n : 0;
    // n = 3 with m = 2 is refused as "{3,2}"; for n of 0 or less, von is 0 and only the upper
    // limit can fail.
    if (m > MAX_QUANTIFIER || von > m) {
      const std::string quantifier = std::to_string(von) + "," + std::to_string(m);
      refuse(n > 0 ? digitsAfterPoint(quantifier)
                   : "[-]?[0-9]+(" + DarstellungsKonverter::regexDezimalTrenner(0) + "[0-9]{" + quantifier + "})?");
    }
  }
  if (v > MAX_QUANTIFIER) {
    refuse("[-]?[0-9]{1," + std::to_string(v) + "}");
  }
}

}  // namespace kelbonrules_54_0::detail
