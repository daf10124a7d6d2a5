// The interface of a generated validator, through which the plug-in frame
// runs a rule set.
#pragma once

#include <map>
#include <string>

#include <boost/any.hpp>

namespace kelbonrules_54_0 {

class IApplikationsBed;
class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
struct Kontrolldaten;

// One validator serves any number of runs, on several threads at once; every
// operation first performs the rule set's once-only initialisation.
class ITQValidator {
 public:
  virtual ~ITQValidator() = default;

  // One validation run of a block's data: the formal check, then the rules
  // the control data select, reporting to the result sink. All arguments are
  // borrowed for the call. A std::exception is logged through error (when
  // enabled) and rethrown, as is any other exception.
  virtual void checkAll(IDaten* data, const std::map<std::string, IApplikationsBed*>& conditions, IErgebnis* result,
                        const Kontrolldaten& kontrolldaten, ILogger* logger) const = 0;
  // The rule set's model; owned by the validator, read-only.
  virtual const IMetaDatenartVZApp* getMeta() const = 0;
  // A property of the rule set ("Datenart", "AppVersion", "Version",
  // "Anwendung", "BranchUrsprung", "Dezimaltrenner", "VZbasiert", "Q77DV",
  // "VZ"); another key throws std::runtime_error "Der Schlüssel wird nicht
  // unterstützt!".
  virtual boost::any getProperty(const std::string& key) const = 0;
};

}  // namespace kelbonrules_54_0
