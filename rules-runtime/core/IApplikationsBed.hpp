// A named application condition of the rules, supplied by the caller.
#pragma once

#include <map>
#include <set>
#include <string>

namespace kelbonrules_54_0 {

class IDaten;
class IIdentifier;
class ILogger;

// An application condition ("Applikationsbedingung") decides whether a rule
// that names it is evaluated for an occurrence. The caller owns the
// conditions and the registry that maps their names to them; the runtime
// borrows both for one run.
class IApplikationsBed {
 public:
  // Whether the condition holds for the occurrence of the block's data.
  // touched is handed in empty; rejected holds the occurrences whose values
  // the formal check rejected. Failures only by exceptions; the runtime turns
  // a throw into a ValidatorException.
  virtual bool evaluate(IDaten* data, const IIdentifier* occurrence, std::set<const IIdentifier*>& touched,
                        const std::set<const IIdentifier*>& rejected, ILogger* logger) = 0;
  // Second in the table of operations, as callers of the interface expect.
  virtual ~IApplikationsBed() = default;
};

// The registry of application conditions by name; the caller owns the
// conditions.
using ApplikationsBedRegistry = std::map<std::string, IApplikationsBed*>;

}  // namespace kelbonrules_54_0
