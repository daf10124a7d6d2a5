/*
 * Combines three-valued results by switching on b. For valid values, Or yields the smaller number
 * and And the larger, because true is 0 and false is 2.
 */
#include "rules-runtime/values/ValidationResult.hpp"

#include <stdexcept>

namespace kelbonrules_54_0 {

ValidationResult validationResultOr(ValidationResult a, ValidationResult b) {
  switch (b) {
    case VALIDATION_TRUE:
      return VALIDATION_TRUE;
    case VALIDATION_UNKNOWN:
      // A false a cannot settle an Or with an unknown b: 2 and 1 give 1.
      return a == VALIDATION_TRUE ? VALIDATION_TRUE : VALIDATION_UNKNOWN;
    case VALIDATION_FALSE:
      return a;
    default:
      throw std::invalid_argument("Invalid validation result type.");
  }
}

ValidationResult validationResultAnd(ValidationResult a, ValidationResult b) {
  switch (b) {
    case VALIDATION_TRUE:
      return a;
    case VALIDATION_UNKNOWN:
      // Only a false a settles the And here; a true one leaves it unknown.
      return a == VALIDATION_FALSE ? VALIDATION_FALSE : VALIDATION_UNKNOWN;
    case VALIDATION_FALSE:
      return VALIDATION_FALSE;
    default:
      throw std::invalid_argument("Invalid validation result type.");
  }
}

}  // namespace kelbonrules_54_0
