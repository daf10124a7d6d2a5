// The format definition of number and money fields.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <boost/any.hpp>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormatDefinitionDaten.hpp"
#include "rules-runtime/formats/detail/ZahlText.hpp"
#include "rules-runtime/values/RationalNumber.hpp"

namespace kelbonrules_54_0 {

// Format of the field types "Zahl" (a plain number), "GeldBetragMitCent" and
// "GeldBetragOhneCent" (money amounts with and without cents), built from a
// number record of the generated model. Immutable after construction.
class FormatDefinitionZahl : public IFormatDefinition {
 public:
  // What a failed step of the check found; each has its own error key and,
  // by the kind of number, its own catalogue text.
  enum class Befund : std::int32_t {
    UNGUELTIGE_ZEICHEN = 1,         // not a number: "zahlHatUngueltigeZeichen"
    ZU_LANG = 2,                    // "zahlZuLang"
    MIT_VORZEICHEN = 3,             // a minus sign where none is allowed: "zahlMitVorzeichen"
    MIT_PLUS = 4,                   // "zahlMitPlus"
    IST_NULL = 5,                   // "zahlIstNull"
    FUEHRENDE_NULLEN = 6,           // "zahlHatFuehrendeNullen"
    HAT_DEZIMALTRENNER = 7,         // "zahlHatDezimalTrenner"
    OHNE_DEZIMALTRENNER = 8,        // "zahlOhneDezimalTrenner"
    ZUVIELE_VORKOMMASTELLEN = 9,    // "zahlZuvieleVorkommastellen"
    FALSCHE_NACHKOMMASTELLEN = 10,  // "zahlFalscheAnzahlNachkommastellen"
    NULL_MIT_VORZEICHEN = 11,       // "-0" where signs and zero are allowed: "zahlNullEnthaeltVorzeichen"
    ZU_KURZ = 12,                   // "zahlZuKurz"
    ZU_KLEIN = 13,                  // "zahlZuKlein"
    ZU_GROSS = 14,                  // "zahlZuGross"
  };

  // A value may hold at most this many digits ("stelligkeitZuLang").
  static constexpr std::int32_t MAX_STELLEN = 15;

  // Reads the record; keeps no reference to it. Fills the catalogue texts of
  // its findings once, here. Throws std::runtime_error "Pattern <text> nicht
  // valide" for counts that make no valid pattern, and what the catalogue
  // and the parser of the minimum and maximum texts throw.
  explicit FormatDefinitionZahl(const FormatDefinitionDatenZahl& daten);

  // In a fixed order: the plus sign, the characters, at most 15 digits,
  // zero with a sign, the sign, the decimal separator and the decimal
  // places, the digits before the separator, zero, leading zeros, the text
  // length, the value range. The first failing step reports its finding
  // (result FORMAL_ERROR); VALID when none fails. Linear in the length of
  // the value. The validation view is not read.
  std::int32_t check(FormatCheckContext& context, const IMetaDataValidierung& validierung) const override;

  // "MinLaenge" and "MaxLaenge" (int), "Feldtyp" (text), "Nachkommastellen"
  // (int, 0 when the record gives none).
  const boost::any& getWert(const std::string& key) const override;

  // "0", or "0", the displayed separator and the fixed decimal places'
  // zeros ("0,00"). Throws UngueltigeDarstellungsInformationException for
  // invalid settings.
  std::string getLeerwertText(const IMetaDataValidierung& validierung,
                              const DarstellungsInformation* darstellung) const override;

  std::int32_t getFormatTyp() const override { return formatTyp::ZAHL; }

  // Exchanges the internal and the displayed decimal separator; an empty
  // value, a null converter or one without a "DezimalTrenner" setting leaves
  // the value unchanged.
  std::string convert(const std::string& value, const DarstellungsKonverter* konverter, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;

  // By value; both texts are read as exact numbers, and a text that is none
  // throws std::runtime_error.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  // Whether a value may carry a leading minus sign.
  bool isVorzeichenErlaubt() const { return vorzeichenErlaubt_; }

  // A field that allows no minus sign cannot hold a value below 0.
  bool emptyValueMayBeLess() const override { return vorzeichenErlaubt_; }

 private:
  // A plain number or a money amount, as the record's money flag says.
  enum class Art { ZAHL, GELD_BETRAG };
  // The kinds of catalogue texts: plain number, money with cents, other money.
  enum class Textart { Z, M, O };
  static constexpr std::size_t BEFUNDE = 15;  // indexed by Befund
  // Texts by displayed separator: 0 for '.', 1 for ','.
  using Texte = std::array<std::array<std::string, BEFUNDE>, 2>;

  Textart textart() const;
  std::int32_t fehlerId(Befund befund) const;
  std::string fillText(std::int32_t fehlerId, char trenner) const;
  std::int32_t report(Befund befund, const FormatCheckContext& context, std::size_t trennerIndex) const;
  std::int32_t reportStelligkeit(const FormatCheckContext& context) const;
  bool pruefeNachkommastellen(const detail::ZahlText& zahl) const;

  boost::any feldtyp_;
  std::int32_t vorkommastellen_;
  std::int32_t nachkommastellen_;
  boost::any nachkommastellenWert_;
  std::int32_t nachkommastellenBis_;
  std::int32_t minLaengePruefung_;
  boost::any minLaenge_;
  std::int32_t maxLaengePruefung_;
  boost::any maxLaenge_;
  bool fuehrendeNullenErlaubt_;
  bool nullErlaubt_;
  bool vorzeichenErlaubt_;
  Art art_;
  std::optional<RationalNumber> minWert_;
  std::optional<RationalNumber> maxWert_;
  std::string minWertText_;
  std::string maxWertText_;
  detail::ZahlMuster muster_;
  std::string nullen_;
  Texte texte_;
};

}  // namespace kelbonrules_54_0
