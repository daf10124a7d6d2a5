// The small host's settings: texts and yes/no values by key.
#pragma once

#include <map>
#include <string>

#include "host/IEinstellungen.hpp"

namespace kamso::host {

// The code the lookups answer for a key they do not hold.
inline constexpr int kEinstellungFehlt = 1;

// Thread-compatible: filled by a test before use, then only read, from any
// thread at once.
class HostSettings final : public vimo::plugin2::iface::IEinstellungen {
 public:
  void setString(const std::string& key, const std::string& value) { texts_[key] = value; }
  void setBool(const std::string& key, bool value) { flags_[key] = value; }

  // kEinstellungGefunden with the value, or kEinstellungFehlt leaving
  // `value` untouched.
  int getString(const std::string& key, std::string& value) const override;
  int getBool(const std::string& key, bool& value) const override;

 private:
  std::map<std::string, std::string> texts_;
  std::map<std::string, bool> flags_;
};

}  // namespace kamso::host
