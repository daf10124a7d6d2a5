/*
 * Computes with exact fractions on two tracks: pairs of 64-bit integers with 128-bit intermediate
 * results, and cpp_rational for values that do not fit. Input text and results pass through
 * fromWide, fromReduced or the Big constructor, which choose the representation from the value and
 * so bring small results back to the machine track. These helpers rely on a positive denominator,
 * and operations that read the parts deal with NaN first. Rounding scales the numerator by a power
 * of ten and divides once; toString lays out the same scaled integer as text.
 */
#include "rules-runtime/values/RationalNumber.hpp"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "rules-runtime/values/detail/DecimalScanner.hpp"
#include "rules-runtime/values/detail/ReducedRational.hpp"

namespace kelbonrules_54_0 {

using detail::Int128;
using detail::UInt128;

namespace {

using Integer = RationalNumber::Integer;

// The mode is tested first, so a call with both a bad mode and negative decimals reports the mode.
void checkRounding(int decimals, RoundingMode mode) {
  if (!detail::isRoundingMode(mode)) {
    throw std::runtime_error("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
  }
  if (decimals < 0) throw std::invalid_argument("RationalNumber: negative number of decimals.");
}

// The range is symmetric, so a machine numerator can be negated without overflow.
bool fitsMachine(const Integer& value) { return value >= -detail::MACHINE_LIMIT && value <= detail::MACHINE_LIMIT; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of [begin, end), a separator skipped, as an integer, read in
// chunks of up to nine digits per step of the accumulator.
template <class Int>
Int readDigits(std::string_view text, std::size_t begin, std::size_t end) {
  Int value = 0;
  std::uint32_t chunk = 0;
  unsigned chunkDigits = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c == '.' || c == ',') continue;
    if (!isDigit(c)) throw std::runtime_error("Unexpected character encountered in input.");
    // Nine digits stay below 2^32, so the chunk cannot overflow. For 12345678901 the first step
    // stores 123456789, and the remaining "01" gives 123456789 * 100 + 1 after the loop.
    chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
    if (++chunkDigits == 9) {
      value = value * 1000000000u + chunk;
      chunk = 0;
      chunkDigits = 0;
    }
  }
  if (chunkDigits != 0) value = value * static_cast<std::uint64_t>(detail::powerOfTen(chunkDigits)) + chunk;
  return value;
}

int saturatedInt(const Integer& value) {
  // The limits are compared while the value is still unbounded; converting first would lose the
  // information needed to saturate.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return value.convert_to<int>();
}

// Text of the scaled integer digits with decimals places after separator.
std::string layoutDecimals(bool negative, std::string digits, int decimals, char separator) {
  const auto places = static_cast<std::size_t>(decimals);
  if (places > 0) {
    // Pads so that at least one digit stands before the separator: "5" with 2 places becomes "005"
    // and then "0,05".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, separator);
  }
  if (negative) digits.insert(0, 1, '-');
  return digits;
}

int compareWide(Int128 left, Int128 right) { return left < right ? -1 : (left > right ? 1 : 0); }

}  // namespace

DivisionByZero::DivisionByZero(const std::string& message) : std::runtime_error(message) {}

constinit const RationalNumber RationalNumber::ZERO;
constinit const RationalNumber RationalNumber::NAN_VALUE{NaNTag{}};

RationalNumber::RationalNumber(Integer numerator, Integer denominator) : value_() {
  // value_() selects the first alternative of the variant, which is NaN, so returning here is what
  // makes a zero denominator NaN.
  if (denominator == 0) return;
  if (fitsMachine(numerator) && fitsMachine(denominator)) {
    // The sign moves to the numerator in 128 bits, as fromWide needs a positive denominator: 6/-4
    // becomes -6/4 and is reduced to -3/2.
    Int128 n = numerator.convert_to<std::int64_t>();
    Int128 d = denominator.convert_to<std::int64_t>();
    if (d < 0) {
      n = -n;
      d = -d;
    }
    *this = fromWide(n, d);
    return;
  }
  // The rational of this Boost version rejects negative denominators of
  // unbounded integers, so the sign moves to the numerator first.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  *this = RationalNumber(Big(std::move(numerator), std::move(denominator)));
}

RationalNumber::RationalNumber(std::int64_t value) : value_(Machine{value, 1}) {
  // The smallest int64 has no positive counterpart, so as a machine numerator its negation in
  // operator- or reciprocal() would overflow; it is held as Big instead.
  if (value < -detail::MACHINE_LIMIT) value_.emplace<Big>(Integer(value));
}

RationalNumber::RationalNumber(const std::string& text) : RationalNumber(fromDecimal(text)) {}

RationalNumber::RationalNumber(const char* text)
    : RationalNumber(text == nullptr ? RationalNumber() : fromDecimal(text)) {}

// Brings the result of an unbounded calculation back to the machine form when it fits, which keeps
// one representation for each value. The two parts are copies, so value is still intact when it is
// moved. It is taken to be in lowest terms, as cpp_rational keeps it.
RationalNumber::RationalNumber(Big&& value) : value_() {
  Integer numerator = boost::multiprecision::numerator(value);
  Integer denominator = boost::multiprecision::denominator(value);
  if (fitsMachine(numerator) && fitsMachine(denominator)) {
    value_.emplace<Machine>(Machine{numerator.convert_to<std::int64_t>(), denominator.convert_to<std::int64_t>()});
  } else {
    value_.emplace<Big>(std::move(value));
  }
}

// Uses the cheaper 64-bit gcd when both parts fit and the 128-bit one otherwise. 50/100 has the
// divisor 50 and gives 1/2; 0/100 has the divisor 100 and gives 0/1, the only form of zero.
RationalNumber RationalNumber::fromWide(Int128 numerator, Int128 denominator) {
  if (detail::fitsMachine(numerator) && detail::fitsMachine(denominator)) {
    const auto n = static_cast<std::int64_t>(numerator);
    const auto d = static_cast<std::int64_t>(denominator);
    if (d == 1) return RationalNumber(Machine{n, 1});
    const auto divisor =
        static_cast<std::int64_t>(detail::gcd64(detail::magnitude64(n), static_cast<std::uint64_t>(d)));
    if (divisor == 1) return RationalNumber(Machine{n, d});
    return RationalNumber(Machine{n / divisor, d / divisor});
  }
  const UInt128 divisor = detail::gcd128(detail::magnitude(numerator), static_cast<UInt128>(denominator));
  if (divisor > 1) {
    numerator /= static_cast<Int128>(divisor);
    denominator /= static_cast<Int128>(divisor);
  }
  // Reducing may have brought the parts into machine range, so the representation is chosen only
  // now.
  return fromReduced(numerator, denominator);
}

// Does no gcd of its own: a common factor left by the caller would stay in the value and give it a
// second representation.
RationalNumber RationalNumber::fromReduced(Int128 numerator, Int128 denominator) {
  RationalNumber result;
  if (detail::fitsMachine(numerator) && detail::fitsMachine(denominator)) {
    result.value_.emplace<Machine>(
        Machine{static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)});
  } else {
    result.value_.emplace<Big>(detail::reducedRational(Integer(numerator), Integer(denominator)));
  }
  return result;
}

