/*
 * Each function here answers one question through the validation view it is given and keeps no
 * state of its own. Lookups go by unique name, so a path has to be turned into one first;
 * getMaxUSB does this itself, while the functions with a uniqueName parameter pass it on as it
 * stands.
 */
#include "rules-runtime/meta/ValidierungQueries.hpp"

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"
#include "rules-runtime/formats/FormatDefinitionZahl.hpp"

namespace kelbonrules_54_0 {

std::string getUniqueName(const std::string& path, const IMetaDataValidierung& view) {
  return view.getUniqueName(path);
}

int getMaxUSB(const std::string& nameOrPath, const IMetaDataValidierung& view) {
  // The empty check must come first, since front() on an empty string is undefined.
  if (!nameOrPath.empty() && nameOrPath.front() == '/') return view.getMaxUSBByName(view.getUniqueName(nameOrPath));
  return view.getMaxUSBByName(nameOrPath);
}

long getMaxIndexOfLevel(const std::string& uniqueName, int level, const IMetaDataValidierung& view) {
  const std::vector<long>& maxIndices = view.getMaxIndicesByUniqueName(uniqueName);
  // The negative test precedes the cast, which would turn -1 into a huge unsigned index.
  if (level < 0 || static_cast<std::size_t>(level) >= maxIndices.size()) {
    throw std::out_of_range("invalid vector subscript");
  }
  return maxIndices[static_cast<std::size_t>(level)];
}

bool hasUsbIndexFelder(const IMetaDataValidierung& view) { return !view.getUsbIndexFieldNames()->empty(); }

bool isZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& view) {
  const IFormatDefinition* format = view.getFormatDefinition(uniqueName);
  // typeid compares the exact dynamic type, so a class derived from FormatDefinitionZahl gives
  // false. The null test guards the dereference.
  return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

std::string getEnumerationTableText(const std::string& uniqueName, const std::string& value, const std::string& column,
                                    const IMetaDataValidierung& view) {
  // Unlike the typeid test in isZahlFeld, this cast also accepts derived formats; a null format
  // stays null and ends in the same exception.
  const auto* format = dynamic_cast<const FormatDefinitionString*>(view.getFormatDefinition(uniqueName));
  if (format == nullptr) {
    throw std::invalid_argument("Das Feld <" + uniqueName + "> hat keine Aufzaehlung.");
  }
  return format->getTabellenText(value, column);
}

void throwValidatorException(const std::string& message, const IMetaDataValidierung& view) {
  std::string appVersion;
  try {
    // Read ahead of the throw, so that a failed cast cannot replace the ValidatorException and
    // lose its message.
    appVersion = view.getAppVersion();
  } catch (const boost::bad_any_cast&) {
    // A model without AppVersion: the exception names none.
  }
  throw ValidatorException(view.getAnwendung(), appVersion, view.getDatenart(), message);
}

}  // namespace kelbonrules_54_0
