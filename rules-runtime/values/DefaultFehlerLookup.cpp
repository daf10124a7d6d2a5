/*
 * Answers both kinds of text lookup from one shared built-in store; id 0 returns an empty text
 * before the store is reached, so even an unknown key passes with it.
 */
#include "rules-runtime/values/DefaultFehlerLookup.hpp"

#include "rules-runtime/values/detail/ErrorTextStore.hpp"

namespace kelbonrules_54_0 {

const DefaultFehlerLookup defaultFehlerLookup{};

std::string DefaultFehlerLookup::getText(const std::string& errorKey, int fehlerId) const {
  if (fehlerId == 0) return std::string();
  return detail::builtInErrorTexts().keyText(errorKey, fehlerId);
}

std::string DefaultFehlerLookup::getText(int runtimeFehlerId) const {
  if (runtimeFehlerId == 0) return std::string();
  return detail::builtInErrorTexts().runtimeText(runtimeFehlerId);
}

}  // namespace kelbonrules_54_0
