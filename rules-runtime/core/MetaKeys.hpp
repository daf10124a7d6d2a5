// The key names of the meta objects: fields, containers and the model of a
// data kind, each kind's accepted keys in their fixed order.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelbonrules_54_0 {

// Compile-time data: every constant exists before any model is built. A text
// shared by several kinds ("Name", "PfadName", "MaxIndices", "IndexFields",
// "ContainerListe", "Annotation") is a separate constant in each, with equal
// text. The concrete meta classes take their KEY_ constants from here (by
// deriving from the struct of their kind) and build their MetaEntity from
// ACCEPTED.

// Keys of a field. Values: texts unless noted; "MaxZeile" long, "MaxIndices"
// std::vector<long>, "Validierung" int, "DezimalTrenner" char (the model's
// "Dezimaltrenner"), "IndexFieldRequired4SbKzQuery" const IMetaFeld*,
// "HierarchyLevel4UsbMapping" int, "SbKzRepetition1" std::vector<long>,
// "Annotation" std::map<std::string, std::string>, the flags bool. The
// format's keys carry the format definition's own types.
struct MetaFeldKeys {
  static constexpr std::string_view KEY_Name = "Name";
  static constexpr std::string_view KEY_PfadName = "PfadName";
  static constexpr std::string_view KEY_MaxZeile = "MaxZeile";
  static constexpr std::string_view KEY_MaxLaenge = "MaxLaenge";
  static constexpr std::string_view KEY_MinLaenge = "MinLaenge";
  static constexpr std::string_view KEY_Feldtyp = "Feldtyp";
  static constexpr std::string_view KEY_Fehlertext = "Fehlertext";
  static constexpr std::string_view KEY_Nachkommastellen = "Nachkommastellen";
  static constexpr std::string_view KEY_Format = "Format";
  static constexpr std::string_view KEY_WertWahr = "WertWahr";
  static constexpr std::string_view KEY_WertFalsch = "WertFalsch";
  static constexpr std::string_view KEY_EnumerationWerte = "EnumerationWerte";
  // Differs from the model's "Dezimaltrenner" in one letter's case.
  static constexpr std::string_view KEY_DezimalTrenner = "DezimalTrenner";
  static constexpr std::string_view KEY_FormatKennzeichen = "FormatKennzeichen";
  static constexpr std::string_view KEY_UniqueName = "UniqueName";
  static constexpr std::string_view KEY_Sonderdruck = "Sonderdruck";
  static constexpr std::string_view KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
  static constexpr std::string_view KEY_EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";
  static constexpr std::string_view KEY_VordruckZeilennummer = "VordruckZeilennummer";
  static constexpr std::string_view KEY_MaxIndices = "MaxIndices";
  static constexpr std::string_view KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
  static constexpr std::string_view KEY_SValue = "SValue";
  static constexpr std::string_view KEY_ExplicitlyMandatory = "ExplicitlyMandatory";
  static constexpr std::string_view KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
  static constexpr std::string_view KEY_InterneNr = "InterneNr";
  static constexpr std::string_view KEY_Validierung = "Validierung";
  static constexpr std::string_view KEY_TransientField = "TransientField";
  static constexpr std::string_view KEY_SbKzRepetition1 = "SbKzRepetition1";
  static constexpr std::string_view KEY_SbKz = "SbKz";
  static constexpr std::string_view KEY_IndexFieldRequired4SbKzQuery = "IndexFieldRequired4SbKzQuery";
  static constexpr std::string_view KEY_IndexField = "IndexField";
  static constexpr std::string_view KEY_HierarchyLevel4UsbMapping = "HierarchyLevel4UsbMapping";
  static constexpr std::string_view KEY_CustomErrorMessageForRequired = "CustomErrorMessageForRequired";
  static constexpr std::string_view KEY_Annotation = "Annotation";

  static constexpr std::array<std::string_view, 34> ACCEPTED = {
      KEY_Name,
      KEY_PfadName,
      KEY_MaxZeile,
      KEY_MaxLaenge,
      KEY_MinLaenge,
      KEY_Feldtyp,
      KEY_Fehlertext,
      KEY_Nachkommastellen,
      KEY_Format,
      KEY_WertWahr,
      KEY_WertFalsch,
      KEY_EnumerationWerte,
      KEY_DezimalTrenner,
      KEY_FormatKennzeichen,
      KEY_UniqueName,
      KEY_Sonderdruck,
      KEY_EingefuegtKennzeichen,
      KEY_EnumerationFreitextBezeichnung,
      KEY_VordruckZeilennummer,
      KEY_MaxIndices,
      KEY_EnumerationOberflaechenwerte,
      KEY_SValue,
      KEY_ExplicitlyMandatory,
      KEY_EnumerationCategoryValues,
      KEY_InterneNr,
      KEY_Validierung,
      KEY_TransientField,
      KEY_SbKzRepetition1,
      KEY_SbKz,
      KEY_IndexFieldRequired4SbKzQuery,
      KEY_IndexField,
      KEY_HierarchyLevel4UsbMapping,
      KEY_CustomErrorMessageForRequired,
      KEY_Annotation,
  };
};

