// The findings the formal check of a validation run reports of its own, apart
// from those of the format definitions.
#pragma once

#include <cstdint>
#include <string>

#include "rules-runtime/values/ErrorKeys.hpp"

namespace kelbonrules_54_0 {

// One kind of formal finding: the runtime error id of its catalogue text, its
// error key and whether it is traced (a debug line before it is added).
struct FormalFinding {
  std::int32_t runtimeErrorId;
  const std::string& key;
  bool traced;
};

namespace formalFindings {
// First index ("laufende Nummer", the sheet's running number) below 1.
inline const FormalFinding ZU_KLEINE_LFD_NUMMER{77, errorkeys::zuKleineLfdNummer, false};
inline const FormalFinding ZU_GROSSE_LFD_NUMMER{78, errorkeys::zuGrosseLfdNummer, true};
// Last index (the field's own row, "Zeile") below 1 or above its maximum.
inline const FormalFinding ZU_KLEINE_ZEILE{79, errorkeys::zuKleineZeile, false};
inline const FormalFinding ZU_GROSSE_ZEILE{80, errorkeys::zuGrosseZeile, true};
// Usb given and below 1, above the field's MaxUSB, missing for a field with a
// Usb range, given for a field without.
inline const FormalFinding ZU_KLEINER_USB{81, errorkeys::zuKleinerUsb, false};
inline const FormalFinding ZU_GROSSER_USB{82, errorkeys::zuGrosserUsb, true};
inline const FormalFinding KEIN_USB_ANGEGEBEN{83, errorkeys::keinUsbAngegeben, true};
inline const FormalFinding USB_ANGEGEBEN_BEI_MAX_USB_NULL{84, errorkeys::usbAngegebenBeiMaxUsbNull, true};
inline const FormalFinding FELD_LEER{85, errorkeys::feldLeer, true};
// More than MAX_VALUE_CODE_POINTS code points.
inline const FormalFinding WERT_ZU_LANG{86, errorkeys::wertZuLang, true};
inline const FormalFinding FUEHRENDES_BLANK{87, errorkeys::fuehrendesBlank, true};
inline const FormalFinding NACHFOLGENDES_BLANK{88, errorkeys::nachfolgendesBlank, true};
// An entry that is neither a field nor a usable container of the model.
inline const FormalFinding FELD_UNBEKANNT{89, errorkeys::feldUnbekannt, true};
inline const FormalFinding ZEICHEN_NICHT_IM_ZEICHENSATZ{90, errorkeys::ZeichenNichtImZeichensatz, true};
inline const FormalFinding FALSCHE_ANZAHL_INDICES{91, errorkeys::falscheAnzahlIndices, true};
// A middle index (a container's repetition, "Kontextnummer") below 1 or
// above its maximum.
inline const FormalFinding ZU_KLEINE_KONTEXTNUMMER{92, errorkeys::zuKleineKontextnummer, false};
inline const FormalFinding ZU_GROSSE_KONTEXTNUMMER{93, errorkeys::zuGrosseKontextnummer, true};

// The longest value the check tests, in code points.
inline constexpr std::int64_t MAX_VALUE_CODE_POINTS = 99999;
}  // namespace formalFindings

// The placeholders of these findings' catalogue texts besides "<fieldName>".
namespace placeholder {
inline const std::string FIELD_PATH_NAME = "<fieldPathName>";
inline const std::string NUMBER_OF_INDICES_SPECIFIED = "<numberOfIndicesSpecified>";
inline const std::string NUMBER_OF_INDICES_EXPECTED = "<numberOfIndicesExpected>";
inline const std::string GROUP_NAME = "<groupName>";
inline const std::string GROUP_INDEX_SPECIFIED = "<groupIndexSpecified>";
inline const std::string MAX_GROUP_INDEX = "<maxGroupIndex>";
}  // namespace placeholder

}  // namespace kelbonrules_54_0
