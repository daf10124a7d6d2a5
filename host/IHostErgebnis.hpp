// The host's result sink of a processing request, and its result entries: the
// findings of the checks, with the eleven fields of a finding.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vimo::plugin2::iface {

// The index fields that identify the repetitions of the groups around a field:
// (name, value) pairs.
using IndexFelder = std::vector<std::pair<std::string, std::string>>;

// One finding. Created by IHostErgebnis::newEntry; the plug-in deletes it.
// The setters take the fields in the order of a finding.
class IHostErgebnisEintrag {
 public:
  virtual ~IHostErgebnisEintrag() = default;

  // The message number or error key.
  virtual std::string getKey() const = 0;

  virtual void setTicket(const std::string& ticket) = 0;
  // The designation of the field.
  virtual void setField(const std::string& field) = 0;
  virtual void setLastIndex(const std::string& index) = 0;
  virtual void setFirstIndex(const std::string& index) = 0;
  // The line of the printed form ("Vordruckzeile").
  virtual void setFormLine(const std::string& line) = 0;
  virtual void setIndexFields(const IndexFelder& fields) = 0;
  virtual void setUsb(const std::string& usb) = 0;
  virtual void setPrivateNumber(const std::string& number) = 0;
  // The rule or check that fired.
  virtual void setRuleName(const std::string& name) = 0;
  virtual void setKey(const std::string& key) = 0;
  virtual void setText(const std::string& text) = 0;
};

// Owned by the host; the plug-in borrows it for one call and uses it on that
// call's thread. Entries passed in are copied: they stay the caller's.
class IHostErgebnis {
 public:
  // A new, empty entry owned by the caller.
  virtual IHostErgebnisEintrag* newEntry() = 0;
  // A check message of the block with the ticket: its number and text, or
  // its number alone.
  virtual void addCheckMessage(const std::string& ticket, int number, const std::string& text) = 0;
  virtual void addCheckMessageNumber(const std::string& ticket, int number) = 0;
  // A complete finding without an entry object.
  virtual void addFinding(const std::string& ticket, const std::string& field, const std::string& lastIndex,
                          const std::string& firstIndex, const std::string& formLine, const IndexFelder& indexFields,
                          const std::string& usb, const std::string& privateNumber, const std::string& ruleName,
                          const std::string& key, const std::string& text) = 0;
  virtual void addError(const IHostErgebnisEintrag& entry) = 0;
  virtual void addHint(const IHostErgebnisEintrag& entry) = 0;

 protected:
  ~IHostErgebnis() = default;
};

}  // namespace vimo::plugin2::iface
