/*
 * Pins down the digit functions and the check-digit procedures by eleven and by two with tables of
 * worked numbers. A procedure row names the one digit that must match and is run against 0 to 9,
 * so accepting a second digit fails just like missing the right one. Bad input must end in a
 * particular exception type, and sums at the int limits must come out exact.
 */
#include "rules-runtime/verifiers/CheckDigitArithmetic.hpp"

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

struct DigitCase {
  const char* name;
  std::function<int(int)> function;
  int argument;
  int expected;
};

TEST(CheckDigitArithmeticTest, DigitFunctions) {
  const std::vector<DigitCase> cases = {
      {"lastDigit", lastDigit, 0, 0},     {"lastDigit", lastDigit, 27, 7},       {"crossSum", crossSum, 0, 0},
      {"crossSum", crossSum, 9875, 29},   {"digitalRoot", digitalRoot, 9875, 2}, {"digitalRoot", digitalRoot, 9, 9},
      {"digitalRoot", digitalRoot, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.function(c.argument), c.expected) << c.name << "(" << c.argument << ")";
  }
}

TEST(CheckDigitArithmeticTest, NegativeArgumentsThrow) {
  // The braced list deduces a single element type, so this loop compiles only while the three
  // functions share one signature.
  for (const auto& function : {lastDigit, crossSum, digitalRoot}) {
    try {
      function(-1);
      FAIL() << "no exception";
    } catch (const std::domain_error& e) {
      EXPECT_STREQ(e.what(), "Parameter ist negativ.");
    }
  }
}

// For 1234 the factors 1, 2, 3 give 1 + 4 + 9 = 14; 14 mod 11 = 3 and 11 - 3 = 8. The fourth digit
// has no factor and does not count.
struct ElevenCase {
  std::string digits;
  std::vector<int> factors;
  int checkDigit;  // -1: no digit matches
};

TEST(CheckDigitArithmeticTest, ProcedureByEleven) {
  const std::vector<ElevenCase> cases = {
      {"1234", {1, 2, 3}, 8},  // s = 14, r = 3
      {"56", {1, 1}, 0},       // s = 11, r = 0
      {"00", {4, 7}, 0},       // s = 0
      {"1", {1}, -1},          // r = 1: check digit 10
  };
  for (const auto& c : cases) {
    for (int expected = 0; expected <= 9; ++expected) {
      EXPECT_EQ(matches11erCheckDigit(c.digits, expected, c.factors), expected == c.checkDigit)
          << c.digits << " expected " << expected;
    }
  }
}

struct TwoCase {
  std::string digits;
  std::vector<int> factors;
  std::vector<int> summands;
  int checkDigit;
};

// A digit plus its summand is cut to its last digit x, and y is the digital root of x times the
// factor. In the first row 7 * 2 = 14 gives 5 and 9 * 2 = 18 gives 9; the sum 14 lacks 6 to the
// next ten.
TEST(CheckDigitArithmeticTest, ProcedureByTwo) {
  const std::vector<TwoCase> cases = {
      {"79", {2, 2}, {0, 0}, 6},  // y = 5 and 9, s = 14
      {"79", {2, 2}, {3, 1}, 0},  // x = 0 and 0, s = 0
      // Fewer summands than factors: only the summed digits count.
      {"79", {2, 2}, {0}, 5},
  };
  for (const auto& c : cases) {
    for (int expected = 0; expected <= 9; ++expected) {
      EXPECT_EQ(matches2erCheckDigit(c.digits, expected, c.factors, c.summands), expected == c.checkDigit)
          << c.digits << " expected " << expected;
    }
  }
}

// Factors and summands from the host's definition data at the int limits: the
// sums are exact (the test runs under UndefinedBehaviorSanitizer).
TEST(CheckDigitArithmeticTest, ExtremeFactorsAndSummands) {
  // INT_MAX leaves remainder 1 modulo 11, so 35 gives 3 + 5 = 8 and the check digit 11 - 8 = 3.
  const std::vector<ElevenCase> elevens = {
      {"99", {INT_MAX, INT_MAX}, 4},  // s = 38654705646
      {"35", {INT_MAX, INT_MAX}, 3},
      {"90", {INT_MAX, INT_MIN}, 2},
      {"09", {INT_MAX, INT_MIN}, -1},  // s < 0: no check digit
  };
  for (const auto& c : elevens) {
    for (int expected = 0; expected <= 9; ++expected) {
      EXPECT_EQ(matches11erCheckDigit(c.digits, expected, c.factors), expected == c.checkDigit)
          << c.digits << " expected " << expected;
    }
  }
  // INT_MAX ends in 7 and has digital root 1. For 12 the x are 8 and 9, the y are the same, and 17
  // lacks 3 to 20.
  const std::vector<TwoCase> twos = {
      {"99", {INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, 8},  // x = 6, y = digitalRoot(12884901882)
      {"12", {INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, 3},
      {"35", {INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, 8},
  };
  for (const auto& c : twos) {
    for (int expected = 0; expected <= 9; ++expected) {
      EXPECT_EQ(matches2erCheckDigit(c.digits, expected, c.factors, c.summands), expected == c.checkDigit)
          << c.digits << " expected " << expected;
    }
  }
  // A negative summand or factor still makes a digit function throw.
  EXPECT_THROW(matches2erCheckDigit("99", 0, {1, 1}, {INT_MIN, 0}), std::domain_error);
  EXPECT_THROW(matches2erCheckDigit("99", 0, {INT_MIN, 1}, {0, 0}), std::domain_error);
}

// The 13 digits are enough for the 13 summands, so only the missing thirteenth factor can cause
// the exception.
TEST(CheckDigitArithmeticTest, ProcedureByTwoRejectsMoreSummandsThanFactors) {
  const std::string digits = "1234567890123";
  const std::vector<int> factors(12, 1);
  const std::vector<int> summands(13, 0);
  EXPECT_THROW(matches2erCheckDigit(digits, 0, factors, summands), std::runtime_error);
}

}  // namespace
}  // namespace kelbonrules_54_0
