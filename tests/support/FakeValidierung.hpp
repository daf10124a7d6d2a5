// A validation view for tests: fields by unique name and path with their
// "MaxIndices", containers with their index fields, sheet limits, USB index
// field names and format definitions; everything else answering as for an
// empty model.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/InternedName.hpp"
#include "rules-runtime/core/LegalSequenceNode.hpp"
#include "rules-runtime/meta/FieldRecordLookup.hpp"

namespace kelbonrules_54_0::testing {

// A field that knows its name, "PfadName" and "UniqueName".
class FakeMetaFeld : public IMetaFeld {
 public:
  // With "a/b" both keys answer "a/b", while getName gives only the last segment, "b".
  explicit FakeMetaFeld(std::string name) : FakeMetaFeld(name, name) {}
  // The name is what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps
  // to 0, so the whole path becomes the name.
  FakeMetaFeld(const std::string& path, const std::string& uniqueName)
      : name_(path.substr(path.rfind('/') + 1)), path_(path), uniqueName_(uniqueName) {}

  const std::set<std::string>& getKeys() const override { return keys_; }
  const std::string& getName() const override { return name_; }
  // Any other key yields an empty any instead of an exception, so callers must be ready for a
  // value without content.
  const boost::any& getWert(const std::string& key) const override {
    if (key == "PfadName") return path_;
    if (key == "UniqueName") return uniqueName_;
    return empty_;
  }
  const std::string& getSbKzKennzahl(const std::vector<long>&, const std::string&) const override { return none_; }
  boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
  const std::string& getSbKzSachbereich(const std::vector<long>&, const std::string&) const override { return none_; }
  std::string convert(const std::string& value, const DarstellungsInformation*, bool,
                      const IDefdatenSteuernummer*) const override {
    return value;
  }

 private:
  std::string name_;
  // Kept as boost::any because getWert returns a reference to one; wrapping the text on each call
  // would return a reference to a temporary.
  boost::any path_;
  boost::any uniqueName_;
  std::set<std::string> keys_;
  boost::any empty_;
  std::string none_;
};

// Fields are stored under their unique name, and pathToUniqueName_ leads from a path to it, so
// several lookups accept either form while others take the unique name alone. Build the view in
// order: fields first, then the containers that name them as index fields, and keepRecords last.
// The view owns its FakeMetaFeld objects and hands out plain pointers, which are valid only as
// long as the view keeps the field.
class FakeValidierung : public IMetaDataValidierung {
 public:
  // A field whose unique name and path are both name.
  void addField(const std::string& name, std::vector<long> maxIndices) { addField(name, name, std::move(maxIndices)); }
  // A field with a path ('/'-separated) and a unique name of its own.
  void addField(const std::string& path, const std::string& uniqueName, std::vector<long> maxIndices) {
    auto field = std::make_unique<FakeMetaFeld>(path, uniqueName);
    pathToUniqueName_[path] = uniqueName;
    // Moving the unique_ptr leaves the FakeMetaFeld at its address. Adding the same unique name
    // again destroys the earlier object, and with it the target of pointers already held in a
    // container's indexFields.
    fields_[uniqueName] = Field{std::move(field), std::move(maxIndices), path};
  }
  // A container whose index fields are the fields with these unique names
  // (added before, in this order).
  void addContainer(const std::string& path, std::vector<long> maxIndices,
                    const std::vector<std::string>& indexFieldNames = {}) {
    Container& container = containers_[path];
    container.maxIndices = std::move(maxIndices);
    // Adding a path again replaces its list instead of extending it; names already put into
    // indexFieldNames_ stay there.
    container.indexFields.clear();
    for (const std::string& name : indexFieldNames) {
      // Throws for a name that is not yet a unique name in the view; a path that differs from the
      // unique name is not accepted here.
      container.indexFields.push_back(require(name).field.get());
      indexFieldNames_.insert(name);
    }
  }
  void setMaxUsb(const std::string& name, int maxUsb) { maxUsb_[name] = maxUsb; }
  void setUsbIndexFieldNames(std::vector<std::string> names) { usbIndexFieldNames_ = std::move(names); }
  // Borrowed: the format must outlive the view.
  void setFormat(const std::string& uniqueName, const IFormatDefinition* format) { formats_[uniqueName] = format; }
  void setExplicitlyMandatory(const std::string& uniqueName) { explicitlyMandatory_.insert(uniqueName); }
  void setDezimalTrenner(char separator) { dezimalTrenner_ = separator; }

