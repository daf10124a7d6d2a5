// The presentation settings a caller hands to the rules runtime.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace kelbonrules_54_0 {

// Presentation settings ("Darstellungsinformation"): value texts under a key
// and a qualifier, such as ("DezimalTrenner", "") -> ",". The empty qualifier
// is the usual one. Entries are ordered by key, then qualifier, byte-wise.
// A plain value: copies are independent of the source.
class DarstellungsInformation {
 public:
  DarstellungsInformation() = default;

  // Stores the value under (key, qualifier), replacing an earlier value.
  // An empty key throws std::runtime_error naming key and value; the
  // settings stay unchanged then.
  void setWert(const std::string& key, const std::string& qualifier, const std::string& value);
  void setWert(const std::string& key, const std::string& value);

  // The stored value, or a process-wide text "null" when there is none, so
  // a value that is the text "null" reads like an absent one. Never fails.
  const std::string& getWert(const std::string& key, const std::string& qualifier) const;
  const std::string& getWert(const std::string& key) const;

  // Whether an entry exists, telling a value "null" from an absent one.
  bool hasWert(const std::string& key, const std::string& qualifier = std::string()) const;
  // The number of entries.
  std::size_t size() const { return werte_.size(); }
  bool empty() const { return werte_.empty(); }

 private:
  std::map<std::pair<std::string, std::string>, std::string> werte_;
};

}  // namespace kelbonrules_54_0
