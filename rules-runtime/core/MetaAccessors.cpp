/*
 * Each accessor binds one key to the type its value must have and leaves lookup and type check to
 * metaProperty. That returns a reference into the entity; returning by value here detaches the
 * result from later changes to the model.
 */
#include "rules-runtime/core/MetaAccessors.hpp"

#include <string_view>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaKeys.hpp"

namespace kelbonrules_54_0 {

std::string getAnhaengeNamespace(const IMetaEntity& model) {
  return metaProperty<std::string>(model, MetaDatenartVZAppKeys::KEY_AnhaengeNamespace);
}

std::string getAnhaengeVersion(const IMetaEntity& model) {
  return metaProperty<std::string>(model, MetaDatenartVZAppKeys::KEY_AnhaengeVersion);
}

std::string getDVLNamespace(const IMetaEntity& model) {
  return metaProperty<std::string>(model, MetaDatenartVZAppKeys::KEY_DVLNamespace);
}

std::string getQXMLRootElementName(const IMetaEntity& model) {
  return metaProperty<std::string>(model, MetaDatenartVZAppKeys::KEY_qXMLRootElementName);
}

std::string getQXMLSchemaSpecificationVersion(const IMetaEntity& model) {
  return metaProperty<std::string>(model, MetaDatenartVZAppKeys::KEY_qXMLSchemaSpecificationVersion);
}

// The stored type must be exactly bool: boost::any_cast converts nothing, so a stored int 1 throws
// instead of reading as true.
bool isQXMLRootGroupLevelAsRoot(const IMetaEntity& model) {
  return metaProperty<bool>(model, MetaDatenartVZAppKeys::KEY_qXMLRootGroupLevelAsRoot);
}

// The conversion from IMetaFeld to IMetaEntity needs the full class definition, hence the include
// of IMetaFeld.hpp here.
bool isTransientField(const IMetaFeld& field) { return metaProperty<bool>(field, MetaFeldKeys::KEY_TransientField); }

}  // namespace kelbonrules_54_0
