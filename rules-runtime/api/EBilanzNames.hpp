// The names of fields in the two forms of a rule set whose data names
// carry '.' and ':', which generated names cannot.
#pragma once

#include <string>

#include "rules-runtime/values/RuntimeConstants.hpp"

namespace kelbonrules_54_0 {

// The substitutes the generated model and rules use.
inline const std::string EBILANZ_POINT = ".";
inline const std::string& EBILANZ_POINT_SUBSTITUTE = XML_NAME_DOT_REPLACEMENT;
inline const std::string EBILANZ_COLON = ":";
inline const std::string& EBILANZ_COLON_SUBSTITUTE = XML_NAME_COLON_REPLACEMENT;

// The runtime form of an external name: every ':' becomes "__co", then
// every '.' becomes "__pt".
std::string toRuntimeName(const std::string& externalName);
// The external form of a runtime name: every "__co" becomes ':', then every
// "__pt" becomes '.' (an external name that held a substitute itself thus
// does not come back unchanged).
std::string toExternalName(const std::string& runtimeName);

}  // namespace kelbonrules_54_0
