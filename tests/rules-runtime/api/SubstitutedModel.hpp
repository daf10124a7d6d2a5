// Two small models of constant tables for the adapters of substituted field
// names, built once per process and never freed, as generated models live.
//
//   /Bil__ptKopf                  Wert__ptX (unique Wert__ptX)
//     /Pos__coA                   MaxIndex 3: Betrag, Anteil__coB
//   /Liste                        MaxIndex 4, index field Nr: Nr
//
// The first model carries the annotation that asks for the adapters; the
// second, of the same tables, carries none.
#pragma once

#include "rules-runtime/meta/MetaDatenartVZApp.hpp"

namespace kelbonrules_54_0::testing {

namespace substituted {
// Runtime forms, as the generated model names them, and external forms.
inline constexpr const char* KOPF = "/Bil__ptKopf";
inline constexpr const char* KOPF_EXTERN = "/Bil.Kopf";
inline constexpr const char* POS = "/Bil__ptKopf/Pos__coA";
inline constexpr const char* POS_EXTERN = "/Bil.Kopf/Pos:A";
inline constexpr const char* LISTE = "/Liste";
inline constexpr const char* WERT = "/Bil__ptKopf/Wert__ptX";
inline constexpr const char* WERT_EXTERN = "/Bil.Kopf/Wert.X";
inline constexpr const char* BETRAG = "/Bil__ptKopf/Pos__coA/Betrag";
inline constexpr const char* ANTEIL = "/Bil__ptKopf/Pos__coA/Anteil__coB";
inline constexpr const char* NR = "/Liste/Nr";
}  // namespace substituted

const MetaDatenartVZApp& substitutedModel();
const MetaDatenartVZApp& plainModel();

}  // namespace kelbonrules_54_0::testing
