// Three-valued results of the rule tests and their combination.
#pragma once

namespace kelbonrules_54_0 {

// 0 true, 1 unknown, 2 false. A generated rule fires unless one of its
// tests yields 2, so unknown counts as satisfied.
using ValidationResult = int;

inline constexpr ValidationResult VALIDATION_TRUE = 0;
inline constexpr ValidationResult VALIDATION_UNKNOWN = 1;
inline constexpr ValidationResult VALIDATION_FALSE = 2;

// Or, decided by b: b true gives true; b unknown gives true when a is true,
// else unknown; b false gives a unchanged. Throws std::invalid_argument
// "Invalid validation result type." when b is not 0, 1 or 2.
ValidationResult validationResultOr(ValidationResult a, ValidationResult b);
// And, decided by b: b true gives a unchanged; b unknown gives false when a
// is false, else unknown; b false gives false. Throws as validationResultOr.
ValidationResult validationResultAnd(ValidationResult a, ValidationResult b);

}  // namespace kelbonrules_54_0
