// A validation view that answers every query of another view but keeps no
// field records, so that whatever runs over it takes the paths that find
// everything by text: the way to hold the record paths to the text paths.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/IMetaDataValidierung.hpp"

namespace kelbonrules_54_0::testing {

// Borrows the view, which must outlive it; read-only, as the view is.
class RecordlessView : public IMetaDataValidierung {
 public:
  // Keeps a reference and reads nothing yet. No answer is cached, so a later change of the wrapped
  // view shows in the next query.
  explicit RecordlessView(const IMetaDataValidierung& view) : view_(view) {}

  // The view is read only: setting it up is the wrapped view's business.
  void setLegalCharRanges(const std::uint32_t*, const std::uint32_t*) override {}
  // The node is taken by value and dropped; getLegalSequences goes on answering with the wrapped
  // view's node.
  void setLegalSequences(LegalSequenceNode) override {}
  // Queries are forwarded one by one. One that has a default in the interface and is not forwarded
  // here would quietly answer with that default, as the record queries do on purpose, so a new
  // query of that kind needs its own line.
  std::pair<const std::uint32_t*, const std::uint32_t*> getLegalCharRanges() const override {
    return view_.getLegalCharRanges();
  }
  // Hands on the wrapped view's reference without a copy, so what the caller holds does not depend
  // on the life of this object.
  const LegalSequenceNode& getLegalSequences() const override { return view_.getLegalSequences(); }
  // The pointer is passed on as it comes, null included; the caller has to treat it just as it
  // would with the wrapped view.
  const std::vector<std::string>* getUsbIndexFieldNames() const override { return view_.getUsbIndexFieldNames(); }
  const boost::posix_time::ptime* getPeriodStart() const override { return view_.getPeriodStart(); }
  const std::string& getAnwendung() const override { return view_.getAnwendung(); }
  const std::string& getDatenart() const override { return view_.getDatenart(); }
  bool isVZbasiert() const override { return view_.isVZbasiert(); }
  const std::string& getVZ() const override { return view_.getVZ(); }
  const std::string& getAppVersion() const override { return view_.getAppVersion(); }
  const std::string& getVersion() const override { return view_.getVersion(); }
  char getDezimalTrenner() const override { return view_.getDezimalTrenner(); }
  int getPeriodYear() const override { return view_.getPeriodYear(); }
  std::string getPfadName(const std::string& name) const override { return view_.getPfadName(name); }
  std::string getUniqueName(const std::string& name) const override { return view_.getUniqueName(name); }
  bool isFeld(const std::string& name) const override { return view_.isFeld(name); }
  bool isContainer(const std::string& text) const override { return view_.isContainer(text); }
  // The field pointer goes through unchanged. Fields that getMetaFeld and getIndexFields return
  // are the wrapped view's own pointers, so they can be handed back here and still mean the same
  // field to that view.
  const std::vector<long>& getMaxIndices(const IMetaFeld* field) const override { return view_.getMaxIndices(field); }
  const std::vector<long>& getMaxIndicesByUniqueName(const std::string& name) const override {
    return view_.getMaxIndicesByUniqueName(name);
  }
  const std::vector<long>& getContainerMaxIndices(const std::string& path) const override {
    return view_.getContainerMaxIndices(path);
  }
  int getValidierungNumber(const std::string& name) const override { return view_.getValidierungNumber(name); }
  bool isUniqueName(const std::string& text) const override { return view_.isUniqueName(text); }
  bool isNotQ77DV() const override { return view_.isNotQ77DV(); }
  // Null and an empty list stay distinct, since the pointer itself is forwarded and not a copy of
  // the list.
  const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const override {
    return view_.getIndexFields(path);
  }
  bool isIndexField(const std::string& name) const override { return view_.isIndexField(name); }
  bool hasIndexFields() const override { return view_.hasIndexFields(); }
  bool isExplicitlyMandatory(const std::string& name) const override { return view_.isExplicitlyMandatory(name); }
  // No wrapper is put around the field, so comparing field pointers gives the same result through
  // this view as through the wrapped one.
  const IMetaFeld* getMetaFeld(const std::string& name) const override { return view_.getMetaFeld(name); }
  std::set<std::string> getContainerEntries(const std::string& path) const override {
    return view_.getContainerEntries(path);
  }
  std::set<std::string> getSubContainerPaths(const std::string& path) const override {
    return view_.getSubContainerPaths(path);
  }
  std::set<std::string> getFieldUniqueNames(const std::string& path) const override {
    return view_.getFieldUniqueNames(path);
  }
  int getMaxUSBByName(const std::string& name) const override { return view_.getMaxUSBByName(name); }
  const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
    return view_.getFormatDefinition(name);
  }
  int getMaxZeile(const std::string& name) const override { return view_.getMaxZeile(name); }
  std::string getMandatoryText(const std::string& name) const override { return view_.getMandatoryText(name); }
  bool isLegalCharCheckDeactivated() const override { return view_.isLegalCharCheckDeactivated(); }
  // findFieldRecord and fieldRecordIndex keep their defaults: no records.

 private:
  // As a reference member it can't be rebound, which rules out assignment; a copy of this object
  // would answer from the same wrapped view.
  const IMetaDataValidierung& view_;
};

}  // namespace kelbonrules_54_0::testing
