// The format definition of check-box fields that are empty or hold "yes".
#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormatDefinitionDaten.hpp"

namespace kelbonrules_54_0 {

// Format of the field type "Ja": the only value is the record's text of
// true, or, when the run's presentation settings give a "WertWahr", that
// display text instead. Immutable after construction.
class FormatDefinitionJa : public IFormatDefinition {
 public:
  // Copies the text of true from the record.
  explicit FormatDefinitionJa(const FormatDefinitionDatenJa& daten);

  // VALID for the expected text of true; otherwise reports "feldJaFalsch"
  // naming that text and answers FORMAL_ERROR. The view is not read.
  std::int32_t check(FormatCheckContext& context, const IMetaDataValidierung& validierung) const override;

  // "MinLaenge" and "MaxLaenge": the byte length of the text of true (int);
  // "Feldtyp" "Ja"; "WertWahr" the text of true.
  const boost::any& getWert(const std::string& key) const override;

  // "".
  std::string getLeerwertText(const IMetaDataValidierung& validierung,
                              const DarstellungsInformation* darstellung) const override;

  std::int32_t getFormatTyp() const override { return formatTyp::JA; }

  // With a "WertWahr" setting a non-empty value becomes the display text
  // (toDisplay) or the record's text, whatever it was; otherwise, and
  // without a converter, the value comes back unchanged.
  std::string convert(const std::string& value, const DarstellungsKonverter* konverter, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;

  // 0: a yes field has one value.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

 private:
  boost::any feldtyp_;
  std::string wertWahr_;
  boost::any wertWahrWert_;
  boost::any laenge_;
};

}  // namespace kelbonrules_54_0
