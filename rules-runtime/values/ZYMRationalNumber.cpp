#include "rules-runtime/values/ZYMRationalNumber.hpp"

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/values/ZYMString.hpp"

namespace kelbonrules_54_0 {

constinit const ZYMRationalNumber ZYMRationalNumber::EMPTY(0, false, true, true, true);
constinit const ZYMRationalNumber ZYMRationalNumber::NOT_EVALUABLE(0, true, false, false, false);
constinit const ZYMRationalNumber ZYMRationalNumber::NAN_VALUE{NaNTag{}};

ZYMRationalNumber::ZYMRationalNumber(const std::string& text)
    : ZYMRationalNumber(RationalNumber(text), false, false, false, false) {}

ZYMRationalNumber::ZYMRationalNumber(const ZYMString& text, const IFormatDefinition* format)
    : ZYMRationalNumber(0, false, false, false, !text.hasValue()) {
  if (text.isNotEvaluable() || text.isEmpty()) {
    notEvaluable_ = text.isNotEvaluable();
    mayBeGreater_ = text.isEmpty();
    mayBeLess_ = text.isEmpty() && (format == nullptr || format->emptyValueMayBeLess());
    return;
  }
  value_ = RationalNumber(text.value());
}

ZYMRationalNumber::ZYMRationalNumber(const RationalNumber& value, bool notEvaluable, bool mayBeGreater, bool mayBeLess,
                                     bool noValue)
    : value_(value), notEvaluable_(notEvaluable), mayBeGreater_(mayBeGreater), mayBeLess_(mayBeLess), noValue_(noValue) {}

}  // namespace kelbonrules_54_0
