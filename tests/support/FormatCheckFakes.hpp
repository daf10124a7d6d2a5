// Stand-ins for the run's objects that a formal check of one value touches:
// a field occurrence, block data that names it, a result sink that records
// findings, and a bench that builds check contexts over them.
#pragma once

#include <cstdint>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/core/DarstellungsInformation.hpp"
#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IErgebnis.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"

namespace kelbonrules_54_0::testing {

// An occurrence of a field by its name alone.
class TestIdentifier : public IIdentifier {
 public:
  explicit TestIdentifier(std::string name) : name_(std::move(name)) {}

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  int getUsb() const override { return -2; }
  TestIdentifier* clone() const override { return new TestIdentifier(*this); }

 private:
  std::string name_;
  std::vector<int> indices_{1, 1};
};

// Block data that holds no values; an occurrence's identifier text is its
// name, so a finished message reads "Feld '$Kz83$': ...".
class NamingDaten : public IDaten {
 public:
  std::string getWert(const IIdentifier*) const override { return ""; }
  std::string getIdentifierText(const IIdentifier* identifier) const override {
    return identifier == nullptr ? "" : identifier->getName();
  }
  IDatenIterator* createIterator() const override { return nullptr; }
};

// One finding as the sink received it.
struct Finding {
  std::string kind;  // "Fehler", "Hinweis" or "Info"
  std::string name;
  std::string key;
  const IIdentifier* occurrence;
  std::string text;
};

inline void PrintTo(const Finding& finding, std::ostream* out) {
  *out << finding.kind << "(" << finding.name << ", " << finding.key << ", \"" << finding.text << "\")";
}

// Records every finding in order.
class RecordingErgebnis : public IErgebnis {
 public:
  void addInfo(const std::string& name, const std::string& key, const IIdentifier* occurrence,
               const std::string& message) override {
    findings.push_back({"Info", name, key, occurrence, message});
  }
  void addHinweis(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                  const std::string& message) override {
    findings.push_back({"Hinweis", name, key, occurrence, message});
  }
  void addFehler(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                 const std::string& message) override {
    findings.push_back({"Fehler", name, key, occurrence, message});
  }
  int getAnzahlFehler() const override {
    int count = 0;
    for (const auto& finding : findings) count += finding.kind == "Fehler" ? 1 : 0;
    return count;
  }

  std::vector<Finding> findings;
};

// A validation view of a model without fields that answers its internal
// decimal separator and its period year; the formats read nothing else.
class SeparatorView : public IMetaDataValidierung {
 public:
  explicit SeparatorView(char dezimalTrenner = '.', int periodYear = 2026)
      : dezimalTrenner_(dezimalTrenner), periodYear_(periodYear) {}

  char getDezimalTrenner() const override { return dezimalTrenner_; }
  int getPeriodYear() const override { return periodYear_; }

  void setLegalCharRanges(const std::uint32_t*, const std::uint32_t*) override {}
  void setLegalSequences(LegalSequenceNode) override {}
  std::pair<const std::uint32_t*, const std::uint32_t*> getLegalCharRanges() const override { return {}; }
  const LegalSequenceNode& getLegalSequences() const override { return sequences_; }
  const std::vector<std::string>* getUsbIndexFieldNames() const override { return &noNames_; }
  const boost::posix_time::ptime* getPeriodStart() const override { return &periodStart_; }
  const std::string& getAnwendung() const override { return none_; }
  const std::string& getDatenart() const override { return none_; }
  bool isVZbasiert() const override { return true; }
  const std::string& getVZ() const override { return none_; }
  const std::string& getAppVersion() const override { return none_; }
  const std::string& getVersion() const override { return none_; }
  std::string getPfadName(const std::string& name) const override { throw unknown(name); }
  std::string getUniqueName(const std::string& name) const override { throw unknown(name); }
  bool isFeld(const std::string&) const override { return false; }
  bool isContainer(const std::string&) const override { return false; }
  const std::vector<long>& getMaxIndices(const IMetaFeld*) const override { throw unknown("field"); }
  const std::vector<long>& getMaxIndicesByUniqueName(const std::string& name) const override { throw unknown(name); }
  const std::vector<long>& getContainerMaxIndices(const std::string& path) const override { throw unknown(path); }
  int getValidierungNumber(const std::string& name) const override { throw unknown(name); }
  bool isUniqueName(const std::string&) const override { return false; }
  bool isNotQ77DV() const override { return true; }
  const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const override { throw unknown(path); }
  bool isIndexField(const std::string&) const override { return false; }
  bool hasIndexFields() const override { return false; }
  bool isExplicitlyMandatory(const std::string& name) const override { throw unknown(name); }
  const IMetaFeld* getMetaFeld(const std::string& name) const override { throw unknown(name); }
  std::set<std::string> getContainerEntries(const std::string&) const override { return {}; }
  std::set<std::string> getSubContainerPaths(const std::string&) const override { return {}; }
  std::set<std::string> getFieldUniqueNames(const std::string&) const override { return {}; }
  int getMaxUSBByName(const std::string&) const override { return -2; }
  const IFormatDefinition* getFormatDefinition(const std::string&) const override { return nullptr; }
  int getMaxZeile(const std::string&) const override { return 0; }
  std::string getMandatoryText(const std::string& name) const override { throw unknown(name); }
  bool isLegalCharCheckDeactivated() const override { return false; }

 private:
  static std::invalid_argument unknown(const std::string& name) {
    return std::invalid_argument("The set of fields does not contain " + name + ".");
  }

  char dezimalTrenner_;
  int periodYear_;
  LegalSequenceNode sequences_;
  std::vector<std::string> noNames_;
  boost::posix_time::ptime periodStart_;
  std::string none_;
};

// The objects of one check of a field: presentation settings (the internal
// decimal separator '.', the period year 2026), the field occurrence, data
// and sink. context() builds a check context over them; it borrows them, so
// the bench must outlive it.
class CheckBench {
 public:
  explicit CheckBench(const DarstellungsInformation& settings = {}, std::string field = "Kz83")
      : konverter(INTERNER_TRENNER, settings, PERIOD_YEAR), identifier(std::move(field)) {}

  // The settings with "DezimalTrenner" set to separator.
  static DarstellungsInformation withSeparator(const std::string& separator) {
    DarstellungsInformation settings;
    settings.setWert("DezimalTrenner", separator);
    return settings;
  }

  FormatCheckContext context(std::string value, bool suppressed = false,
                             const IDefdatenSteuernummer* defdaten = nullptr) {
    return FormatCheckContext(std::move(value), &identifier, &ergebnis, suppressed, &konverter, defdaten, nullptr,
                              &daten);
  }

  static constexpr char INTERNER_TRENNER = '.';
  static constexpr int PERIOD_YEAR = 2026;

  DarstellungsKonverter konverter;
  SeparatorView view;
  TestIdentifier identifier;
  NamingDaten daten;
  RecordingErgebnis ergebnis;
};

}  // namespace kelbonrules_54_0::testing
