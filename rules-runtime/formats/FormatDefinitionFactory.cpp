#include "rules-runtime/formats/FormatDefinitionFactory.hpp"

#include <stdexcept>
#include <string>

#include "rules-runtime/formats/FormatDefinitionDatum.hpp"
#include "rules-runtime/formats/FormatDefinitionDatumBereich.hpp"
#include "rules-runtime/formats/FormatDefinitionJa.hpp"
#include "rules-runtime/formats/FormatDefinitionJaNein.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"
#include "rules-runtime/formats/FormatDefinitionVordefiniert.hpp"
#include "rules-runtime/formats/FormatDefinitionZahl.hpp"

namespace kelbonrules_54_0 {

namespace {

const FormatDefinitionDaten& requireRecord(std::int32_t typCode, const FormatDefinitionDaten* daten) {
  if (daten == nullptr) {
    throw std::invalid_argument("Kein Formatsatz zum Typcode " + std::to_string(typCode) + " angegeben.");
  }
  return *daten;
}

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(std::int32_t typCode, const FormatDefinitionDaten* daten,
                                                          const ITableCacheProvider& model) {
  switch (typCode) {
    case formatTypCode::ZAHL:
      return std::make_unique<FormatDefinitionZahl>(requireRecord(typCode, daten).zahl);
    case formatTypCode::STRING:
      return std::make_unique<FormatDefinitionString>(requireRecord(typCode, daten).string);
    case formatTypCode::DATUM:
      return std::make_unique<FormatDefinitionDatum>(requireRecord(typCode, daten).datum);
    case formatTypCode::DATUM_BEREICH:
      return std::make_unique<FormatDefinitionDatumBereich>(requireRecord(typCode, daten).datumBereich);
    case formatTypCode::JA:
      return std::make_unique<FormatDefinitionJa>(requireRecord(typCode, daten).ja);
    case formatTypCode::JA_NEIN:
      return std::make_unique<FormatDefinitionJaNein>(requireRecord(typCode, daten).jaNein);
    case formatTypCode::VORDEFINIERT:
      return std::make_unique<FormatDefinitionVordefiniert>(requireRecord(typCode, daten).vordefiniert);
    case formatTypCode::ENUMERATION:
      return std::make_unique<FormatDefinitionString>(requireRecord(typCode, daten).enumeration);
    case formatTypCode::OFFENE_ENUMERATION:
      return std::make_unique<FormatDefinitionString>(requireRecord(typCode, daten).offeneEnumeration);
    case formatTypCode::TABELLEN_ENUMERATION: {
      const FormatDefinitionDatenTabellenEnumeration& record = requireRecord(typCode, daten).tabellenEnumeration;
      return std::make_unique<FormatDefinitionString>(record, model.getTableCache());
    }
    default:
      return nullptr;
  }
}

}  // namespace kelbonrules_54_0
