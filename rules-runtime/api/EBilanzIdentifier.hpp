// The two forms of the identifier of an occurrence of a rule set that runs
// with substituted field names, and the run's map between them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules-runtime/core/IIdentifier.hpp"

namespace kelbonrules_54_0 {

// Thread-compatible value. An occurrence in the form the caller's data and
// result use: the name with '.' and ':' (toExternalName), the indices and the
// Usb number. Nothing throws but std::bad_alloc.
class EBilanzExternalIdentifier : public IIdentifier {
 public:
  // From any identifier, its name turned into the external form.
  explicit EBilanzExternalIdentifier(const IIdentifier& identifier);

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  int getUsb() const override { return usb_; }
  IIdentifier* clone() const override;

  // By name byte-wise, then indices element by element (a prefix first),
  // then Usb.
  bool operator<(const EBilanzExternalIdentifier& other) const;
  // Same name, indices and Usb.
  bool operator==(const IIdentifier& other) const;

 private:
  std::string name_;
  std::vector<int> indices_;
  int usb_;
};

// Thread-compatible value. An occurrence in the form the rules use: the name
// with the substitutes (toRuntimeName), carrying its external form.
class EBilanzIdentifier : public IIdentifier {
 public:
  explicit EBilanzIdentifier(const IIdentifier& identifier);

  const std::string& getName() const override { return runtimeName_; }
  const std::vector<int>& getIndices() const override { return external_.getIndices(); }
  int getUsb() const override { return external_.getUsb(); }
  IIdentifier* clone() const override;
  const EBilanzExternalIdentifier& getExternal() const { return external_; }

  // As EBilanzExternalIdentifier, with the runtime name as the name.
  bool operator<(const EBilanzIdentifier& other) const;
  bool operator==(const IIdentifier& other) const;

 private:
  std::string runtimeName_;
  EBilanzExternalIdentifier external_;
};

// The translations of one validation run, shared by its data and result
// adapters; it only grows and dies with the run. Not locked: a run is one
// thread's.
using EBilanzIdentifierMap = std::map<EBilanzExternalIdentifier, EBilanzIdentifier>;

// The runtime form of identifier: itself when it is one, else the map's
// entry for its external form, added on first use. The reference stays
// valid while the map lives.
const EBilanzIdentifier& runtimeIdentifierOf(EBilanzIdentifierMap& map, const IIdentifier& identifier);
// The external form inside runtimeIdentifierOf's answer.
const EBilanzExternalIdentifier& externalIdentifierOf(EBilanzIdentifierMap& map, const IIdentifier& identifier);
// The same for identifiers the interfaces pass by pointer; null stays null.
const IIdentifier* runtimeIdentifierOf(EBilanzIdentifierMap& map, const IIdentifier* identifier);
const IIdentifier* externalIdentifierOf(EBilanzIdentifierMap& map, const IIdentifier* identifier);

}  // namespace kelbonrules_54_0
