/*
 * Builds the exception from its three parts: the message goes to the base class for what(), the
 * key is moved in, and the entity is kept as a bare pointer.
 */
#include "rules-runtime/core/SchluesselNichtDefiniertException.hpp"

#include <utility>

namespace kelbonrules_54_0 {

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& message, std::string key,
                                                                     const IMetaEntity* entity)
    : std::runtime_error(message), key_(std::move(key)), entity_(entity) {}

}  // namespace kelbonrules_54_0
