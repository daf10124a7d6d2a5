/*
 * Turns a type code into a newly allocated format: the switch picks the case, the record pointer
 * is tested, and the format is built from that record's matching member.
 */
#include "rules-runtime/formats/FormatDefinitionFactory.hpp"

#include <stdexcept>
#include <string>

#include "rules-runtime/formats/FormatDefinitionZahl.hpp"

namespace kelbonrules_54_0 {

namespace {

// Runs inside a case, so a null record throws only for a code that builds a format.
const FormatDefinitionDaten& requireRecord(std::int32_t typCode, const FormatDefinitionDaten* daten) {
  if (daten == nullptr) {
    throw std::invalid_argument("Kein Formatsatz zum Typcode " + std::to_string(typCode) + " angegeben.");
  }
  return *daten;
}

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(std::int32_t typCode, const FormatDefinitionDaten* daten,
                                                          const ITableCacheProvider& /*model*/) {
  switch (typCode) {
    case formatTypCode::ZAHL:
      return std::make_unique<FormatDefinitionZahl>(requireRecord(typCode, daten).zahl);
    default:
      return nullptr;
  }
}

}  // namespace kelbonrules_54_0
