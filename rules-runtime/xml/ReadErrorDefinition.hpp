// The kinds of read error that the payload reader reports while it goes on
// reading.
#pragma once

#include <string>

#include "rules-runtime/core/IXMLReader.hpp"

namespace kelbonrules_54_0 {

// One kind of read error: its message and its name.
struct ReadErrorDefinition {
  std::string message;
  std::string name;
};

// The read error appended for a definition: (code, text), the code being the
// name with its first character lower-cased.
ReadError toReadError(const ReadErrorDefinition& definition);

namespace readerrors {

// Inline constants are initialised before any static of a unit that includes
// this header.
inline const ReadErrorDefinition VersionNotSet{"The version information for the model is not set.", "VersionNotSet"};
inline const ReadErrorDefinition AnhaengeVersionNotSet{"The version for the root group 'Anhaenge' is not set.",
                                                       "AnhaengeVersionNotSet"};
inline const ReadErrorDefinition InvalidAttributesPresent{"There are XML elements with additional invalid attributes.",
                                                          "InvalidAttributesPresent"};

}  // namespace readerrors

}  // namespace kelbonrules_54_0