// Keys of a container. Values: "Name", "PfadName" texts; "ContainerListe"
// std::vector<const IMetaContainer*>; "FelderListe"
// std::vector<const IMetaFeld*>; "MaxIndices" std::vector<long>; "MaxIndex",
// "MaxUSB" long; "USBIndexFeld" const IMetaFeld*; "IndexFields"
// const std::vector<const IMetaFeld*>*; "Annotation"
// std::map<std::string, std::string>.
struct MetaContainerKeys {
  static constexpr std::string_view KEY_Name = "Name";
  static constexpr std::string_view KEY_PfadName = "PfadName";
  static constexpr std::string_view KEY_ContainerListe = "ContainerListe";
  static constexpr std::string_view KEY_FelderListe = "FelderListe";
  static constexpr std::string_view KEY_MaxIndices = "MaxIndices";
  static constexpr std::string_view KEY_MaxIndex = "MaxIndex";
  static constexpr std::string_view KEY_MaxUSB = "MaxUSB";
  static constexpr std::string_view KEY_USBIndexFeld = "USBIndexFeld";
  static constexpr std::string_view KEY_IndexFields = "IndexFields";
  static constexpr std::string_view KEY_Annotation = "Annotation";

  static constexpr std::array<std::string_view, 10> ACCEPTED = {
      KEY_Name,     KEY_PfadName, KEY_ContainerListe, KEY_FelderListe, KEY_MaxIndices,
      KEY_MaxIndex, KEY_MaxUSB,   KEY_USBIndexFeld,   KEY_IndexFields, KEY_Annotation,
  };
};

// Keys of the model of a data kind. Values: texts unless noted;
// "Dezimaltrenner" char; "VZbasiert", "IndexFields",
// "qXMLRootGroupLevelAsRoot", "Q77DV" bool; "ContainerListe"
// std::vector<const IMetaContainer*>; "XMLReader" const IXMLReader*;
// "XMLWriter" const IXMLWriter*; "Annotation" and "ALL_AnnotatedEntities"
// std::map<std::string, std::string>. "MetaContainer", "MetaFeld" and
// "MetaFeldEindeutig" are answered only through getWertParams;
// "MetaFeldEindeutig" is not among the accepted keys.
struct MetaDatenartVZAppKeys {
  static constexpr std::string_view KEY_Datenart = "Datenart";
  static constexpr std::string_view KEY_VZ = "VZ";
  static constexpr std::string_view KEY_AppVersion = "AppVersion";
  static constexpr std::string_view KEY_Anwendung = "Anwendung";
  static constexpr std::string_view KEY_Version = "Version";
  static constexpr std::string_view KEY_BranchUrsprung = "BranchUrsprung";
  // Differs from the field's "DezimalTrenner" in one letter's case.
  static constexpr std::string_view KEY_Dezimaltrenner = "Dezimaltrenner";
  static constexpr std::string_view KEY_VZbasiert = "VZbasiert";
  static constexpr std::string_view KEY_MetaContainer = "MetaContainer";
  static constexpr std::string_view KEY_ContainerListe = "ContainerListe";
  static constexpr std::string_view KEY_MetaFeld = "MetaFeld";
  static constexpr std::string_view KEY_MetaFeldUnique = "MetaFeldEindeutig";
  static constexpr std::string_view KEY_XMLReader = "XMLReader";
  static constexpr std::string_view KEY_XMLWriter = "XMLWriter";
  static constexpr std::string_view KEY_IndexFields = "IndexFields";
  static constexpr std::string_view KEY_qXMLRootGroupLevelAsRoot = "qXMLRootGroupLevelAsRoot";
  static constexpr std::string_view KEY_qXMLRootElementName = "qXMLRootElementName";
  static constexpr std::string_view KEY_qXMLSchemaSpecificationVersion = "qXMLSchemaSpecificationVersion";
  static constexpr std::string_view KEY_DVLNamespace = "DVLNamespace";
  static constexpr std::string_view KEY_AnhaengeVersion = "AnhaengeVersion";
  static constexpr std::string_view KEY_AnhaengeNamespace = "AnhaengeNamespace";
  static constexpr std::string_view KEY_Q77DV = "Q77DV";
  static constexpr std::string_view KEY_Annotation = "Annotation";
  static constexpr std::string_view KEY_ALL_AnnotatedEntities = "ALL_AnnotatedEntities";

  static constexpr std::array<std::string_view, 23> ACCEPTED = {
      KEY_Datenart,
      KEY_VZ,
      KEY_AppVersion,
      KEY_Anwendung,
      KEY_Version,
      KEY_BranchUrsprung,
      KEY_Dezimaltrenner,
      KEY_VZbasiert,
      KEY_MetaContainer,
      KEY_ContainerListe,
      KEY_MetaFeld,
      KEY_XMLReader,
      KEY_XMLWriter,
      KEY_IndexFields,
      KEY_qXMLRootGroupLevelAsRoot,
      KEY_qXMLRootElementName,
      KEY_qXMLSchemaSpecificationVersion,
      KEY_DVLNamespace,
      KEY_AnhaengeVersion,
      KEY_AnhaengeNamespace,
      KEY_Q77DV,
      KEY_Annotation,
      KEY_ALL_AnnotatedEntities,
  };
};

// The empty reference value that callers without a reference index field
// pass to IMetaFeld::getSbKzKennzahl and getSbKzSachbereich.
inline const std::string EMPTY_REFERENZWERT;

}  // namespace kelbonrules_54_0
