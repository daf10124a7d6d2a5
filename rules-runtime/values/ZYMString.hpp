// Text values of the rules.
#pragma once

#include <string>

#include "rules-runtime/values/ZYMValue.hpp"

namespace kelbonrules_54_0 {

// A UTF-8 text of a field with the flags of the field ("isEmpty": no value;
// "isNotEvaluable": the identifier cannot be evaluated).
class ZYMString : public ZYMValue {
 public:
  // "" with isEmpty set, and "" with isNotEvaluable set.
  static const ZYMString EMPTY;
  static const ZYMString NOT_EVALUABLE;

  // Takes the text over; the argument is left empty.
  ZYMString(std::string&& text, bool isEmpty, bool isNotEvaluable);

  const std::string& value() const { return text_; }

  bool isNotEvaluable() const override { return notEvaluable_; }
  bool isEmpty() const override { return empty_; }
  // True when the text is not empty, whatever isEmpty says.
  bool hasValue() const override { return !text_.empty(); }

  // Byte-wise comparison of the texts (negative, 0, positive); flags ignored.
  int compare(const ZYMString& other) const { return text_.compare(other.text_); }
  // The texts are equal; flags ignored.
  bool operator==(const ZYMString& other) const { return text_ == other.text_; }
  // Byte-wise less-than of the texts, the order of sets of texts; flags
  // ignored.
  bool operator<(const ZYMString& other) const { return text_ < other.text_; }

  // Concatenation; isEmpty only when both are empty, isNotEvaluable when
  // either is.
  ZYMString operator+(const ZYMString& other) const;
  // Concatenation; isEmpty only when this is empty and text is "";
  // isNotEvaluable as this.
  ZYMString operator+(const std::string& text) const;

 private:
  std::string text_;
  bool empty_;
  bool notEvaluable_;
};

}  // namespace kelbonrules_54_0
