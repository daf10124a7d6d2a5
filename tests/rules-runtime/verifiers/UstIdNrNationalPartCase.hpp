// Rows of the per-country tables of VAT-ID national parts and the
// parameterised test that runs each row through the country validator of its
// code and through the "UStIdNr" verifier with the code as prefix.
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/values/RuntimeClock.hpp"

namespace kelbonrules_54_0 {

struct NationalPartCase {
  const char* country;  // registry code, also the prefix for the verifier
  const char* part;     // national part as typed
  bool valid;           // verdict of the country validator
  int ustIdNrCode;      // code of the verifier for country + part
};

void PrintTo(const NationalPartCase& row, std::ostream* out);

// Test name of a row: the part with '+' and '*' spelt out, and the row index.
std::string nationalPartCaseName(const testing::TestParamInfo<NationalPartCase>& info);

// Fixes the clock at 1 July 2026 for the forms that read today's year.
class NationalPartTest : public testing::TestWithParam<NationalPartCase> {
 private:
  ScopedUtcTimeOverride clock{
      boost::posix_time::ptime(boost::gregorian::date(2026, 7, 1), boost::posix_time::hours(10))};
};

}  // namespace kelbonrules_54_0