RationalNumber RationalNumber::fromDecimal(std::string_view text) {
  const detail::DecimalDigits digits = detail::scanDecimal(text);
  if (digits.digitCount == 0) return RationalNumber();
  // The exponent is cast to unsigned below; this check keeps a huge count of decimals from being
  // truncated to a wrong scale.
  if (digits.decimals > UINT32_MAX) throw std::runtime_error("RationalNumber: number of decimals too large.");
  if (digits.digitCount <= detail::MAX_MACHINE_DECIMAL_EXPONENT &&
      digits.decimals <= detail::MAX_MACHINE_DECIMAL_EXPONENT) {
    // The separator is skipped and counted only through the scale: "-12,50" reads as 1250 with 2
    // decimals, so fromWide gets -1250/100 and returns -25/2. The limits above keep the digits
    // within the 64-bit accumulator.
    const auto magnitude = static_cast<Int128>(readDigits<std::uint64_t>(text, digits.begin, digits.end));
    const auto scale = detail::powerOfTen(static_cast<unsigned>(digits.decimals));
    return fromWide(digits.negative ? -magnitude : magnitude, scale);
  }
  Integer numerator = readDigits<Integer>(text, digits.begin, digits.end);
  if (digits.negative) numerator = -numerator;
  return RationalNumber(std::move(numerator),
                        boost::multiprecision::pow(Integer(10), static_cast<unsigned>(digits.decimals)));
}

