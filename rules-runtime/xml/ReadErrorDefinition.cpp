/*
 * Turns an error definition into the reported error; the name "VersionNotSet" gives the code
 * "versionNotSet".
 */
#include "rules-runtime/xml/ReadErrorDefinition.hpp"

#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

ReadError toReadError(const ReadErrorDefinition& definition) {
  return ReadError(lowerFirst(definition.name), definition.message);
}

}  // namespace kelbonrules_54_0
