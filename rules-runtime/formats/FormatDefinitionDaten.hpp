// Layouts of the generated format records from which format definitions are
// built; the records live in the read-only data of the generated model.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelbonrules_54_0 {

// Format record of a number or money field (type code 0). Counts of -1 mean
// "none"; texts are zero-terminated UTF-8 and never null.
struct FormatDefinitionDatenZahl {
  bool vorzeichenErlaubt;       // negative values allowed
  bool nullErlaubt;             // the value 0 allowed
  bool fuehrendeNullenErlaubt;  // leading zeros allowed
  bool reserviert;
  std::int32_t vorkommastellen;      // maximum digits before the separator
  std::int32_t nachkommastellen;     // number of decimal places
  std::int32_t nachkommastellenBis;  // maximum number of decimal places
  std::int32_t minLaengePruefung;    // minimum text length for the check
  std::int32_t minLaenge;            // "MinLaenge" answered by the format
  std::int32_t maxLaengePruefung;    // maximum text length for the check
  std::int32_t maxLaenge;            // "MaxLaenge" answered by the format
  bool geldBetrag;                   // money amount rather than plain number
  const char* minWert;               // decimal with '.', "" for no minimum
  const char* maxWert;               // decimal with '.', "" for no maximum
};

static_assert(sizeof(FormatDefinitionDatenZahl) == 56);
static_assert(offsetof(FormatDefinitionDatenZahl, vorkommastellen) == 4);
static_assert(offsetof(FormatDefinitionDatenZahl, geldBetrag) == 32);
static_assert(offsetof(FormatDefinitionDatenZahl, minWert) == 40);

}  // namespace kelbonrules_54_0
