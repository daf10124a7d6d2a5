/*
 * Fallback answers for formats that convert nothing and have no table texts.
 */
#include "rules-runtime/core/IFormatDefinition.hpp"

namespace kelbonrules_54_0 {

std::string IFormatDefinition::convert(const std::string& value, const DarstellungsKonverter*, bool,
                                       const IDefdatenSteuernummer*) const {
  return value;
}

const std::string& IFormatDefinition::getTabellenText(const std::string&, const std::string&) const {
  // Static because the returned reference must stay valid after the call.
  static const std::string none;
  return none;
}

}  // namespace kelbonrules_54_0
