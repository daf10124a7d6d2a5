/*
 * Holds one container's describing values in a key-value entity and collects its links while the
 * model is being built. After construction, fields and sub-containers are added, the index limits
 * are set from the parent's, and finishLists publishes the collected links. Until that last step
 * the two lists are missing from the entity, whereas "IndexFields" follows each addField at once.
 */
#include "rules-runtime/meta/MetaContainer.hpp"

#include <algorithm>
#include <utility>

#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/meta/detail/KeyText.hpp"
#include "rules-runtime/meta/detail/PathText.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

MetaContainer::MetaContainer(const MetaContainerDaten& daten, const std::map<std::string, std::string>& annotations)
    : entity_(ACCEPTED) {
  const std::string path = daten.pfadName;
  entity_.setWert(detail::keyText<KEY_Name>(), detail::lastPathSegment(path));
  entity_.setWert(detail::keyText<KEY_PfadName>(), path);
  if (daten.maxIndex != 0) entity_.setWert(detail::keyText<KEY_MaxIndex>(), static_cast<long>(daten.maxIndex));
  if (daten.maxUsb != -1) entity_.setWert(detail::keyText<KEY_MaxUSB>(), static_cast<long>(daten.maxUsb));
  entity_.setWert(detail::keyText<KEY_USBIndexFeld>(), static_cast<const IMetaFeld*>(nullptr));
  // Stores the vector's address, so fields added later show up without another setWert. The cast
  // fixes the exact type that boost::any_cast must name when reading it.
  entity_.setWert(detail::keyText<KEY_IndexFields>(), static_cast<const std::vector<const IMetaFeld*>*>(&indexFields_));
  if (daten.indexFelder != nullptr && *daten.indexFelder != '\0') split(daten.indexFelder, ',', indexFieldNames_);
  if (!annotations.empty()) entity_.setWert(detail::keyText<KEY_Annotation>(), annotations);
}

const std::string& MetaContainer::getName() const {
  return boost::any_cast<const std::string&>(entity_.getWert(detail::keyText<KEY_Name>()));
}

boost::any MetaContainer::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
  if (key == KEY_Annotation) return entity_.getAnnotation(key, params);
  return getWert(key);
}

// Index names are compared as exact text. A field listed by both name and path still enters
// indexFields_ once.
void MetaContainer::addField(const IMetaFeld& field) {
  fields_.push_back(&field);
  const auto& name = boost::any_cast<const std::string&>(field.getWert(detail::keyText<MetaFeldKeys::KEY_Name>()));
  const auto& path = boost::any_cast<const std::string&>(field.getWert(detail::keyText<MetaFeldKeys::KEY_PfadName>()));
  const auto listed = [&](const std::string& text) {
    return std::find(indexFieldNames_.begin(), indexFieldNames_.end(), text) != indexFieldNames_.end();
  };
  if (listed(name) || listed(path)) indexFields_.push_back(&field);
}

void MetaContainer::addSubContainer(const IMetaContainer& container) { subContainers_.push_back(&container); }

// The parent's limits are copied, so the parent must have its own set first. A parent with {1, 5}
// and maxIndex 3 give {1, 5, 3}.
void MetaContainer::setMaxIndices(const MetaContainer* parent, long maxIndex) {
  std::vector<long> maxIndices;
  if (parent != nullptr) {
    maxIndices = boost::any_cast<const std::vector<long>&>(parent->getWert(detail::keyText<KEY_MaxIndices>()));
  }
  maxIndices.push_back(maxIndex);
  entity_.setWert(detail::keyText<KEY_MaxIndices>(), std::move(maxIndices));
}

// Copies the vectors as they are now: a link added later stays out until this runs again.
void MetaContainer::finishLists() {
  entity_.setWert(detail::keyText<KEY_ContainerListe>(), subContainers_);
  entity_.setWert(detail::keyText<KEY_FelderListe>(), fields_);
}

}  // namespace kelbonrules_54_0
