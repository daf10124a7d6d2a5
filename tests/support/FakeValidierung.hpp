// A validation view for tests: fields by unique name with their "MaxIndices",
// everything else answering as for an empty model.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/LegalSequenceNode.hpp"

namespace kelbonrules_54_0::testing {

// A field that knows only its name.
class FakeMetaFeld : public IMetaFeld {
 public:
  explicit FakeMetaFeld(std::string name) : name_(std::move(name)) {}

  const std::set<std::string>& getKeys() const override { return keys_; }
  const std::string& getName() const override { return name_; }
  const boost::any& getWert(const std::string&) const override { return empty_; }
  const std::string& getSbKzKennzahl(const std::vector<long>&, const std::string&) const override { return none_; }
  boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
  const std::string& getSbKzSachbereich(const std::vector<long>&, const std::string&) const override { return none_; }
  std::string convert(const std::string& value, const DarstellungsInformation*, bool,
                      const IDefdatenSteuernummer*) const override {
    return value;
  }

 private:
  std::string name_;
  std::set<std::string> keys_;
  boost::any empty_;
  std::string none_;
};

class FakeValidierung : public IMetaDataValidierung {
 public:
  // A field whose unique name and path are both name.
  void addField(const std::string& name, std::vector<long> maxIndices) {
    fields_[name] = Field{std::make_unique<FakeMetaFeld>(name), std::move(maxIndices)};
  }

  // The assessment period: its year and its start.
  void setPeriod(int year, const boost::posix_time::ptime& start) {
    periodYear_ = year;
    periodStart_ = start;
  }

  mutable int metaFeldLookups = 0;

  void setLegalCharRanges(const std::uint32_t*, const std::uint32_t*) override {}
  void setLegalSequences(LegalSequenceNode) override {}
  std::pair<const std::uint32_t*, const std::uint32_t*> getLegalCharRanges() const override { return {}; }
  const LegalSequenceNode& getLegalSequences() const override { return sequences_; }
  const std::vector<std::string>* getUsbIndexFieldNames() const override { return &noNames_; }
  const boost::posix_time::ptime* getPeriodStart() const override { return &periodStart_; }
  const std::string& getAnwendung() const override { return none_; }
  const std::string& getDatenart() const override { return none_; }
  bool isVZbasiert() const override { return false; }
  const std::string& getVZ() const override { return none_; }
  const std::string& getAppVersion() const override { return none_; }
  const std::string& getVersion() const override { return none_; }
  char getDezimalTrenner() const override { return ','; }
  int getPeriodYear() const override { return periodYear_; }
  std::string getPfadName(const std::string& name) const override { return require(name).field->getName(); }
  std::string getUniqueName(const std::string& name) const override { return require(name).field->getName(); }
  bool isFeld(const std::string& name) const override { return fields_.contains(name); }
  bool isContainer(const std::string&) const override { return false; }
  const std::vector<long>& getMaxIndices(const IMetaFeld* field) const override {
    return require(field->getName()).maxIndices;
  }
  const std::vector<long>& getMaxIndicesByUniqueName(const std::string& name) const override {
    return require(name).maxIndices;
  }
  const std::vector<long>& getContainerMaxIndices(const std::string& path) const override {
    throw std::invalid_argument("no container " + path);
  }
  int getValidierungNumber(const std::string& name) const override {
    require(name);
    return 0;
  }
  bool isUniqueName(const std::string& name) const override { return isFeld(name); }
  bool isNotQ77DV() const override { return true; }
  const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const override {
    throw std::invalid_argument("no container " + path);
  }
  bool isIndexField(const std::string&) const override { return false; }
  bool hasIndexFields() const override { return false; }
  bool isExplicitlyMandatory(const std::string&) const override { return false; }
  const IMetaFeld* getMetaFeld(const std::string& name) const override {
    ++metaFeldLookups;
    return require(name).field.get();
  }
  std::set<std::string> getContainerEntries(const std::string&) const override { return {}; }
  std::set<std::string> getSubContainerPaths(const std::string&) const override { return {}; }
  std::set<std::string> getFieldUniqueNames(const std::string&) const override { return {}; }
  int getMaxUSBByName(const std::string&) const override { return -2; }
  const IFormatDefinition* getFormatDefinition(const std::string&) const override { return nullptr; }
  int getMaxZeile(const std::string&) const override { return 0; }
  std::string getMandatoryText(const std::string&) const override { return none_; }
  bool isLegalCharCheckDeactivated() const override { return false; }

 private:
  struct Field {
    std::unique_ptr<FakeMetaFeld> field;
    std::vector<long> maxIndices;
  };

  const Field& require(const std::string& name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) throw std::invalid_argument("The set of fields does not contain <" + name + ">.");
    return found->second;
  }

  std::map<std::string, Field> fields_;
  LegalSequenceNode sequences_;
  std::vector<std::string> noNames_;
  boost::posix_time::ptime periodStart_;
  int periodYear_ = 2000;
  std::string none_;
};

}  // namespace kelbonrules_54_0::testing
