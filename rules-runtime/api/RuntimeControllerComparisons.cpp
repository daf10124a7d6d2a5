// RuntimeController: the comparisons of values and the tests of one value.
#include "rules-runtime/api/RuntimeController.hpp"

#include <string>

#include "rules-runtime/values/PatternCache.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"

namespace kelbonrules_54_0 {

namespace {

// Answers the comparison and single-value tests of rules with a ValidationResult. Date and range
// comparisons get a plain yes or no from a helper and pass it through withStatus, which can weaken
// a yes to VALIDATION_UNKNOWN. Text comparisons settle flagged operands first and then meet in
// compareTexts, so they end in true or false. The overloads with a slot store the same result in
// the caller's variable and return it.
ValidationResult fromBool(bool holds) { return holds ? VALIDATION_TRUE : VALIDATION_FALSE; }

// The status of two operands of a two-valued comparison: false whenever the
// comparison fails or an operand is not evaluable, undetermined when an
// operand stands for a missing value.
ValidationResult withStatus(bool holds, const ZYMValue& a, const ZYMValue& b) {
  // Order matters here: an operand that is both empty and not evaluable gives false, and a failed
  // comparison stays false even when an operand is empty.
  if (!holds || a.isNotEvaluable() || b.isNotEvaluable()) return VALIDATION_FALSE;
  return a.isEmpty() || b.isEmpty() ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
}

bool flagged(const ZYMValue& value) { return value.isEmpty() || value.isNotEvaluable(); }

}  // namespace

// Not the opposite of isEmptyValue: a value that is not evaluable, or that has content but is
// marked empty, gets false from both.
ValidationResult RuntimeController::isFilledValue(const ZYMValue& value) {
  if (!value.hasValue() || value.isNotEvaluable() || value.isEmpty()) return VALIDATION_FALSE;
  return VALIDATION_TRUE;
}

ValidationResult RuntimeController::isEmptyValue(const ZYMValue& value) {
  if (value.hasValue() || value.isNotEvaluable()) return VALIDATION_FALSE;
  // With no content, the empty mark makes the answer undetermined; without that mark the value is
  // simply absent and the answer is true.
  return value.isEmpty() ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
}

ValidationResult RuntimeController::compareNumbers(const Vergleichsoperator& op, const ZYMRationalNumber& a,
                                                   const ZYMRationalNumber& b) {
  // The namespace qualifier is needed: an unqualified call would find this member again and
  // recurse without end.
  return kelbonrules_54_0::compareNumbers(op, a, b);
}

ValidationResult RuntimeController::compareNumbers(ValidationResult& slot, const Vergleichsoperator* op,
                                                   const ZYMRationalNumber& a, const ZYMRationalNumber& b) {
  // The operator is dereferenced unchecked, so callers must pass a non-null pointer.
  return slot = compareNumbers(*op, a, b);
}

ValidationResult RuntimeController::compareDates(const Vergleichsoperator& op, const ZYMDate& a, const ZYMDate& b) {
  // The operator is checked even when an operand is not evaluable: a code
  // the generated rule should never carry is reported whatever the data.
  return withStatus(kelbonrules_54_0::compareDates(op, a.time(), b.time()), a, b);
}

ValidationResult RuntimeController::compareDates(ValidationResult& slot, const Vergleichsoperator* op, const ZYMDate& a,
                                                 const ZYMDate& b) {
  return slot = compareDates(*op, a, b);
}

ValidationResult RuntimeController::compareRanges(const Vergleichsoperator& op, const ZYMDateRange& a,
                                                  const ZYMDateRange& b) {
  return withStatus(compareDateRanges(op, a, b), a, b);
}

ValidationResult RuntimeController::compareTexts(const Vergleichsoperator& op, const std::string& a,
                                                 const std::string& b) {
  return fromBool(compareStrings(op, a, b));
}

ValidationResult RuntimeController::compareTextWithString(const Vergleichsoperator& op, const std::string& a,
                                                          const ZYMString& b) {
  // This comes before the operator is looked at, so a flagged text gives false even for a test of
  // inequality.
  if (flagged(b)) return VALIDATION_FALSE;
  return compareTexts(op, a, b.value());
}

ValidationResult RuntimeController::compareStringValues(const Vergleichsoperator& op, const ZYMString& a,
                                                        const ZYMString& b) {
  if (flagged(a) || flagged(b)) return VALIDATION_FALSE;
  return compareTexts(op, a.value(), b.value());
}

ValidationResult RuntimeController::compareString(const Vergleichsoperator& op, const ZYMString& a,
                                                  const std::string& b) {
  if (flagged(a)) return VALIDATION_FALSE;
  return compareTexts(op, a.value(), b);
}

ValidationResult RuntimeController::compareString(ValidationResult& slot, const Vergleichsoperator* op,
                                                  const ZYMString& a, const std::string& b) {
  return slot = compareString(*op, a, b);
}

ValidationResult RuntimeController::matchesPattern(const Vergleichsoperator& op, const ZYMString& text,
                                                   const std::string& pattern) {
  // A text without a value is false under both operators, so MUST_NOT_MATCH does not hold for it.
  if (!text.hasValue()) return VALIDATION_FALSE;
  PatternMatcher matcher(compileCachedPattern(pattern), text.value());
  // The inequality flips the answer for MUST_NOT_MATCH: a match gives true != true, hence false.
  // Any other operator is treated as a demand to match.
  return fromBool(matcher.matches() != (op == MUST_NOT_MATCH));
}

}  // namespace kelbonrules_54_0
