/*
 * Computes exact rational results and, beside each, works out whether the true result could lie
 * above or below the held one. Operations that meet NaN return NAN_VALUE before they look at any
 * flag. Division goes through the reciprocal and shares the product rules with multiplication.
 * Powers with a negative exponent are turned into positive ones first, and their flags are then
 * derived case by case from the base and the exponent.
 */
#include "rules-runtime/values/ZYMRationalNumber.hpp"

#include <utility>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/values/ZYMString.hpp"

namespace kelbonrules_54_0 {

// The int argument selects the constexpr constructor; the overload taking a RationalNumber is not
// constexpr, so constinit would reject it.
constinit const ZYMRationalNumber ZYMRationalNumber::EMPTY(0, false, true, true, true);
constinit const ZYMRationalNumber ZYMRationalNumber::NOT_EVALUABLE(0, true, false, false, false);
constinit const ZYMRationalNumber ZYMRationalNumber::NAN_VALUE{NaNTag{}};

ZYMRationalNumber::ZYMRationalNumber(const std::string& text)
    : ZYMRationalNumber(RationalNumber(text), false, false, false, false) {}

ZYMRationalNumber::ZYMRationalNumber(const ZYMString& text, const IFormatDefinition* format)
    : ZYMRationalNumber(0, false, false, false, !text.hasValue()) {
  // The flags win over the text: a flagged text is never parsed, and the value stays at the 0 set
  // by the delegated constructor.
  if (text.isNotEvaluable() || text.isEmpty()) {
    notEvaluable_ = text.isNotEvaluable();
    mayBeGreater_ = text.isEmpty();
    mayBeLess_ = text.isEmpty() && (format == nullptr || format->emptyValueMayBeLess());
    return;
  }
  value_ = RationalNumber(text.value());
}

ZYMRationalNumber::ZYMRationalNumber(RationalNumber value, bool notEvaluable, bool mayBeGreater, bool mayBeLess,
                                     bool noValue)
    : value_(std::move(value)),
      notEvaluable_(notEvaluable),
      mayBeGreater_(mayBeGreater),
      mayBeLess_(mayBeLess),
      noValue_(noValue) {}

namespace {

bool eitherNaN(const ZYMRationalNumber& a, const ZYMRationalNumber& b) {
  return a.value().isNaN() || b.value().isNaN();
}

// Whether the true product of a and b may lie above / below the held one.
bool productMayBeGreater(const ZYMRationalNumber& a, const ZYMRationalNumber& b) {
  // The first two terms cover both factors deviating together, which matters when both are held as
  // 0. The others move one factor while the sign of the other gives the direction. A factor of 0
  // that may only be greater, times an exact -2, gives 0 that may only be less; times an exact 0
  // it gives no flag.
  return (a.mayBeGreater() && b.mayBeGreater()) || (a.mayBeLess() && b.mayBeLess()) ||
         (b.value() > 0 && a.mayBeGreater()) || (b.value() < 0 && a.mayBeLess()) ||
         (a.value() > 0 && b.mayBeGreater()) || (a.value() < 0 && b.mayBeLess());
}

bool productMayBeLess(const ZYMRationalNumber& a, const ZYMRationalNumber& b) {
  return (a.mayBeGreater() && b.mayBeLess()) || (a.mayBeLess() && b.mayBeGreater()) ||
         (b.value() > 0 && a.mayBeLess()) || (b.value() < 0 && a.mayBeGreater()) || (a.value() > 0 && b.mayBeLess()) ||
         (a.value() < 0 && b.mayBeGreater());
}

}  // namespace

ZYMRationalNumber ZYMRationalNumber::operator+(const ZYMRationalNumber& other) const {
  if (eitherNaN(*this, other)) return NAN_VALUE;
  return ZYMRationalNumber(value_ + other.value_, notEvaluable_ || other.notEvaluable_,
                           mayBeGreater_ || other.mayBeGreater_, mayBeLess_ || other.mayBeLess_,
                           noValue_ && other.noValue_);
}

// The flags of other cross over, since a larger subtrahend lowers the difference: 5 minus a 0 that
// may be greater is 5 that may be less.
ZYMRationalNumber ZYMRationalNumber::operator-(const ZYMRationalNumber& other) const {
  if (eitherNaN(*this, other)) return NAN_VALUE;
  return ZYMRationalNumber(value_ - other.value_, notEvaluable_ || other.notEvaluable_,
                           mayBeGreater_ || other.mayBeLess_, mayBeLess_ || other.mayBeGreater_,
                           noValue_ && other.noValue_);
}

ZYMRationalNumber ZYMRationalNumber::operator*(const ZYMRationalNumber& other) const {
  if (eitherNaN(*this, other)) return NAN_VALUE;
  return ZYMRationalNumber(value_ * other.value_, notEvaluable_ || other.notEvaluable_,
                           productMayBeGreater(*this, other), productMayBeLess(*this, other),
                           noValue_ && other.noValue_);
}

ZYMRationalNumber ZYMRationalNumber::operator/(const ZYMRationalNumber& other) const {
  // A field without value is held as 0, so dividing by it gives NaN as well.
  if (eitherNaN(*this, other) || other.value_ == 0) return NAN_VALUE;
  const ZYMRationalNumber inverse = other.reciprocal();
  return ZYMRationalNumber(value_ * inverse.value_, notEvaluable_ || other.notEvaluable_,
                           productMayBeGreater(*this, inverse), productMayBeLess(*this, inverse),
                           noValue_ && other.noValue_);
}

// A deviation either way can enlarge the magnitude, as 3 that may be less could be -10. The result
// may be less only if the value can move toward 0, so a held 0 never gets that flag.
ZYMRationalNumber ZYMRationalNumber::abs() const {
  if (value_.isNaN()) return NAN_VALUE;
  return ZYMRationalNumber(value_.abs(), notEvaluable_, mayBeGreater_ || mayBeLess_,
                           (value_ > 0 && mayBeLess_) || (value_ < 0 && mayBeGreater_), noValue_);
}

// A deviation that can cross 0 sets both flags: 2 that may be less gives 1/2 that may be greater
// (true value 1) or less (true value -1). Moving away from 0 sets just one: 2 that may be greater
// gives 1/2 that may be less.
ZYMRationalNumber ZYMRationalNumber::reciprocal() const {
  if (value_.isNaN() || value_ == 0) return NAN_VALUE;
  return ZYMRationalNumber(value_.reciprocal(), notEvaluable_, mayBeLess_ || (value_ < 0 && mayBeGreater_),
                           mayBeGreater_ || (value_ > 0 && mayBeLess_), noValue_);
}

ZYMRationalNumber ZYMRationalNumber::max(const ZYMRationalNumber& other) const {
  if (eitherNaN(*this, other)) return NAN_VALUE;
  const ZYMRationalNumber& chosen = other.value_ < value_ ? *this : other;
  const bool equal = value_ == other.value_;
  // With equal values one exact operand holds the result up, so both must be able to drop: the
  // maximum of a literal 0 and EMPTY may be greater but not less.
  return ZYMRationalNumber(RationalNumber(chosen.value_), notEvaluable_ || other.notEvaluable_,
                           mayBeGreater_ || other.mayBeGreater_,
                           equal ? mayBeLess_ && other.mayBeLess_ : chosen.mayBeLess_, noValue_ && other.noValue_);
}

ZYMRationalNumber ZYMRationalNumber::min(const ZYMRationalNumber& other) const {
  if (eitherNaN(*this, other)) return NAN_VALUE;
  const ZYMRationalNumber& chosen = value_ < other.value_ ? *this : other;
  const bool equal = value_ == other.value_;
  return ZYMRationalNumber(RationalNumber(chosen.value_), notEvaluable_ || other.notEvaluable_,
                           equal ? mayBeGreater_ && other.mayBeGreater_ : chosen.mayBeGreater_,
                           mayBeLess_ || other.mayBeLess_, noValue_ && other.noValue_);
}

ZYMRationalNumber ZYMRationalNumber::round(int decimals, RoundingMode mode) const {
  if (value_.isNaN()) return NAN_VALUE;
  return ZYMRationalNumber(value_.round(decimals, mode), notEvaluable_, mayBeGreater_, mayBeLess_, false);
}

ZYMRationalNumber ZYMRationalNumber::pow(const ZYMRationalNumber& exponent) const {
  if (eitherNaN(*this, exponent)) return NAN_VALUE;
  if (exponent.value_ < 0) {
    if (value_ == 0) return NAN_VALUE;
    // Multiplying by -1 also swaps the exponent's flags. The new exponent is positive, so this
    // recurses once: 2 to the -3 becomes 1/2 to the 3.
    return reciprocal().pow(exponent * ZYMRationalNumber(-1, false, false, false, false));
  }
  // Checked before getInt, so the integer part is between 0 and 1000. An exponent of 2.5 is cut to
  // 2 and fails the comparison below.
  if (exponent.value_ > 1000) return NAN_VALUE;
  const int power = exponent.getInt();
  if (exponent.value_ != RationalNumber(power)) return NAN_VALUE;
  return powerFlags(value_.pow(power), exponent, power);
}

// The flags of this^power, power the value of exponent (0 to 1000).
ZYMRationalNumber ZYMRationalNumber::powerFlags(RationalNumber&& value, const ZYMRationalNumber& exponent,
                                                int power) const {
  const bool even = power % 2 == 0;
  const bool baseFlagged = mayBeGreater_ || mayBeLess_;
  bool greater = false;
  bool less = false;
  if (!exponent.mayBeGreater_ && !exponent.mayBeLess_) {
    // Power 0 gives the same result for every base, so the base's flags drop out.
    if (power != 0 && baseFlagged) {
      // An even power of a base that may be less can still grow: 3 squared is 9, but a true base
      // of -10 gives 100.
      greater = mayBeGreater_ || even;
      if (mayBeLess_ && (!even || value_ > 0)) {
        less = true;
      } else if (!mayBeLess_ && !even) {
        less = false;
      } else {
        // An even power shrinks when a negative base moves up toward 0: -3 that may be greater
        // gives 9, while a true base of -1 gives 1.
        less = value_ < 0 && mayBeGreater_;
      }
    }
  } else if (baseFlagged) {
    greater = true;
    less = !(value_ > 1 && !mayBeLess_ && !exponent.mayBeLess_);
  } else if (value_ > 1) {
    greater = exponent.mayBeGreater_;
    less = exponent.mayBeLess_;
  } else if (value_ == 1) {
    // 1 to any power stays 1.
  } else if (value_ > 0) {
    // A base between 0 and 1 shrinks as the exponent grows, so the flags swap: 1/2 squared is 1/4,
    // cubed 1/8.
    greater = exponent.mayBeLess_;
    less = exponent.mayBeGreater_;
  } else if (value_ == 0) {
    // For a positive exponent that may only be greater, 0 stays 0 and no flag is set.
    if (exponent.mayBeLess_ || power == 0) {
      const bool oneMayDrop = power == 0 && !exponent.mayBeLess_;
      greater = !oneMayDrop;
      less = oneMayDrop;
    }
  } else {
    // Negative base: the sign of the result alternates with the exponent.
    const bool widens = value_ == -1 ? false : (value_ > -1 ? exponent.mayBeLess_ : exponent.mayBeGreater_);
    // An odd power is negative and a neighbouring exponent makes it positive, hence greater; for
    // an even power it is the reverse. If the magnitude can grow too, both directions open: -2
    // squared is 4, but exponent 3 gives -8 and 4 gives 16.
    greater = widens || !even;
    less = widens || even;
  }
  // Must be read before value is moved from in the next statement.
  const bool zero = value == 0;
  return ZYMRationalNumber(std::move(value), notEvaluable_ || exponent.notEvaluable_, greater, less, noValue_ && zero);
}

}  // namespace kelbonrules_54_0
