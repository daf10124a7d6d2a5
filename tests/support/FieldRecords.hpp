// Field records of small test forms, in the layout of the generated tables.
#pragma once

#include <cstdint>

#include "rules-runtime/meta/MetaFeldDaten.hpp"

namespace kelbonrules_54_0::testing {

// A field record with one row, no Sachbereich or Kennzahl, no annotations,
// neither mandatory nor an index field, and empty texts where the model
// reads texts.
constexpr MetaFeldDaten feld(int nr, const char* uniqueName, const char* path, std::int32_t typCode,
                             const FormatDefinitionDaten* format) {
  return MetaFeldDaten{.validierung = nr,
                       .uniqueName = uniqueName,
                       .pfadName = path,
                       .maxZeile = 1,
                       .typCode = typCode,
                       .format = format,
                       .formatKennzeichen = "",
                       .sonderdruck = "",
                       .eingefuegtKennzeichen = "",
                       .vordruckZeilennummer = "",
                       .transientField = false,
                       .explicitlyMandatory = false,
                       .indexFieldRequired4SbKzQuery = nullptr,
                       .indexField = false,
                       .hierarchyLevel4UsbMapping = -1,
                       .sbKzRepetition1Anzahl = 0,
                       .sbKzRepetition1 = nullptr,
                       .sbKzZuordnungAnzahl = 0,
                       .sbKzZuordnung = nullptr,
                       .customErrorMessageForRequired = "",
                       .annotationen = nullptr};
}

}  // namespace kelbonrules_54_0::testing
