/*
 * Checks how two validation results, numbered 0 to 2, are combined, and which operand is
 * validated.
 */
#include "rules-runtime/values/ValidationResult.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

// Rows a = 0, 1, 2; columns b = 0, 1, 2.
constexpr ValidationResult OR_TABLE[3][3] = {{0, 0, 0}, {0, 1, 1}, {0, 1, 2}};
// For valid operands Or gives the smaller number and And the larger: for 1 and 2 that is 1 and 2.
constexpr ValidationResult AND_TABLE[3][3] = {{0, 1, 2}, {1, 1, 2}, {2, 2, 2}};

TEST(ValidationResultTest, TruthTables) {
  for (ValidationResult a = 0; a < 3; ++a) {
    for (ValidationResult b = 0; b < 3; ++b) {
      EXPECT_EQ(validationResultOr(a, b), OR_TABLE[a][b]) << "a=" << a << " b=" << b;
      EXPECT_EQ(validationResultAnd(a, b), AND_TABLE[a][b]) << "a=" << a << " b=" << b;
    }
  }
}

TEST(ValidationResultTest, OnlyTheSecondOperandIsChecked) {
  // An invalid first operand passes through unchanged, so callers must not rely on an exception
  // for it.
  EXPECT_EQ(validationResultOr(7, VALIDATION_FALSE), 7);
  EXPECT_EQ(validationResultAnd(7, VALIDATION_TRUE), 7);
  // These are the nearest values outside the valid range.
  for (const ValidationResult bad : {3, -1}) {
    try {
      validationResultOr(0, bad);
      FAIL() << bad;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "Invalid validation result type.");
    }
    EXPECT_THROW(validationResultAnd(0, bad), std::invalid_argument);
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
