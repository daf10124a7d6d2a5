// Queries over a validation view that the engine and the value API share.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

class IMetaDataValidierung;

// A copy of the view's getUniqueName (std::invalid_argument for a name the
// model lacks).
std::string getUniqueName(const std::string& path, const IMetaDataValidierung& view);

// The sheet ("Usb") limit of a unique name or container path; a text
// beginning with '/' is first turned into its unique name (which throws
// std::invalid_argument for a path the model lacks). -2 when there is none.
int getMaxUSB(const std::string& nameOrPath, const IMetaDataValidierung& view);

// The maximum repetitions of the field's level (0-based);
// std::invalid_argument for an unknown name, std::out_of_range "invalid
// vector subscript" for a level the field does not have.
long getMaxIndexOfLevel(const std::string& uniqueName, int level, const IMetaDataValidierung& view);

// Whether some top-level container has a sheet-number index field.
bool hasUsbIndexFelder(const IMetaDataValidierung& view);

// Whether the field's format definition is exactly a number format; false
// for an unknown name or a field without format.
bool isZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& view);

// The text of the column for the value in the field's enumeration table (or
// its category texts), "" when there is none. std::invalid_argument when the
// field is unknown or has no text format; the table lookups throw
// std::out_of_range as the format's getTabellenText does.
std::string getEnumerationTableText(const std::string& uniqueName, const std::string& value, const std::string& column,
                                    const IMetaDataValidierung& view);

// Throws ValidatorException with the model's "Anwendung", "AppVersion" (""
// when the model has none) and "Datenart" and the message.
[[noreturn]] void throwValidatorException(const std::string& message, const IMetaDataValidierung& view);

}  // namespace kelbonrules_54_0
