// The sections of a tax case with every field that their mandatory-field
// rules demand, for the rule tests that build blocks section by section.
#pragma once

#include <initializer_list>
#include <string>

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

// All three sections, complete.
inline FieldValues allThreeSections() {
  return joined({completeAdvanceReturn(), completeExtension(), completeSpecialPayment()});
}

// The paths of the mandatory-field rules of the sections, and the text of
// those that demand a Kennzahl 09.
namespace pflicht {
using kelbonrules_54_0::testing::kamso::BOGEN;
using kelbonrules_54_0::testing::kamso::DAUERFRIST;
using kelbonrules_54_0::testing::kamso::SONDERVORAUSZAHLUNG;
inline const std::string KAMSO_ZEITRAUM = BOGEN + "/Kamso_Zeitraum_Pflichtfeld";
inline const std::string KAMSO_JAHR = BOGEN + "/Kamso_Jahr_Pflichtfeld";
inline const std::string KAMSO_STEUERNUMMER = BOGEN + "/Kamso_Steuernummer_Pflichtfeld";
inline const std::string KAMSO_KZ09 = BOGEN + "/Kamso_Kz09_Pflichtfeld";
inline const std::string DF_STEUERNUMMER = DAUERFRIST + "/Steuernummer_Pflichtfeld";
inline const std::string DF_KZ09 = DAUERFRIST + "/Df_Kz09_Pflichtfeld";
inline const std::string DF_JAHR = DAUERFRIST + "/Df_Jahr_Pflichtfeld";
inline const std::string SVZ_STEUERNUMMER = SONDERVORAUSZAHLUNG + "/Steuernummer_Pflichtfeld";
inline const std::string SVZ_KZ09 = SONDERVORAUSZAHLUNG + "/Svz_Kz09_Pflichtfeld";
inline const std::string SVZ_KZ38 = SONDERVORAUSZAHLUNG + "/Svz_Kz38_Pflichtfeld";
inline const std::string SVZ_JAHR = SONDERVORAUSZAHLUNG + "/Svz_Jahr_Pflichtfeld";
inline const std::string KZ09_TEXT = "Die Kennziffer 09 ist ein Pflichtfeld.";
}  // namespace pflicht

}  // namespace vimo_kamso_2026::testing
