/*
 * Shortens the base class's error text by its leading field reference.
 */
#include "rules-runtime/values/UtilFehlerLookup.hpp"

#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

std::string UtilFehlerLookup::getText(const std::string& errorKey, int fehlerId) const {
  // The qualified name bypasses virtual dispatch; a plain getText call would recurse into this
  // override.
  const std::string text = DefaultFehlerLookup::getText(errorKey, fehlerId);
  const auto colon = text.find(':');
  if (!startsWith(text, "Feld") || colon == std::string::npos) return text;
  return trimLeft(text.substr(colon + 1), " \t\n\v\f\r");
}

}  // namespace kelbonrules_54_0
