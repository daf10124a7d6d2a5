// The host's settings ("Einstellungen"), a store of texts and yes/no values by key.
#pragma once

#include <string>

namespace vimo::plugin2::iface {

// The answer of a lookup that found its key; any other answer means not found.
inline constexpr int kEinstellungGefunden = 0;

// Owned by the host; obtained through the settings factory and never deleted
// by the plug-in, which reads it on the threads of the calls it serves,
// several at once: the lookups are safe to run concurrently.
class IEinstellungen {
 public:
  // kEinstellungGefunden and the value in `value`, or another code and
  // `value` as the host leaves it.
  virtual int getString(const std::string& key, std::string& value) const = 0;
  virtual int getBool(const std::string& key, bool& value) const = 0;

 protected:
  ~IEinstellungen() = default;
};

}  // namespace vimo::plugin2::iface
