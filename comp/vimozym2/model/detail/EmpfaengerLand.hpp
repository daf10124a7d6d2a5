// The recipient ("Empfaenger") of a payload block as a federal state: a tax
// office is known by its number, whose first two digits name the Land.
#pragma once

#include <string>

#include "util/Utf8String.hpp"

namespace vimo::zym2::detail {

// Recipient ids: a tax office ("Finanzamt") or a federal state ("Land").
inline constexpr const char* kEmpfaengerIdFinanzamt = "F";
inline constexpr const char* kEmpfaengerIdLand = "L";

// The kind argument of the master data's Land query for a tax-office prefix.
inline constexpr int kLandAbfrageFinanzamt = 0;

// The first two characters of a tax-office number, all of it when shorter.
inline std::string finanzamtPraefix(const std::string& empfaenger) { return vimo::util::utf8str::left(empfaenger, 2); }

}  // namespace vimo::zym2::detail
