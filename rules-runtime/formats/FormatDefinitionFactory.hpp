// The factory of the format definitions of the model's fields.
#pragma once

#include <cstdint>
#include <memory>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormatDefinitionDaten.hpp"
#include "rules-runtime/formats/ITableCacheProvider.hpp"

namespace kelbonrules_54_0 {

// A new format definition for a field record's type code (formatTypCode) and
// format record, owned by the caller; null ("no format") for a code the
// runtime has no format for. The record is read, not kept; it must not be
// null for a code that has a format (std::invalid_argument). model is asked
// for its table cache only for an enumeration read from a table. Exceptions
// of the constructors and of the model pass, and nothing stays allocated.
std::unique_ptr<IFormatDefinition> createFormatDefinition(std::int32_t typCode, const FormatDefinitionDaten* daten,
                                                          const ITableCacheProvider& model);

}  // namespace kelbonrules_54_0
