/*
 * Puts small questions to the model's metadata, a field or a format and hands back plain values. A
 * missing format gives false or empty text, while fieldText and groupOf let exceptions through. No
 * state is kept, so calls may come in any order.
 */
#include "rules-runtime/engine/detail/ModelQueries.hpp"

#include <typeinfo>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/formats/FormatDefinitionZahl.hpp"
#include "rules-runtime/values/FieldPaths.hpp"
#include "rules-runtime/values/RuntimeConstants.hpp"

namespace kelbonrules_54_0::detail {

bool hasUsbIndexFields(const IMetaDataValidierung& meta) {
  const std::vector<std::string>* names = meta.getUsbIndexFieldNames();
  return names != nullptr && !names->empty();
}

bool isNumberFormat(const IFormatDefinition* format) {
  // typeid of the dereferenced pointer gives the dynamic type, so a derived format does not match.
  // The null test comes first because typeid throws std::bad_typeid on a null pointer.
  return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

std::string formatText(const IFormatDefinition* format, const std::string& key) {
  if (format == nullptr) return {};
  // The pointer form of any_cast yields null on a type mismatch instead of throwing; the text is
  // copied out before returning.
  const std::string* text = boost::any_cast<std::string>(&format->getWert(key));
  return text == nullptr ? std::string() : *text;
}

const std::string& enumerationTableText(const IMetaDataValidierung& meta, const std::string& uniqueName,
                                        const std::string& value, const std::string& column) {
  const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
  // Both branches must stay lvalues: a getTabellenText returning by value would leave the caller a
  // dangling reference.
  return format == nullptr ? NO_ENUMERATION_ENTRY : format->getTabellenText(value, column);
}

std::string fieldText(const IMetaFeld& field, const std::string& key) {
  return boost::any_cast<std::string>(field.getWert(key));
}

std::string withoutLastSegment(const std::string& path) {
  // For "/a/b" the last slash is at 2, so two characters remain; a path without a slash gives "".
  const std::string::size_type last = path.rfind('/');
  return last == std::string::npos ? std::string() : path.substr(0, last);
}

std::string groupOf(const IMetaDataValidierung& meta, const std::string& name) {
  return firstPathSegment(meta.getPfadName(name));
}

}  // namespace kelbonrules_54_0::detail
