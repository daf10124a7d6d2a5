/*
 * Ties each getter of the property names to the text it stands for. The getters form the shared
 * vocabulary between code that fills a data item and code that asks it for a property by name.
 */
#include "host/print/DataItemSetViMoData2.hpp"

#include "host/print/detail/StaticName.hpp"

namespace vimo::print2 {

// DataItem::findProperty compares names exactly, case included, so a changed text here no longer
// matches items filled with the old one. The texts cannot be derived from the method names:
// getPropertyLfdnr_vordruck stands for "LfdNrVordruck".
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyFeldkennung, "Feldkennung")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyKennzahl, "Kennzahl")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyKennzahl_ignoriert, "KennzahlIgnoriert")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyLfdnr_vordruck, "LfdNrVordruck")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyMzi, "Mzi")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertySachbereich, "Sachbereich")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertySonderdruck, "Sonderdruck")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyUntersachbereich, "Untersachbereich")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyWert, "Wert")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyWertlaenge, "WertLaenge")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyFormat, "Format")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyAnzahlnachkommastellen, "AnzahlNachkommastellen")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyIndex, "Index.")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyFeldformat, "Feldformat")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertyReferenzId, "ReferenzId")
VIMO_PRINT2_STATIC_NAME(DataItemSetViMoData2::getPropertySetName, "ViMoData2")

}  // namespace vimo::print2