  // From now on the view keeps a record of each of its field paths, unique
  // names and container paths, built from its answers as they stand, and an
  // index of them by interned text, as the model's view does; without this
  // call it keeps none. Call after the last change of the view.
  void keepRecords() {
    // A set, so a text that serves as both path and unique name, as after addField("A", ...), gets
    // a single record.
    std::set<std::string> texts;
    for (const auto& [uniqueName, field] : fields_) texts.insert({uniqueName, field.path});
    for (const auto& entry : containers_) texts.insert(entry.first);
    for (const std::string& text : texts) {
      FieldRecord& record = records_.insert_or_assign(text, makeFieldRecord(*this, text)).first->second;
      record.kept = true;
      record.interned = internName(text);
      index_.add(record);
    }
    // A second pass, because the record named by storeName may sort after the one that refers to
    // it. The pointers hold because std::map does not move its entries when others are inserted.
    for (auto& [text, record] : records_) {
      const auto stored = records_.find(record.storeName);
      if (stored != records_.end()) record.stored = &stored->second;
    }
  }

  // Counts calls of getMetaFeld, including those that throw, so a test can see how often a field
  // was looked up by name; a test may reset it.
  mutable int metaFeldLookups = 0;

  void setLegalCharRanges(const std::uint32_t*, const std::uint32_t*) override {}
  void setLegalSequences(LegalSequenceNode) override {}
  std::pair<const std::uint32_t*, const std::uint32_t*> getLegalCharRanges() const override { return {}; }
  const LegalSequenceNode& getLegalSequences() const override { return sequences_; }
  const std::vector<std::string>* getUsbIndexFieldNames() const override { return &usbIndexFieldNames_; }
  // The pointer is never null, but the time behind it is default-constructed, which Boost makes
  // not_a_date_time; it is unrelated to the year 2000 below.
  const boost::posix_time::ptime* getPeriodStart() const override { return &periodStart_; }
  const std::string& getAnwendung() const override { return none_; }
  const std::string& getDatenart() const override { return none_; }
  bool isVZbasiert() const override { return false; }
  const std::string& getVZ() const override { return none_; }
  const std::string& getAppVersion() const override { return none_; }
  const std::string& getVersion() const override { return none_; }
  char getDezimalTrenner() const override { return dezimalTrenner_; }
  int getPeriodYear() const override { return 2000; }
  std::string getPfadName(const std::string& name) const override {
    // Takes a unique name or a container path. After addField("/A/B", "B", ...) the name "B" gives
    // "/A/B", while "/A/B" itself throws unless a container has that path.
    if (fields_.contains(name)) return fields_.at(name).path;
    if (containers_.contains(name)) return name;
    throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
  }
  std::string getUniqueName(const std::string& name) const override {
    // Accepts a field's path as well as its unique name, and fields take precedence over a
    // container of the same text.
    if (isFeld(name)) return uniqueNameOf(name);
    if (containers_.contains(name)) return name;
    throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
  }
  bool isFeld(const std::string& name) const override {
    return fields_.contains(name) || pathToUniqueName_.contains(name);
  }
  bool isContainer(const std::string& path) const override { return containers_.contains(path); }
  const std::vector<long>& getMaxIndices(const IMetaFeld* field) const override {
    // Compares addresses, so a field object of another view throws even when its names are equal.
    for (const auto& entry : fields_) {
      if (entry.second.field.get() == field) return entry.second.maxIndices;
    }
    throw std::invalid_argument("unknown field");
  }
  const std::vector<long>& getMaxIndicesByUniqueName(const std::string& name) const override {
    return require(name).maxIndices;
  }
  const std::vector<long>& getContainerMaxIndices(const std::string& path) const override {
    return requireContainer(path).maxIndices;
  }
  int getValidierungNumber(const std::string& name) const override {
    // Called only for its exception: an unknown unique name throws, a known one gets 0.
    require(name);
    return 0;
  }
  bool isUniqueName(const std::string& name) const override { return fields_.contains(name); }
  bool isNotQ77DV() const override { return true; }
  const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const override {
    return &requireContainer(path).indexFields;
  }
  bool isIndexField(const std::string& name) const override { return indexFieldNames_.contains(name); }
  bool hasIndexFields() const override { return !indexFieldNames_.empty(); }
  bool isExplicitlyMandatory(const std::string& name) const override {
    // The name may be a path, but the set is searched by unique name, so setExplicitlyMandatory
    // has to be given the unique name.
    return explicitlyMandatory_.contains(uniqueNameOf(name));
  }
  const IMetaFeld* getMetaFeld(const std::string& name) const override {
    ++metaFeldLookups;
    return require(uniqueNameOf(name)).field.get();
  }
  std::set<std::string> getContainerEntries(const std::string&) const override { return {}; }
  std::set<std::string> getSubContainerPaths(const std::string&) const override { return {}; }
  std::set<std::string> getFieldUniqueNames(const std::string&) const override { return {}; }
  int getMaxUSBByName(const std::string& name) const override {
    // Looks up the text exactly as setMaxUsb received it, without translating a path; -2 is the
    // answer for a name never set.
    const auto found = maxUsb_.find(name);
    return found == maxUsb_.end() ? -2 : found->second;
  }
  const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
    // No translation from path to unique name here either: a format set under "B" is not found
    // through "/A/B".
    const auto found = formats_.find(name);
    return found == formats_.end() ? nullptr : found->second;
  }
  int getMaxZeile(const std::string&) const override { return 0; }
  std::string getMandatoryText(const std::string&) const override { return none_; }
  bool isLegalCharCheckDeactivated() const override { return false; }
  const FieldRecord* findFieldRecord(std::string_view text) const override {
    const auto found = records_.find(text);
    return found == records_.end() ? nullptr : &found->second;
  }
  // Null as long as no record is kept, which is also the case after keepRecords on a view without
  // fields and containers.
  const FieldRecordIndex* fieldRecordIndex() const override { return records_.empty() ? nullptr : &index_; }