// The caller must have excluded NaN, for which std::get would throw std::bad_variant_access.
// Machine parts are already coprime, so they are passed on as a reduced fraction.
RationalNumber::Big RationalNumber::toBig() const {
  if (const Machine* m = machine()) return detail::reducedRational(Integer(m->numerator), Integer(m->denominator));
  return std::get<Big>(value_);
}

// NaN gives 0 just as zero does, so a caller that must tell them apart asks isNaN() as well.
int RationalNumber::sign() const noexcept {
  if (const Machine* m = machine()) return m->numerator < 0 ? -1 : (m->numerator > 0 ? 1 : 0);
  if (isNaN()) return 0;
  return std::get<Big>(value_).sign();
}

RationalNumber RationalNumber::operator+(const RationalNumber& other) const {
  if (isNaN() || other.isNaN()) return NAN_VALUE;
  const Machine* a = machine();
  const Machine* b = other.machine();
  if (a == nullptr || b == nullptr) return RationalNumber(Big(toBig() + other.toBig()));
  if (a->denominator == b->denominator) {
    return fromWide(static_cast<Int128>(a->numerator) + b->numerator, a->denominator);
  }
  // Each product of two 63-bit magnitudes is below 2^126, so their sum still fits into a signed
  // 128-bit integer.
  return fromWide(
      static_cast<Int128>(a->numerator) * b->denominator + static_cast<Int128>(b->numerator) * a->denominator,
      static_cast<Int128>(a->denominator) * b->denominator);
}

RationalNumber RationalNumber::operator-(const RationalNumber& other) const {
  if (isNaN() || other.isNaN()) return NAN_VALUE;
  // Subtracting a machine value is adding its negation, which leaves the fraction in lowest terms
  // and reuses the paths of operator+.
  if (const Machine* b = other.machine()) return *this + RationalNumber(Machine{-b->numerator, b->denominator});
  return RationalNumber(Big(toBig() - other.toBig()));
}

RationalNumber RationalNumber::operator*(const RationalNumber& other) const {
  if (isNaN() || other.isNaN()) return NAN_VALUE;
  const Machine* a = machine();
  const Machine* b = other.machine();
  if (a == nullptr || b == nullptr) return RationalNumber(Big(toBig() * other.toBig()));
  // Cancelling crosswise first leaves the product in lowest terms.
  const auto g1 = static_cast<std::int64_t>(
      detail::gcd64(detail::magnitude64(a->numerator), static_cast<std::uint64_t>(b->denominator)));
  const auto g2 = static_cast<std::int64_t>(
      detail::gcd64(detail::magnitude64(b->numerator), static_cast<std::uint64_t>(a->denominator)));
  // For 4/9 * 3/8, g1 is 4 and g2 is 3, leaving (1 * 1) / (3 * 2) = 1/6. Dividing before
  // multiplying also keeps the products small.
  return fromReduced(static_cast<Int128>(a->numerator / g1) * (b->numerator / g2),
                     static_cast<Int128>(a->denominator / g2) * (b->denominator / g1));
}

RationalNumber RationalNumber::operator/(const RationalNumber& other) const {
  if (isNaN() || other.isNaN() || other.sign() == 0) return NAN_VALUE;
  return *this * other.reciprocal();
}

