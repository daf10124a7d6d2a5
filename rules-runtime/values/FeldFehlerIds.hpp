// The runtime formal error ids of the text, yes/no and required-field checks:
// under these ids the error catalogue keeps the texts of string lengths, line
// breaks, the yes/no fields, required fields and enumeration values. The
// number and date checks have their own headers; the formal check's index,
// Usb and character findings are named with their error keys in the engine.
#pragma once

#include <cstdint>

namespace kelbonrules_54_0::feldFehler {

// Text fields ("String").
inline constexpr std::int32_t STRING_ZU_KURZ = 46;      // below "<minLength>"
inline constexpr std::int32_t STRING_ZU_LANG = 47;      // above "<maxLength>"
inline constexpr std::int32_t STRING_MIT_NEWLINE = 48;  // a line break

// Yes/no fields: a value other than the true (and false) value.
inline constexpr std::int32_t JA_NEIN_FALSCH = 49;  // "JaNein"
inline constexpr std::int32_t JA_FALSCH = 50;       // "Ja"

// A required field without a value.
inline constexpr std::int32_t PFLICHTFELD = 94;
// A value the field's list or pattern does not allow, for lists and fields
// without a text of their own.
inline constexpr std::int32_t UNGUELTIGER_WERT = 97;

}  // namespace kelbonrules_54_0::feldFehler
