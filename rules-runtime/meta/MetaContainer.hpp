// The meta description of one container (group of fields) of a form.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/MetaEntity.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/meta/MetaDatenartVZAppDaten.hpp"

namespace kelbonrules_54_0 {

class IMetaFeld;

// A container answers the container keys. The model of its data kind builds
// it from a generated record, links its fields and sub-containers (which it
// does not own) and finishes its lists; afterwards it is only read, from any
// thread. It must not move once built: "IndexFields" points into it.
class MetaContainer : public IMetaContainer, public MetaContainerKeys {
 public:
  // Sets "Name" (the path after its last '/'), "PfadName", "MaxIndex" (long;
  // only when the record's is not 0), "MaxUSB" (long; only when not -1),
  // "USBIndexFeld" (a null field), "IndexFields" and "Annotation" (only
  // when annotations is not empty). The index field list is split at ','
  // as it stands: empty names stay, nothing is trimmed.
  MetaContainer(const MetaContainerDaten& daten, const std::map<std::string, std::string>& annotations);
  ~MetaContainer() override = default;

  MetaContainer(const MetaContainer&) = delete;
  MetaContainer& operator=(const MetaContainer&) = delete;

  const std::set<std::string>& getKeys() const override { return entity_.getKeys(); }
  const std::string& getName() const override;
  // The entity's value; an unaccepted key throws SchluesselNichtDefiniertException.
  const boost::any& getWert(const std::string& key) const override { return entity_.getWert(key); }
  // "Annotation" gives one annotation (MetaEntity::getAnnotation); any other
  // key a copy of getWert.
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;

  // Appends the field; also to the index fields when its "Name" or its
  // "PfadName" is one of the record's index field names.
  void addField(const IMetaFeld& field);
  void addSubContainer(const IMetaContainer& container);
  // "MaxIndices": the parent's (none for a top-level container) followed by
  // maxIndex.
  void setMaxIndices(const MetaContainer* parent, long maxIndex);
  void setUsbIndexFieldPath(std::string path) { usbIndexFieldPath_ = std::move(path); }
  const std::string& getUsbIndexFieldPath() const { return usbIndexFieldPath_; }
  // The entity's setWert; an unaccepted key throws as getWert.
  void setWert(const std::string& key, boost::any value) { entity_.setWert(key, std::move(value)); }
  // "ContainerListe" and "FelderListe" become copies of what was added.
  void finishLists();

 private:
  MetaEntity entity_;
  std::vector<const IMetaContainer*> subContainers_;
  std::vector<const IMetaFeld*> fields_;
  std::vector<const IMetaFeld*> indexFields_;
  std::vector<std::string> indexFieldNames_;
  std::string usbIndexFieldPath_;
};

}  // namespace kelbonrules_54_0
