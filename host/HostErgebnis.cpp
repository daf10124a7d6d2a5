/*
 * Stores what a plug-in reports as copies in three public lists. Findings given field by field are
 * assembled into an entry here, while finished entries arrive through the interface and pass
 * ownEntry first, because copying them needs their concrete type.
 */
#include "host/HostErgebnis.hpp"

#include <stdexcept>

namespace kamso::host {

namespace {

// The pointer form of dynamic_cast yields null for a foreign type, which allows an exception with
// its own text. The result refers to the caller's object, so it has to be copied while that lives.
const HostErgebnisEintrag& ownEntry(const vimo::plugin2::iface::IHostErgebnisEintrag& entry) {
  const auto* own = dynamic_cast<const HostErgebnisEintrag*>(&entry);
  if (own == nullptr) {
    throw std::invalid_argument("the entry was not made by this host");
  }
  return *own;
}

}  // namespace

void HostErgebnis::addCheckMessage(const std::string& ticket, int number, const std::string& text) {
  checkMessages.push_back({ticket, number, text, true});
}

void HostErgebnis::addCheckMessageNumber(const std::string& ticket, int number) {
  // The false flag keeps this apart from a message reported with an empty text.
  checkMessages.push_back({ticket, number, "", false});
}

void HostErgebnis::addFinding(const std::string& ticket, const std::string& field, const std::string& lastIndex,
                              const std::string& firstIndex, const std::string& formLine,
                              const vimo::plugin2::iface::IndexFelder& indexFields, const std::string& usb,
                              const std::string& privateNumber, const std::string& ruleName, const std::string& key,
                              const std::string& text) {
  HostErgebnisEintrag entry;
  entry.ticket = ticket;
  entry.field = field;
  entry.lastIndex = lastIndex;
  entry.firstIndex = firstIndex;
  entry.formLine = formLine;
  entry.indexFields = indexFields;
  entry.usb = usb;
  entry.privateNumber = privateNumber;
  entry.ruleName = ruleName;
  entry.key = key;
  entry.text = text;
  errors.push_back(std::move(entry));
}

void HostErgebnis::addError(const vimo::plugin2::iface::IHostErgebnisEintrag& entry) {
  // The type check comes before the insertion, so a rejected entry leaves the list unchanged.
  errors.push_back(ownEntry(entry));
}

void HostErgebnis::addHint(const vimo::plugin2::iface::IHostErgebnisEintrag& entry) {
  hints.push_back(ownEntry(entry));
}

}  // namespace kamso::host
