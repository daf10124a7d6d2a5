// The format definition of fields of a predefined type.
#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormatDefinitionDaten.hpp"
#include "rules-runtime/formats/VordefinierterTyp.hpp"

namespace kelbonrules_54_0 {

// Format of the fields whose values follow a predefined type (tax numbers,
// identification numbers, IBAN, e-mail addresses, ...): the type's verifier
// checks and converts them, and its code picks the error key and catalogue
// text of a finding. E-mail addresses are also checked for their length.
// Immutable after construction.
class FormatDefinitionVordefiniert : public IFormatDefinition {
 public:
  // From the record: its lengths and type name.
  explicit FormatDefinitionVordefiniert(const FormatDefinitionDatenVordefiniert& daten);
  // From values, as the value API builds formats for its type tests (-1, -1
  // and a type name).
  FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge, std::string typName);

  // VALID, or the result of the one finding reported: the verifier's code
  // under the type's key (TEST_ID_NUMBER for a test identification number),
  // a failed tax-number conversion under the type's key, or for "EMail" a
  // length below the minimum ("stringZuKurz") or above the maximum
  // ("stringZuLang") in code points, limits above 0 only. Throws
  // std::runtime_error for a type name that is no predefined type;
  // exceptions of the verifiers pass. The view is not read.
  std::int32_t check(FormatCheckContext& context, const IMetaDataValidierung& validierung) const override;

  // "MinLaenge", "MaxLaenge" (int) and "Feldtyp" (the type name).
  const boost::any& getWert(const std::string& key) const override;

  // "".
  std::string getLeerwertText(const IMetaDataValidierung& validierung,
                              const DarstellungsInformation* darstellung) const override;

  std::int32_t getFormatTyp() const override { return formatTyp::VORDEFINIERT; }

  // The type's conversion, its message dropped: only the tax-number types
  // convert, and only with "KonvertiereSteuernummer" on. Without a converter
  // the value comes back unchanged. Exceptions of the verifier pass.
  std::string convert(const std::string& value, const DarstellungsKonverter* konverter, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;

  // Case-insensitive order, as for free text.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  // Nonzero when the verifier rejects value as it stands; reports nothing.
  // Throws as check does, and std::runtime_error for a code without key.
  std::int32_t isUngueltig(const std::string& value, const IDefdatenSteuernummer* defdaten) const;

  const std::string& getTypName() const { return typName_; }

 private:
  const std::string& fehlerKey(std::int32_t code) const;
  std::int32_t pruefeLaenge(const FormatCheckContext& context) const;

  boost::any feldtyp_;
  std::int32_t minLaengePruefung_;
  boost::any minLaenge_;
  std::int32_t maxLaengePruefung_;
  boost::any maxLaenge_;
  std::string typName_;
  bool laengePruefen_;  // only e-mail addresses have their length tested
  VordefinierterTyp vordefinierterTyp_;
};

}  // namespace kelbonrules_54_0
