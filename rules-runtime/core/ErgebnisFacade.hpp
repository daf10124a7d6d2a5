// The runtime's own IErgebnis, which keeps every finding in a list, for
// checks that run without a caller's result sink.
#pragma once

#include <string>
#include <vector>

#include "rules-runtime/core/IErgebnis.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {

// Collects findings in the order of arrival. Unlike a caller's sink it
// counts every entry as an error: errors, hints and infos alike. Nothing
// throws except std::bad_alloc.
class ErgebnisFacade : public IErgebnis {
 public:
  struct Entry {
    std::string key;   // message number or formal error key
    int severity;      // SEVERITY_FEHLER, SEVERITY_HINWEIS or SEVERITY_INFO
    std::string name;  // rule path or "formalePruefung"
    std::string text;
    // Name, indices and Usb of the reported occurrence; an empty name, no
    // index and INDEX_NONE for a null occurrence.
    RtInternalIdentifier identifier;
  };

  ErgebnisFacade() = default;
  ~ErgebnisFacade() override = default;

  void addInfo(const std::string& name, const std::string& key, const IIdentifier* occurrence,
               const std::string& message) override;
  void addHinweis(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                  const std::string& message) override;
  void addFehler(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                 const std::string& message) override;
  // The number of all entries, as getAnzahlEintraege("").
  int getAnzahlFehler() const override;
  // The number of all entries; the text does not select any.
  virtual int getAnzahlEintraege(const std::string& art) const;

  // A copy of the entries in the order of arrival.
  std::vector<Entry> getEntries() const { return entries_; }

 private:
  void add(int severity, const std::string& name, const std::string& key, const IIdentifier* occurrence,
           const std::string& message);

  std::vector<Entry> entries_;
};

}  // namespace kelbonrules_54_0
