/*
 * Defines the accessors for the renderer's fixed variable names and one shared set of prepared
 * field names. The set takes its texts from the accessors and hashes and interns each while it is
 * built, so stores need not hash them on every access.
 */
#include "host/print/PrintVariableNames.hpp"

#include "host/print/detail/StaticName.hpp"

namespace vimo::print2 {

// The page texts are also spelled out in PrintedPages.hpp, as in "${ausgabe.seite}", so the two
// must agree.
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_FIELD_VALUE, "ausgabe.feld.wert")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_FIELD_SB, "ausgabe.feld.sb")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_FIELD_SBKEY, "ausgabe.feld.sbschluessel")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_FIELD_KZ, "ausgabe.feld.kz")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_FIELD_KZVALUE, "ausgabe.feld.kzwert")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_FIELD_RABEMARKIERUNG, "ausgabe.feld.rabemarkierung")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_FIELD_LINE, "ausgabe.feld.zeile")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_FIELD_LABEL, "ausgabe.feld.bezeichnung")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_VORDRUCK_LABEL, "ausgabe.vordruck.bezeichnung")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_PAGE, "ausgabe.seite")
VIMO_PRINT2_STATIC_NAME(getPrintOutput_VAR_PAGES, "ausgabe.seiten")
VIMO_PRINT2_STATIC_NAME(getVIMOPRINT2_CONTEXT_PRINT_MODE, "vimoprint2.kontext.druckmodus")
VIMO_PRINT2_STATIC_NAME(getContext_KEY_LETZTER_SB, "kontext.letzterSachbereich")

const PrintOutputFieldNames& getPrintOutputFieldNames() {
  // Built on the first call, with other threads waiting until it is complete.
  static const PrintOutputFieldNames names;
  return names;
}

}  // namespace vimo::print2
