// The named text variables of a print-template element: the configuration
// variables of a component and the export variables of a fixation.
#pragma once

#include <map>
#include <string>

#include "host/print/BaseObject.hpp"

namespace vimo::print2 {

// Entries by name, in name order; setting a name again replaces its value.
class EntryMap : public BaseObject {
 public:
  using Entries = std::map<std::string, std::string>;

  bool hasEntry(const std::string& name) const { return entries_.count(name) != 0; }
  const Entries& getEntries() const { return entries_; }

 protected:
  Entries entries_;
};

// The typed face of an EntryMap; all its values are texts.
class SimplyTypedMap : public EntryMap {
 public:
  SimplyTypedMap() = default;
  explicit SimplyTypedMap(Entries entries) { entries_ = std::move(entries); }

  // True and `value` set when the name is present; false and `value`
  // untouched otherwise.
  bool getStringVariable(const std::string& name, std::string& value) const;
  void setStringVariable(const std::string& name, const std::string& value) { entries_[name] = value; }
};

}  // namespace vimo::print2
