// The sections of a tax case with every field that their mandatory-field
// rules demand, for the rule tests that build blocks section by section.
#pragma once

#include <initializer_list>

#include "tests/support/FieldValues.hpp"
#include "tests/support/KamsoBlocks.hpp"

namespace vimo_kamso_2026::testing {

using kelbonrules_54_0::testing::FieldValues;

// The advance return for April 2026: year, period, tax number and Kennzahl 09.
inline FieldValues completeAdvanceReturn() {
  using namespace kelbonrules_54_0::testing::kamso;
  return {{BOGEN + "/Jahr", "2026"},
          {BOGEN + "/Zeitraum", "04"},
          {BOGEN + "/Steuernummer", kelbonrules_54_0::testing::KAMSO_STEUERNUMMER},
          {BOGEN + "/Kz09", "74931"}};
}

// The extension of the filing deadline: year, tax number and Kennzahl 09.
inline FieldValues completeExtension() {
  using namespace kelbonrules_54_0::testing::kamso;
  return {{DAUERFRIST + "/Jahr", "2026"},
          {DAUERFRIST + "/Steuernummer", kelbonrules_54_0::testing::KAMSO_STEUERNUMMER},
          {DAUERFRIST + "/Kz09", "74931"}};
}

// The special advance payment: year, tax number, Kennzahl 09 and Kz38, which
// zero fills as well as any amount.
inline FieldValues completeSpecialPayment() {
  using namespace kelbonrules_54_0::testing::kamso;
  return {{SONDERVORAUSZAHLUNG + "/Jahr", "2026"},
          {SONDERVORAUSZAHLUNG + "/Steuernummer", kelbonrules_54_0::testing::KAMSO_STEUERNUMMER},
          {SONDERVORAUSZAHLUNG + "/Kz09", "74931"},
          {SONDERVORAUSZAHLUNG + "/Kz38", "0"}};
}

// The entries of blocks, one after the other.
inline FieldValues joined(std::initializer_list<FieldValues> parts) {
  FieldValues out;
  for (const FieldValues& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace vimo_kamso_2026::testing
