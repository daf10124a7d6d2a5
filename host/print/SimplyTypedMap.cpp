/*
 * Looks a name up with a single find, so a present but empty text still returns true.
 */
#include "host/print/SimplyTypedMap.hpp"

namespace vimo::print2 {

bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& value) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return false;
  value = found->second;
  return true;
}

}  // namespace vimo::print2
