// The names of the print variables that the renderer itself defines: the
// output variables of a data field, the page's, the print mode and the last
// Sachbereich (subject area) printed.
#pragma once

#include <string>

#include "host/print/PrintVariableName.hpp"

namespace vimo::print2 {

// Output variables of the data field being printed (local store).
const std::string& getPrintOutput_VAR_FIELD_VALUE();
const std::string& getPrintOutput_VAR_FIELD_SB();
const std::string& getPrintOutput_VAR_FIELD_SBKEY();
const std::string& getPrintOutput_VAR_FIELD_KZ();
const std::string& getPrintOutput_VAR_FIELD_KZVALUE();
const std::string& getPrintOutput_VAR_FIELD_RABEMARKIERUNG();

// What the renderer itself sets in the local store for the layouts: the
// printed field's form line and label, the Vordruck's label; and the page's
// number and the document's pages, which the page head and foot name and
// the PDF fills in per page.
const std::string& getPrintOutput_VAR_FIELD_LINE();
const std::string& getPrintOutput_VAR_FIELD_LABEL();
const std::string& getPrintOutput_VAR_VORDRUCK_LABEL();
const std::string& getPrintOutput_VAR_PAGE();
const std::string& getPrintOutput_VAR_PAGES();

// The output variables of a data field and the field's form line and label,
// as the variable stores take them at their fastest; made on first use.
struct PrintOutputFieldNames {
  PrintVariableName value{getPrintOutput_VAR_FIELD_VALUE()};
  PrintVariableName sb{getPrintOutput_VAR_FIELD_SB()};
  PrintVariableName sbKey{getPrintOutput_VAR_FIELD_SBKEY()};
  PrintVariableName kz{getPrintOutput_VAR_FIELD_KZ()};
  PrintVariableName kzValue{getPrintOutput_VAR_FIELD_KZVALUE()};
  PrintVariableName rabeMarkierung{getPrintOutput_VAR_FIELD_RABEMARKIERUNG()};
  PrintVariableName line{getPrintOutput_VAR_FIELD_LINE()};
  PrintVariableName label{getPrintOutput_VAR_FIELD_LABEL()};
};
const PrintOutputFieldNames& getPrintOutputFieldNames();

// The int print-mode variable of the global store, one of kPrintMode*.
const std::string& getVIMOPRINT2_CONTEXT_PRINT_MODE();
// The string variable that holds the Sachbereich of the field printed last.
const std::string& getContext_KEY_LETZTER_SB();

// Values of the print-mode variable.
inline constexpr int kPrintModeUnknown = 0;
inline constexpr int kPrintModePreview = 1;
inline constexpr int kPrintModeLive = 2;
inline constexpr int kPrintModeDebug = 3;

}  // namespace vimo::print2
