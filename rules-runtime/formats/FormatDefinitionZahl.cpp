#include "rules-runtime/formats/FormatDefinitionZahl.hpp"

namespace kelbonrules_54_0 {

FormatDefinitionZahl::FormatDefinitionZahl(const FormatDefinitionDatenZahl& daten)
    : vorzeichenErlaubt_(daten.vorzeichenErlaubt) {}

}  // namespace kelbonrules_54_0
