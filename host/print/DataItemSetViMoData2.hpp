// The property names of the data items that the renderer makes for the
// fields of a payload block.
#pragma once

#include <string>

namespace vimo::print2 {

// Every name is distinct. The index properties are named getPropertyIndex()
// followed by the level counted from 1 ("Index.1", "Index.2", ...).
class DataItemSetViMoData2 {
 public:
  static const std::string& getPropertyFeldkennung();
  static const std::string& getPropertyKennzahl();
  static const std::string& getPropertyKennzahl_ignoriert();
  static const std::string& getPropertyLfdnr_vordruck();
  static const std::string& getPropertyMzi();
  static const std::string& getPropertySachbereich();
  static const std::string& getPropertySonderdruck();
  static const std::string& getPropertyUntersachbereich();
  static const std::string& getPropertyWert();
  static const std::string& getPropertyWertlaenge();
  static const std::string& getPropertyFormat();
  static const std::string& getPropertyAnzahlnachkommastellen();
  static const std::string& getPropertyIndex();
  static const std::string& getPropertyFeldformat();
  static const std::string& getPropertyReferenzId();
  // The name of the property set the items report.
  static const std::string& getPropertySetName();
};

}  // namespace vimo::print2
