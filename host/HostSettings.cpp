/*
 * Both lookups share one template over separate maps, so a key stored as a text is not found as a
 * yes/no value.
 */
#include "host/HostSettings.hpp"

namespace kamso::host {

namespace {

template <typename Value>
int lookUp(const std::map<std::string, Value>& values, const std::string& key, Value& value) {
  // find inserts nothing for a missing key, which keeps concurrent lookups pure reads.
  const auto found = values.find(key);
  if (found == values.end()) {
    return kEinstellungFehlt;
  }
  value = found->second;
  return vimo::plugin2::iface::kEinstellungGefunden;
}

}  // namespace

int HostSettings::getString(const std::string& key, std::string& value) const { return lookUp(texts_, key, value); }

int HostSettings::getBool(const std::string& key, bool& value) const { return lookUp(flags_, key, value); }

}  // namespace kamso::host
