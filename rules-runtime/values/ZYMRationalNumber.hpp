// Number values of the rules: an exact rational with four status flags.
#pragma once

#include <string>

#include "rules-runtime/values/RationalNumber.hpp"
#include "rules-runtime/values/ZYMValue.hpp"

namespace kelbonrules_54_0 {

class IFormatDefinition;
class ZYMString;

// A number of a field or a literal of the rules. Besides the value (NaN
// allowed) it carries: notEvaluable (stems from an identifier that cannot be
// evaluated), mayBeGreater / mayBeLess (the true value may lie above / below
// the held one, as for a field without value, held as 0) and noValue (no
// value was given). The arithmetic carries the flags into its results.
class ZYMRationalNumber : public ZYMValue {
 public:
  // 0 with mayBeGreater, mayBeLess and noValue; 0 with notEvaluable; NaN
  // without flags. Built before any dynamic initialisation runs.
  static const ZYMRationalNumber EMPTY;
  static const ZYMRationalNumber NOT_EVALUABLE;
  static const ZYMRationalNumber NAN_VALUE;

  // A literal from decimal text, flags clear. Throws the std::runtime_error of
  // RationalNumber(const std::string&) for text that is not a number.
  explicit ZYMRationalNumber(const std::string& text);
  // The number of a field. An empty or not evaluable text gives 0 with
  // notEvaluable and mayBeGreater taken from the text, and mayBeLess from
  // its isEmpty unless format rules negative values out (format may be null);
  // any other text is parsed (throwing as above) with the flags clear. noValue
  // is set whenever the text holds no characters.
  ZYMRationalNumber(const ZYMString& text, const IFormatDefinition* format);
  // The value (copied or moved in) with the four flags as given.
  ZYMRationalNumber(RationalNumber value, bool notEvaluable, bool mayBeGreater, bool mayBeLess, bool noValue);
  constexpr ZYMRationalNumber(int value, bool notEvaluable, bool mayBeGreater, bool mayBeLess, bool noValue) noexcept
      : value_(value),
        notEvaluable_(notEvaluable),
        mayBeGreater_(mayBeGreater),
        mayBeLess_(mayBeLess),
        noValue_(noValue) {}

  const RationalNumber& value() const { return value_; }
  bool mayBeGreater() const { return mayBeGreater_; }
  bool mayBeLess() const { return mayBeLess_; }
  // The integer part; throws DivisionByZero for NaN.
  int getInt() const { return value_.getInt(); }

  bool isNotEvaluable() const override { return notEvaluable_; }
  // mayBeGreater or mayBeLess: a number has no isEmpty flag of its own.
  bool isEmpty() const override { return mayBeGreater_ || mayBeLess_; }
  bool hasValue() const override { return !noValue_; }

  // Arithmetic. Exact; a NaN operand gives a copy of NAN_VALUE. The result
  // is notEvaluable when an operand is, has noValue when both have, and may
  // be greater or less where the operands' true values could put it.
  // Nothing here throws but round with a bad mode.
  ZYMRationalNumber operator+(const ZYMRationalNumber& other) const;
  ZYMRationalNumber operator-(const ZYMRationalNumber& other) const;
  ZYMRationalNumber operator*(const ZYMRationalNumber& other) const;
  // NAN_VALUE also for a divisor of 0.
  ZYMRationalNumber operator/(const ZYMRationalNumber& other) const;
  ZYMRationalNumber abs() const;
  // 1 / this with the flags swapped as the sign demands; NAN_VALUE for 0.
  ZYMRationalNumber reciprocal() const;
  // The larger (smaller) value, other when both are equal. The flag toward
  // the chosen side is the OR of both; the other flag is the chosen
  // operand's, or the AND of both when the values are equal.
  ZYMRationalNumber max(const ZYMRationalNumber& other) const;
  ZYMRationalNumber min(const ZYMRationalNumber& other) const;
  // this^exponent; NAN_VALUE for an exponent above 1000 or not an integer,
  // and for 0 to a negative power.
  ZYMRationalNumber pow(const ZYMRationalNumber& exponent) const;

  // The value rounded by RationalNumber::round; keeps notEvaluable,
  // mayBeGreater and mayBeLess and clears noValue. Throws std::runtime_error
  // for a bad mode, std::invalid_argument for negative decimals.
  ZYMRationalNumber round(int decimals, RoundingMode mode) const;
  ZYMRationalNumber roundHalfUp(int decimals) const { return round(decimals, rounding::HALF_UP); }
  ZYMRationalNumber roundCeiling(int decimals) const { return round(decimals, rounding::CEILING); }
  ZYMRationalNumber roundFloor(int decimals) const { return round(decimals, rounding::FLOOR); }

  // Comparisons of the values; flags play no part. All false when either
  // value is NaN, != included.
  bool operator==(const ZYMRationalNumber& other) const { return value_ == other.value_; }
  bool operator!=(const ZYMRationalNumber& other) const { return value_ != other.value_; }
  bool operator<(const ZYMRationalNumber& other) const { return value_ < other.value_; }
  bool operator<=(const ZYMRationalNumber& other) const { return value_ <= other.value_; }
  bool operator>(const ZYMRationalNumber& other) const { return value_ > other.value_; }
  bool operator>=(const ZYMRationalNumber& other) const { return value_ >= other.value_; }

 private:
  struct NaNTag {};
  constexpr explicit ZYMRationalNumber(NaNTag) noexcept
      : value_(RationalNumber::NaNTag{}),
        notEvaluable_(false),
        mayBeGreater_(false),
        mayBeLess_(false),
        noValue_(false) {}

  ZYMRationalNumber powerFlags(RationalNumber&& value, const ZYMRationalNumber& exponent, int power) const;

  RationalNumber value_;
  bool notEvaluable_;
  bool mayBeGreater_;
  bool mayBeLess_;
  bool noValue_;
};

}  // namespace kelbonrules_54_0
