// The questions the data store and its caches ask of the model beyond the
// validation view's own operations.
#pragma once

#include <string>

namespace kelbonrules_54_0 {
class IFormatDefinition;
class IMetaDataValidierung;
class IMetaFeld;
}  // namespace kelbonrules_54_0

namespace kelbonrules_54_0::detail {

// Whether the model names sheet-number ("Usb") index fields.
bool hasUsbIndexFields(const IMetaDataValidierung& meta);

// Whether format is exactly the number format (not a class derived from it);
// false for null.
bool isNumberFormat(const IFormatDefinition* format);

// The format's text property under key; "" for a null format, an absent key
// or a value that is no text.
std::string formatText(const IFormatDefinition* format, const std::string& key);

// The text of the named column of the field's enumeration table for value;
// "" when the field has no format (an unknown name has none) or the format
// no such table, row or column. The text belongs to the model.
const std::string& enumerationTableText(const IMetaDataValidierung& meta, const std::string& uniqueName,
                                        const std::string& value, const std::string& column);

// The field's text property under key ("PfadName", "UniqueName"). Throws
// boost::bad_any_cast when the field holds no text there.
std::string fieldText(const IMetaFeld& field, const std::string& key);

// The path without its last segment: "/a/b" gives "/a", "/a" gives "".
std::string withoutLastSegment(const std::string& path);

// The first segment of the name's path: the group of a field or container.
// Throws what the view's getPfadName throws for an unknown name.
std::string groupOf(const IMetaDataValidierung& meta, const std::string& name);

}  // namespace kelbonrules_54_0::detail
