// The sink of the findings of a validation run.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

class IIdentifier;

// Receives errors ("Fehler"), hints ("Hinweis") and infos as (name, key,
// occurrence, message): the name is the rule path for rule findings and
// "formalePruefung" for findings of the formal check; the key is the rule's
// message number or the formal error key. The occurrence is owned by the
// caller and valid only during the call: the sink copies what it keeps.
// Failures are reported only by exceptions. Borrowed for one run.
class IErgebnis {
 public:
  virtual ~IErgebnis() = default;

  virtual void addInfo(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                       const std::string& message) = 0;
  virtual void addHinweis(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                          const std::string& message) = 0;
  virtual void addFehler(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                         const std::string& message) = 0;
  // The number of errors added through this sink so far.
  virtual int getAnzahlFehler() const = 0;
};

}  // namespace kelbonrules_54_0
