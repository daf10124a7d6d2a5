/*
 * Turns each reported finding into a list entry: the three public adders differ only in the
 * severity they pass to one private function, which copies the occurrence and appends. Both counts
 * come from the list's size, so one info plus one error gives 2.
 */
#include "rules-runtime/core/ErgebnisFacade.hpp"

#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/Severity.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"

namespace kelbonrules_54_0 {

namespace {

// The copy lets an entry outlive the caller's occurrence, which is valid only during the call;
// null is caught here before any dereference.
RtInternalIdentifier internalCopy(const IIdentifier* occurrence) {
  if (occurrence == nullptr) return RtInternalIdentifier(std::string(), std::vector<int>(), INDEX_NONE);
  return RtInternalIdentifier(std::string(occurrence->getName()), std::vector<int>(occurrence->getIndices()),
                              occurrence->getUsb());
}

}  // namespace

void ErgebnisFacade::addInfo(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                             const std::string& message) {
  add(SEVERITY_INFO, name, key, occurrence, message);
}

void ErgebnisFacade::addHinweis(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                                const std::string& message) {
  add(SEVERITY_HINWEIS, name, key, occurrence, message);
}

void ErgebnisFacade::addFehler(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                               const std::string& message) {
  add(SEVERITY_FEHLER, name, key, occurrence, message);
}

// Goes through the virtual getAnzahlEintraege, so an override there changes this count too.
int ErgebnisFacade::getAnzahlFehler() const { return getAnzahlEintraege(std::string()); }

int ErgebnisFacade::getAnzahlEintraege(const std::string&) const { return static_cast<int>(entries_.size()); }

void ErgebnisFacade::add(int severity, const std::string& name, const std::string& key, const IIdentifier* occurrence,
                         const std::string& message) {
  // Entry is filled by position, key before name, the reverse of the parameters; both are strings,
  // so a swap would still compile.
  entries_.push_back(Entry{key, severity, name, message, internalCopy(occurrence)});
}

}  // namespace kelbonrules_54_0