RationalNumber RationalNumber::abs() const {
  if (const Machine* m = machine()) {
    return RationalNumber(Machine{static_cast<std::int64_t>(detail::magnitude64(m->numerator)), m->denominator});
  }
  if (isNaN()) return NAN_VALUE;
  return RationalNumber(Big(boost::multiprecision::abs(std::get<Big>(value_))));
}

RationalNumber RationalNumber::reciprocal() const {
  if (isNaN() || sign() == 0) return NAN_VALUE;
  if (const Machine* m = machine()) {
    // Swapping the parts keeps them coprime, but a negative numerator would become a negative
    // denominator, so both signs flip: -3/4 gives -4/3.
    return m->numerator < 0 ? RationalNumber(Machine{-m->denominator, -m->numerator})
                            : RationalNumber(Machine{m->denominator, m->numerator});
  }
  return RationalNumber(Big(Big(1) / std::get<Big>(value_)));
}

RationalNumber RationalNumber::pow(int exponent) const {
  if (isNaN()) return NAN_VALUE;
  const Big base = toBig();
  Integer numerator = boost::multiprecision::numerator(base);
  Integer denominator = boost::multiprecision::denominator(base);
  if (exponent < 0) {
    if (numerator == 0) return NAN_VALUE;
    std::swap(numerator, denominator);
    // The swap can put the sign below the line. For -2/3 to the power -3 the base becomes 3/-2,
    // then -3/2, and the result is -27/8.
    if (denominator < 0) {
      numerator = -numerator;
      denominator = -denominator;
    }
  }
  // Negating in unsigned arithmetic also gives the right magnitude for INT_MIN, whose negation
  // does not fit into an int.
  const unsigned power = exponent < 0 ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
  // Powers of coprime integers are coprime: the result needs no reduction.
  return RationalNumber(detail::reducedRational(boost::multiprecision::pow(numerator, power),
                                                boost::multiprecision::pow(denominator, power)));
}

