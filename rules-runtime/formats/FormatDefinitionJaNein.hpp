// The format definition of check-box fields that hold "yes" or "no".
#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormatDefinitionDaten.hpp"

namespace kelbonrules_54_0 {

// Format of the field type "JaNein": the value is the record's text of true
// or of false, or the display texts the run's presentation settings give
// for them ("WertWahr", "WertFalsch"). Immutable after construction.
class FormatDefinitionJaNein : public IFormatDefinition {
 public:
  // Copies both texts from the record.
  explicit FormatDefinitionJaNein(const FormatDefinitionDatenJaNein& daten);

  // VALID for the expected text of true or false; otherwise reports
  // "feldJaNeinFalsch" naming both and answers FORMAL_ERROR. The view is
  // not read.
  std::int32_t check(FormatCheckContext& context, const IMetaDataValidierung& validierung) const override;

  // "MinLaenge" and "MaxLaenge": the smaller and the larger byte length of
  // the two texts (int); "Feldtyp" "JaNein"; "WertWahr", "WertFalsch".
  const boost::any& getWert(const std::string& key) const override;

  // "".
  std::string getLeerwertText(const IMetaDataValidierung& validierung,
                              const DarstellungsInformation* darstellung) const override;

  std::int32_t getFormatTyp() const override { return formatTyp::JA_NEIN; }

  // Maps the record's texts and the set display texts onto each other; any
  // other value, and every value without a converter, comes back unchanged.
  std::string convert(const std::string& value, const DarstellungsKonverter* konverter, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;

  // The record's text of true sorts before everything else; all other
  // texts compare equal.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

 private:
  boost::any feldtyp_;
  std::string wertWahr_;
  std::string wertFalsch_;
  boost::any wertWahrWert_;
  boost::any wertFalschWert_;
  boost::any minLaenge_;
  boost::any maxLaenge_;
};

}  // namespace kelbonrules_54_0
