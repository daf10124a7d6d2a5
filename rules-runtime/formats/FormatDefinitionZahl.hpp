// The format definition of number and money fields.
#pragma once

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormatDefinitionDaten.hpp"

namespace kelbonrules_54_0 {

// Format of the field types "Zahl", "GeldBetragMitCent" and
// "GeldBetragOhneCent", built from a number record of the generated model.
class FormatDefinitionZahl : public IFormatDefinition {
 public:
  // Reads the record; keeps no reference to it.
  explicit FormatDefinitionZahl(const FormatDefinitionDatenZahl& daten);

  // Whether a value may carry a leading minus sign.
  bool isVorzeichenErlaubt() const { return vorzeichenErlaubt_; }

  // A field that allows no minus sign cannot hold a value below 0.
  bool emptyValueMayBeLess() const override { return vorzeichenErlaubt_; }

 private:
  bool vorzeichenErlaubt_;
};

}  // namespace kelbonrules_54_0
