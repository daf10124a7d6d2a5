// The format definition of date fields.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormatDefinitionDaten.hpp"
#include "rules-runtime/values/DatumFehlerIds.hpp"

namespace kelbonrules_54_0 {

class DatumMitFormat;

// Format of date fields ("Datum"), built from a date record of the generated
// model: a pattern in the date parser's letters ("yyyyMMdd", "yyyy",
// "dd.MM.yyyy"), the additional check ("ZusatzPruefung") that refuses years
// before 1900, and the kind of partial knowledge ("Teilbekanntheit") that
// lets day, month or year be written as zeros when not known. Immutable
// after construction.
class FormatDefinitionDatum : public IFormatDefinition {
 public:
  // The first day the calendar checks accept, 16 October 1583, as a Julian
  // day number.
  static constexpr long ERSTER_JULIANISCHER_TAG = 2299527;
  // With the additional check, years before this one are refused.
  static constexpr int ERSTES_JAHR_ZUSATZPRUEFUNG = 1900;

  // Reads the record; keeps no reference to it.
  explicit FormatDefinitionDatum(const FormatDefinitionDatenDatum& daten);

  // The value read with the displayed form of the pattern (a day-month
  // pattern gets the model's period year), in this order: the partial
  // knowledge of its zeros (ids 57 to 66, "datumFalsch"; a text that does not
  // fit the pattern id 51, "datumFormatFalsch"); the strict parse, whose
  // failure is diagnosed (ids 51, 53 to 56, "datumFormatFalsch"); with the
  // additional check a year before 1900 (id 53, "datumFalsch"); a day before
  // 16.10.1583 (id 52, "datumFalsch"). Placeholders are filled with the
  // pattern's German text ("TT.MM.JJJJ") and the parts of the value. VALID
  // when none fails; FORMAL_ERROR after the report. With info logging, writes
  // "Validiere Datum <###> ." first. Throws std::runtime_error for a kind of
  // partial knowledge outside 0 to 3.
  std::int32_t check(FormatCheckContext& context, const IMetaDataValidierung& validierung) const override;

  // "MinLaenge" and "MaxLaenge" (int, the pattern's length without quotes),
  // "Feldtyp" and "Format" (text, the pattern with 'd' as 'T' and 'y' as 'J').
  const boost::any& getWert(const std::string& key) const override;

  // The empty text.
  std::string getLeerwertText(const IMetaDataValidierung& validierung,
                              const DarstellungsInformation* darstellung) const override;

  std::int32_t getFormatTyp() const override { return formatTyp::DATUM; }

  // The converter's date conversion with the pattern, keeping unknown parts
  // when the format allows them; an empty value and a null converter leave
  // the value unchanged.
  std::string convert(const std::string& value, const DarstellungsKonverter* konverter, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;

  // By the time points of two dates in internal form, an unknown part read
  // as its latest value. A text that does not parse sorts before every date
  // and equal to another such text; nothing throws.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  // The pattern of the record (for a range, of each of its dates).
  const std::string& getFormat() const { return pattern_; }
  // Whether the format allows unknown parts.
  bool isTeilbekannt() const { return teilbekanntheit_ != 0; }

  // The German text of a pattern for messages: "dd.MM.yyyy" gives
  // TT.MM.JJJJ; "d" and "dd" become "TT", "M" and "MM" "MM", 'y' 'J', and
  // "a" "AM/PM".
  static std::string germanPattern(const std::string& pattern);

 protected:
  // Where a date that failed to parse stands.
  enum class DatumRolle { EINZELN, START, ENDE };
  // A placeholder and its value.
  using Platzhalter = std::vector<std::pair<std::string, std::string>>;

  FormatDefinitionDatum(const std::string& pattern, bool zusatzPruefung, std::int32_t teilbekanntheit);

  // Sets the properties of a range format.
  void setBereich(const std::string& feldtyp, const std::string& format);
  bool hasZusatzPruefung() const { return zusatzPruefung_; }

  // Reports the catalogue text of id with each placeholder replaced in list
  // order, through reportFormalError.
  static std::int32_t report(std::int32_t fehlerId, const std::string& key, const FormatCheckContext& context,
                             const Platzhalter& platzhalter);
  // Decides and reports which defect made d fail the strict parse;
  // germanRange is empty for a single date.
  std::int32_t diagnose(const DatumMitFormat& d, const std::string& germanSingle, const FormatCheckContext& context,
                        const std::string& germanRange, DatumRolle rolle) const;

 private:
  boost::any feldtyp_;
  boost::any format_;
  boost::any laenge_;
  std::string pattern_;
  bool zusatzPruefung_;
  std::int32_t teilbekanntheit_;
};

}  // namespace kelbonrules_54_0
