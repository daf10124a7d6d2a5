/*
 * Builds and joins flagged texts, where a joined text counts as empty only if both parts do.
 */
#include "rules-runtime/values/ZYMString.hpp"

#include <utility>

namespace kelbonrules_54_0 {

const ZYMString ZYMString::EMPTY(std::string(), true, false);
const ZYMString ZYMString::NOT_EVALUABLE(std::string(), false, true);

ZYMString::ZYMString(std::string&& text, bool isEmpty, bool isNotEvaluable)
    : text_(std::move(text)), empty_(isEmpty), notEvaluable_(isNotEvaluable) {
  // A moved-from std::string has an unspecified content, so clearing it is what guarantees the
  // caller an empty argument.
  text.clear();
}

ZYMString ZYMString::operator+(const ZYMString& other) const {
  return ZYMString(text_ + other.text_, empty_ && other.empty_, notEvaluable_ || other.notEvaluable_);
}

ZYMString ZYMString::operator+(const std::string& text) const {
  return ZYMString(text_ + text, empty_ && text.empty(), notEvaluable_);
}

}  // namespace kelbonrules_54_0
