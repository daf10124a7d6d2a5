// Typed reads of single properties of the model and of fields.
#pragma once

#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaEntity.hpp"

namespace kelbonrules_54_0 {

class IMetaFeld;

// The property under `key`, held by the entity. Unset or of another type
// throws boost::bad_any_cast; an unaccepted key throws
// SchluesselNichtDefiniertException.
template <typename T>
const T& metaProperty(const IMetaEntity& entity, std::string_view key) {
  return boost::any_cast<const T&>(entity.getWert(std::string(key)));
}

// The same, null when the property is unset.
template <typename T>
const T* optionalMetaProperty(const IMetaEntity& entity, std::string_view key) {
  const boost::any& value = entity.getWert(std::string(key));
  return value.empty() ? nullptr : &boost::any_cast<const T&>(value);
}

// Each reads its key through getWert and returns a copy. A missing value or a
// value of another type throws boost::bad_any_cast; an unaccepted key throws
// SchluesselNichtDefiniertException.

// The model's "AnhaengeNamespace" text.
std::string getAnhaengeNamespace(const IMetaEntity& model);
// The model's "AnhaengeVersion" text.
std::string getAnhaengeVersion(const IMetaEntity& model);
// The model's "DVLNamespace" text.
std::string getDVLNamespace(const IMetaEntity& model);
// The model's "qXMLRootElementName" text.
std::string getQXMLRootElementName(const IMetaEntity& model);
// The model's "qXMLSchemaSpecificationVersion" text.
std::string getQXMLSchemaSpecificationVersion(const IMetaEntity& model);
// The model's "qXMLRootGroupLevelAsRoot" flag.
bool isQXMLRootGroupLevelAsRoot(const IMetaEntity& model);
// The field's "TransientField" flag.
bool isTransientField(const IMetaFeld& field);

}  // namespace kelbonrules_54_0
