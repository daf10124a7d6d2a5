// The "Feldtyp" texts of the format definitions other than the predefined
// types, whose names belong to the verifiers.
#pragma once

#include <string>

namespace kelbonrules_54_0::feldtyp {

inline const std::string ZAHL = "Zahl";
inline const std::string GELD_BETRAG_MIT_CENT = "GeldBetragMitCent";
inline const std::string GELD_BETRAG_OHNE_CENT = "GeldBetragOhneCent";
inline const std::string STRING = "String";
inline const std::string ENUMERATION = "Enumeration";
inline const std::string NICHT_ABGESCHLOSSENE_ENUMERATION = "NichtAbgeschlosseneEnumeration";
inline const std::string DATUM = "Datum";
inline const std::string DATUM_BEREICH = "DatumBereich";
inline const std::string JA = "Ja";
inline const std::string JA_NEIN = "JaNein";

}  // namespace kelbonrules_54_0::feldtyp
