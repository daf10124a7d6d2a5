// Number text: the German number text and value conversions of the utility
// library, the exact numbers of the rules runtime read from text and written
// back rounded. A number written with some decimals reads back as the number
// rounded to them.
#include <fuzzer/FuzzedDataProvider.h>

#include <boost/lexical_cast.hpp>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "tests/fuzz/FuzzCheck.hpp"
#include "rules-runtime/values/RationalNumber.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "rules-runtime/values/ZYMString.hpp"
#include "util/GermanNumberText.hpp"
#include "util/TextConversion.hpp"

namespace {

// Only boost::bad_lexical_cast counts as a proper refusal of a text. Another exception type leaves
// this function uncaught and ends the run as a crash.
template <typename T>
void readAs(const std::string& text) {
  try {
    (void)vimo::util::fromString<T>(text);
  } catch (const boost::bad_lexical_cast&) {
  }
}

void germanText(const std::string& text, std::size_t width) {
  namespace u = vimo::util;
  (void)u::removeSign(text);
  (void)u::normalizeSigned(text);
  (void)u::padNumber(text, width);
  (void)u::normalizeDecimal(text);
  (void)u::groupThousands(text);
  (void)u::hasTwoDecimals(text);
  (void)u::parseDecimal(text);
  (void)u::parseDecimalAsFloat(text);
  (void)u::parseDecimalAsInt64(text);
  (void)u::toInt(text);
  (void)u::toLong(text);
  (void)u::utf8str::digitSum(text);
  // The implication is checked in one direction only: what passes as an integer must pass as a
  // decimal too. The reverse is not asserted.
  if (u::isInteger(text)) {
    FUZZ_CHECK(u::isDecimal(text));
  }
  readAs<int>(text);
  readAs<long>(text);
  readAs<long long>(text);
  readAs<unsigned int>(text);
  readAs<unsigned long long>(text);
  readAs<bool>(text);
  readAs<float>(text);
  readAs<double>(text);
}

// A text the RationalNumber constructor refuses ends the function early. Everything after that
// first try block therefore works on accepted texts and runs without a catch, so an exception
// there fails the run.
void exactNumber(const std::string& text, int decimals, bool emptyField) {
  namespace k = kelbonrules_54_0;
  k::RationalNumber number;
  try {
    number = k::RationalNumber(text);
  } catch (const std::runtime_error&) {
    return;
  }
  // Every rounding mode.
  for (k::RoundingMode mode = 0; mode <= 4; ++mode) {
    // Even modes write a point and odd modes a comma, so the constructor has to read both
    // separators back: modes 0, 2 and 4 give the point, 1 and 3 the comma.
    const std::string written = number.toString(decimals, mode, mode % 2 == 0 ? '.' : ',');
    FUZZ_CHECK(k::RationalNumber(written) == number.round(decimals, mode));
  }
  (void)number.getInt();
  (void)number.abs();
  // Zero has no reciprocal and is left out. The comparison with 1 needs no tolerance because the
  // fractions are exact: 3 times one third must be 1, not nearly 1.
  if (number != 0) {
    FUZZ_CHECK(number * number.reciprocal() == 1);
  }
  const k::ZYMRationalNumber literal(text);
  (void)literal.roundHalfUp(decimals);
  // The flag and the text are kept in step: an empty field gets "" together with true. The sums
  // below then mix a possibly empty operand with a filled one.
  const k::ZYMRationalNumber field(k::ZYMString(std::string(emptyField ? "" : text), emptyField, false), nullptr);
  (void)(field + literal);
  (void)(field - literal).max(literal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // The number serves twice, as the decimals to round to and as the width for padNumber. The
  // remaining bytes must be taken last, since that call empties the provider; changing the order
  // or the ranges gives saved inputs another meaning.
  const int decimals = input.ConsumeIntegralInRange<int>(0, 40);
  const bool emptyField = input.ConsumeBool();
  const std::string text = input.ConsumeRemainingBytesAsString();
  germanText(text, static_cast<std::size_t>(decimals));
  exactNumber(text, decimals, emptyField);
  return 0;
}
