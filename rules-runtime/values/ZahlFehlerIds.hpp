// The runtime formal error ids of the number checks: under these ids the error
// catalogue keeps the texts of plain numbers and of money amounts with and
// without cents.
#pragma once

#include <cstdint>

namespace kelbonrules_54_0::zahlFehler {

// An id ending in MIT_MINUS is that of the id before it for a format that
// allows negative values: its text names the minus sign too.

// Plain numbers ("Zahl").
inline constexpr std::int32_t NUR_GANZZAHL = 1;            // not an integer
inline constexpr std::int32_t FESTE_NACHKOMMASTELLEN = 2;  // not exactly the fixed decimal places
inline constexpr std::int32_t FESTE_NACHKOMMASTELLEN_MIT_MINUS = 3;
inline constexpr std::int32_t NACHKOMMASTELLEN_VON_BIS = 4;    // not a number with n to m decimal places
inline constexpr std::int32_t KEINE_ZAHL = 5;                  // not a number
inline constexpr std::int32_t VORZEICHEN_UNZULAESSIG = 7;      // a sign where values carry none
inline constexpr std::int32_t PLUS_UNZULAESSIG = 8;            // a plus sign: 0 and positive values carry none
inline constexpr std::int32_t DEZIMALTRENNER_UNZULAESSIG = 9;  // a separator in an integer
inline constexpr std::int32_t NULL_MIT_VORZEICHEN = 10;        // 0 with a minus sign
inline constexpr std::int32_t ZUVIELE_VORKOMMASTELLEN = 11;    // too many digits before the separator
inline constexpr std::int32_t ZUVIELE_VORKOMMASTELLEN_MIT_MINUS = 12;
inline constexpr std::int32_t ZUVIELE_STELLEN = 13;  // the same for a format without decimal places
inline constexpr std::int32_t ZUVIELE_STELLEN_MIT_MINUS = 14;
inline constexpr std::int32_t FUEHRENDE_NULLEN = 17;
inline constexpr std::int32_t ZU_KURZ = 18;   // below the minimum length of the text
inline constexpr std::int32_t ZU_LANG = 19;   // above the maximum length of the text
inline constexpr std::int32_t ZU_KLEIN = 20;  // below the minimum value
inline constexpr std::int32_t ZU_GROSS = 21;  // above the maximum value

// Every kind of number.
inline constexpr std::int32_t STELLIGKEIT_ZU_LANG = 6;  // more digits than a value may hold
inline constexpr std::int32_t GROESSER_NULL = 15;       // 0 where the value must be above 0 (no sign allowed)
inline constexpr std::int32_t UNGLEICH_NULL = 16;       // 0 where the value may be negative

// Money without cents ("GeldBetragOhneCent").
inline constexpr std::int32_t OHNE_CENT_FORMAT = 22;  // not digits alone: no point, blank or comma
inline constexpr std::int32_t OHNE_CENT_FORMAT_MIT_MINUS = 23;
inline constexpr std::int32_t OHNE_CENT_VORZEICHEN_UNZULAESSIG = 24;
inline constexpr std::int32_t OHNE_CENT_PLUS_UNZULAESSIG = 25;
inline constexpr std::int32_t OHNE_CENT_NULL_MIT_VORZEICHEN = 26;
inline constexpr std::int32_t OHNE_CENT_ZUVIELE_STELLEN = 27;
inline constexpr std::int32_t OHNE_CENT_ZUVIELE_STELLEN_MIT_MINUS = 28;
inline constexpr std::int32_t OHNE_CENT_FUEHRENDE_NULLEN = 29;
inline constexpr std::int32_t OHNE_CENT_ZU_KURZ = 30;
inline constexpr std::int32_t OHNE_CENT_ZU_LANG = 31;
inline constexpr std::int32_t OHNE_CENT_ZU_KLEIN = 32;
inline constexpr std::int32_t OHNE_CENT_ZU_GROSS = 33;

// Money with cents ("GeldBetragMitCent").
inline constexpr std::int32_t MIT_CENT_FORMAT = 34;  // not the form "0.00" with exactly two decimal places
inline constexpr std::int32_t MIT_CENT_FORMAT_MIT_MINUS = 35;
inline constexpr std::int32_t MIT_CENT_VORZEICHEN_UNZULAESSIG = 36;
inline constexpr std::int32_t MIT_CENT_PLUS_UNZULAESSIG = 37;
inline constexpr std::int32_t MIT_CENT_NULL_MIT_VORZEICHEN = 38;
inline constexpr std::int32_t MIT_CENT_ZUVIELE_VORKOMMASTELLEN = 39;
inline constexpr std::int32_t MIT_CENT_ZUVIELE_VORKOMMASTELLEN_MIT_MINUS = 40;
inline constexpr std::int32_t MIT_CENT_FUEHRENDE_NULLEN = 41;
inline constexpr std::int32_t MIT_CENT_ZU_KURZ = 42;
inline constexpr std::int32_t MIT_CENT_ZU_LANG = 43;
inline constexpr std::int32_t MIT_CENT_ZU_KLEIN = 44;
inline constexpr std::int32_t MIT_CENT_ZU_GROSS = 45;

}  // namespace kelbonrules_54_0::zahlFehler