 private:
  struct Field {
    std::unique_ptr<FakeMetaFeld> field;
    std::vector<long> maxIndices;
    std::string path;
  };
  struct Container {
    std::vector<long> maxIndices;
    std::vector<const IMetaFeld*> indexFields;
  };

  std::string uniqueNameOf(const std::string& name) const {
    // A path wins over an equal unique name. Unknown text comes back unchanged, so the error
    // arises only where the caller goes on to require the field.
    const auto found = pathToUniqueName_.find(name);
    return found == pathToUniqueName_.end() ? name : found->second;
  }
  const Field& require(const std::string& name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) throw std::invalid_argument("The set of fields does not contain <" + name + ">.");
    return found->second;
  }
  const Container& requireContainer(const std::string& path) const {
    const auto found = containers_.find(path);
    if (found == containers_.end())
      throw std::invalid_argument("Container <" + path + "> in Regelmenge nicht definiert");
    return found->second;
  }

  std::map<std::string, Field> fields_;
  std::map<std::string, std::string> pathToUniqueName_;
  std::map<std::string, Container> containers_;
  std::set<std::string> indexFieldNames_;
  std::map<std::string, int> maxUsb_;
  std::vector<std::string> usbIndexFieldNames_;
  std::map<std::string, const IFormatDefinition*> formats_;
  std::set<std::string> explicitlyMandatory_;
  char dezimalTrenner_ = ',';
  LegalSequenceNode sequences_;
  boost::posix_time::ptime periodStart_;
  std::string none_;
  // The transparent std::less<> lets findFieldRecord search with a string_view without building a
  // std::string.
  std::map<std::string, FieldRecord, std::less<>> records_;
  FieldRecordIndex index_;
};

}  // namespace kelbonrules_54_0::testing