int RationalNumber::compare(const RationalNumber& other) const noexcept {
  // The difference of the two flags gives the order: -1 when only this is NaN, 1 when only other
  // is, 0 when both are.
  if (isNaN() || other.isNaN()) return static_cast<int>(other.isNaN()) - static_cast<int>(isNaN());
  const Machine* a = machine();
  const Machine* b = other.machine();
  if (a != nullptr && b != nullptr) {
    if (a->denominator == b->denominator) return compareWide(a->numerator, b->numerator);
    // Cross-multiplying keeps the order because both denominators are positive: 1/3 against 1/2
    // compares 2 with 3 and gives -1.
    return compareWide(static_cast<Int128>(a->numerator) * b->denominator,
                       static_cast<Int128>(b->numerator) * a->denominator);
  }
  const int order = toBig().compare(other.toBig());
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// compare() calls two NaNs equal and sorts NaN below numbers, so this operator and the five after
// it must test for NaN themselves. As a result != is not the negation of ==.
bool RationalNumber::operator==(const RationalNumber& other) const noexcept {
  return !isNaN() && !other.isNaN() && compare(other) == 0;
}
bool RationalNumber::operator!=(const RationalNumber& other) const noexcept {
  return !isNaN() && !other.isNaN() && compare(other) != 0;
}
bool RationalNumber::operator<(const RationalNumber& other) const noexcept {
  return !isNaN() && !other.isNaN() && compare(other) < 0;
}
bool RationalNumber::operator<=(const RationalNumber& other) const noexcept {
  return !isNaN() && !other.isNaN() && compare(other) <= 0;
}
bool RationalNumber::operator>(const RationalNumber& other) const noexcept {
  return !isNaN() && !other.isNaN() && compare(other) > 0;
}
bool RationalNumber::operator>=(const RationalNumber& other) const noexcept {
  return !isNaN() && !other.isNaN() && compare(other) >= 0;
}

int RationalNumber::compareWithInt(int value) const noexcept {
  if (const Machine* m = machine()) {
    return compareWide(m->numerator, static_cast<Int128>(value) * m->denominator);
  }
  // Big values and NaN arrive here; compare() answers -1 for NaN, and the int operators below pass
  // that order on without a NaN test of their own.
  return compare(RationalNumber(value));
}

bool RationalNumber::operator==(int value) const noexcept { return compareWithInt(value) == 0; }
bool RationalNumber::operator!=(int value) const noexcept { return compareWithInt(value) != 0; }
bool RationalNumber::operator<(int value) const noexcept { return compareWithInt(value) < 0; }
bool RationalNumber::operator<=(int value) const noexcept { return compareWithInt(value) <= 0; }
bool RationalNumber::operator>(int value) const noexcept { return compareWithInt(value) > 0; }
bool RationalNumber::operator>=(int value) const noexcept { return compareWithInt(value) >= 0; }

int RationalNumber::getInt() const {
  if (isNaN()) throw DivisionByZero("RationalNumber::getInt() called on NaN.");
  // Integer division drops the fraction toward zero, so -7/2 gives -3; 3000000000 saturates to
  // INT_MAX.
  if (const Machine* m = machine()) return saturatedInt(Integer(m->numerator / m->denominator));
  const Big& value = std::get<Big>(value_);
  return saturatedInt(Integer(boost::multiprecision::numerator(value) / boost::multiprecision::denominator(value)));
}

RationalNumber RationalNumber::round(int decimals, RoundingMode mode) const {
  // NaN returns before the arguments are checked, so even a bad mode or negative decimals do not
  // throw for it.
  if (isNaN()) return NAN_VALUE;
  checkRounding(decimals, mode);
  const Machine* m = machine();
  if (m != nullptr && decimals <= static_cast<int>(detail::MAX_MACHINE_DECIMAL_EXPONENT)) {
    const Int128 scale = detail::powerOfTen(static_cast<unsigned>(decimals));
    // 2/3 to 2 places with HALF_UP divides 200 by 3, rounds to 67 and returns 67/100. The limit on
    // decimals keeps the scaled numerator within 128 bits.
    return fromWide(detail::roundedQuotient<Int128>(m->numerator * scale, m->denominator, mode), scale);
  }
  const Big value = toBig();
  Integer scale = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(decimals));
  Integer scaled = boost::multiprecision::numerator(value) * scale;
  Integer rounded = detail::roundedQuotient<Integer>(scaled, boost::multiprecision::denominator(value), mode);
  // This constructor reduces the fraction again, since rounded and scale may share factors of 2
  // and 5.
  return RationalNumber(std::move(rounded), std::move(scale));
}

std::string RationalNumber::toString(int decimals, RoundingMode mode, char separator) const {
  if (isNaN()) return "NaN";
  checkRounding(decimals, mode);
  const Machine* m = machine();
  if (m != nullptr && decimals <= static_cast<int>(detail::MAX_MACHINE_DECIMAL_EXPONENT)) {
    const Int128 scale = detail::powerOfTen(static_cast<unsigned>(decimals));
    // Repeats the scaling of round() instead of calling it, because the layout needs the unreduced
    // integer: 1/2 with 2 places must stay 50 to print "0,50".
    const Int128 rounded = detail::roundedQuotient<Int128>(m->numerator * scale, m->denominator, mode);
    // The sign comes from the rounded integer, not from the value: -1/1000 with 2 places and
    // HALF_UP rounds to 0 and prints "0,00" without a minus.
    return layoutDecimals(rounded < 0, detail::magnitudeDigits(rounded), decimals, separator);
  }
  const Big value = toBig();
  const Integer scaled = boost::multiprecision::numerator(value) *
                         boost::multiprecision::pow(Integer(10), static_cast<unsigned>(decimals));
  const Integer rounded = detail::roundedQuotient<Integer>(scaled, boost::multiprecision::denominator(value), mode);
  return layoutDecimals(rounded < 0, Integer(boost::multiprecision::abs(rounded)).str(), decimals, separator);
}

}  // namespace kelbonrules_54_0
