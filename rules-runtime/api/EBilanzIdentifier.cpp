/*
 * Converts identifiers between the names the caller uses and the names the rules use. The map is
 * keyed by the external form and each entry carries both forms, so one lookup serves both
 * directions. The pointer overloads only add the null case, and externalIdentifierOf goes through
 * runtimeIdentifierOf, the one place here that adds entries.
 */
#include "rules-runtime/api/EBilanzIdentifier.hpp"

#include <tuple>

#include "rules-runtime/api/EBilanzNames.hpp"

namespace kelbonrules_54_0 {

namespace {

// The tuples hold references, also to the temporary from getUsb, so building and comparing them
// must stay in one expression.
bool less(const IIdentifier& a, const IIdentifier& b) {
  return std::forward_as_tuple(a.getName(), a.getIndices(), a.getUsb()) <
         std::forward_as_tuple(b.getName(), b.getIndices(), b.getUsb());
}

bool equal(const IIdentifier& a, const IIdentifier& b) {
  return a.getName() == b.getName() && a.getIndices() == b.getIndices() && a.getUsb() == b.getUsb();
}

}  // namespace

EBilanzExternalIdentifier::EBilanzExternalIdentifier(const IIdentifier& identifier)
    : name_(toExternalName(identifier.getName())), indices_(identifier.getIndices()), usb_(identifier.getUsb()) {}

// The external form is already converted, and converting it again changes
// nothing, so a copy is what building from this one gives.
IIdentifier* EBilanzExternalIdentifier::clone() const { return new EBilanzExternalIdentifier(*this); }

bool EBilanzExternalIdentifier::operator<(const EBilanzExternalIdentifier& other) const { return less(*this, other); }

bool EBilanzExternalIdentifier::operator==(const IIdentifier& other) const { return equal(*this, other); }

// For the name a.b the runtime name becomes a__ptb while external_ keeps a.b; starting from a__ptb
// gives the same pair.
EBilanzIdentifier::EBilanzIdentifier(const IIdentifier& identifier)
    : runtimeName_(toRuntimeName(identifier.getName())), external_(identifier) {}

// As for the external form: building from this one gives an equal copy.
IIdentifier* EBilanzIdentifier::clone() const { return new EBilanzIdentifier(*this); }

bool EBilanzIdentifier::operator<(const EBilanzIdentifier& other) const { return less(*this, other); }

bool EBilanzIdentifier::operator==(const IIdentifier& other) const { return equal(*this, other); }

const EBilanzIdentifier& runtimeIdentifierOf(EBilanzIdentifierMap& map, const IIdentifier& identifier) {
  // A runtime identifier is answered as it is, without a map entry, so this reference lives only
  // as long as the argument.
  if (const auto* runtime = dynamic_cast<const EBilanzIdentifier*>(&identifier)) return *runtime;
  // Both a.b and a__ptb give the key a.b and so reach one entry, which std::map keeps in place
  // when later ones are added.
  EBilanzExternalIdentifier external(identifier);
  auto found = map.find(external);
  if (found == map.end()) found = map.emplace(std::move(external), EBilanzIdentifier(identifier)).first;
  return found->second;
}

const EBilanzExternalIdentifier& externalIdentifierOf(EBilanzIdentifierMap& map, const IIdentifier& identifier) {
  return runtimeIdentifierOf(map, identifier).getExternal();
}

const IIdentifier* runtimeIdentifierOf(EBilanzIdentifierMap& map, const IIdentifier* identifier) {
  return identifier == nullptr ? nullptr : &runtimeIdentifierOf(map, *identifier);
}

const IIdentifier* externalIdentifierOf(EBilanzIdentifierMap& map, const IIdentifier* identifier) {
  return identifier == nullptr ? nullptr : &externalIdentifierOf(map, *identifier);
}

}  // namespace kelbonrules_54_0
