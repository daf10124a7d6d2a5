/*
 * Translates field names between their external and runtime forms by plain text replacement over
 * the whole name, handling the colon before the point in both directions.
 */
#include "rules-runtime/api/EBilanzNames.hpp"

#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

std::string toRuntimeName(const std::string& externalName) {
  return replaceAll(replaceAll(externalName, EBILANZ_COLON, EBILANZ_COLON_SUBSTITUTE), EBILANZ_POINT,
                    EBILANZ_POINT_SUBSTITUTE);
}

std::string toExternalName(const std::string& runtimeName) {
  return replaceAll(replaceAll(runtimeName, EBILANZ_COLON_SUBSTITUTE, EBILANZ_COLON), EBILANZ_POINT_SUBSTITUTE,
                    EBILANZ_POINT);
}

}  // namespace kelbonrules_54_0
