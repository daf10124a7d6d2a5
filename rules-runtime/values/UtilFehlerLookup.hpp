// A catalogue lookup whose predefined-type texts drop a leading field
// reference ("Feld '...': ").
#pragma once

#include <string>

#include "rules-runtime/values/DefaultFehlerLookup.hpp"

namespace kelbonrules_54_0 {

// Holds no data; may live on the stack.
class UtilFehlerLookup : public DefaultFehlerLookup {
 public:
  UtilFehlerLookup() = default;

  using DefaultFehlerLookup::getText;
  // DefaultFehlerLookup's text; when it begins with "Feld" and holds a ':',
  // only the part after the first ':' without its leading white space.
  // Throws as DefaultFehlerLookup::getText(const std::string&, int).
  std::string getText(const std::string& errorKey, int fehlerId) const override;
};

}  // namespace kelbonrules_54_0
