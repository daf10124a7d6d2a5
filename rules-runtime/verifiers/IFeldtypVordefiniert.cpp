/*
 * Supplies the default conversions, which hand the value back unchanged with an empty error text
 * and ignore the definition data.
 */
#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

Konvertierung IFeldtypVordefiniert::convertToInternal(const std::string& value, const IDefdatenSteuernummer*) const {
  return {value, ""};
}

Konvertierung IFeldtypVordefiniert::convertToExternal(const std::string& value, const IDefdatenSteuernummer*) const {
  return {value, ""};
}

}  // namespace kelbonrules_54_0
