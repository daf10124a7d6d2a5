// The common base of the rule values.
#pragma once

namespace kelbonrules_54_0 {

// A value handed to the generated rules: a date, a date range, a text or a
// number, each with status flags telling whether its field had no value or
// its identifier cannot be evaluated. Values are fixed at construction.
class ZYMValue {
 public:
  virtual ~ZYMValue() = default;

  // The value stems from a field identifier that cannot be evaluated.
  virtual bool isNotEvaluable() const = 0;
  // The value stems from a field without value.
  virtual bool isEmpty() const = 0;
  // The value holds a usable content.
  virtual bool hasValue() const = 0;

 protected:
  constexpr ZYMValue() noexcept = default;
  constexpr ZYMValue(const ZYMValue&) noexcept = default;
  constexpr ZYMValue& operator=(const ZYMValue&) noexcept = default;
};

}  // namespace kelbonrules_54_0
