// The format definition of date-range fields.
#pragma once

#include <cstdint>
#include <string>

#include "rules-runtime/formats/FormatDefinitionDatum.hpp"

namespace kelbonrules_54_0 {

// Format of date-range fields ("DatumBereich"): a start and an end date of
// one pattern joined by a separator, such as 01.01.2026-31.03.2026, both
// dates fully known. A pattern without year takes the model's period year;
// the year-change rule ("Jahreswechsel", namespace jahreswechsel) moves one
// of the years when the end would otherwise come before the start.
// Immutable after construction.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
 public:
  // Reads the record; keeps no reference to it. The kind of partial
  // knowledge of the record is not read.
  explicit FormatDefinitionDatumBereich(const FormatDefinitionDatenDatumBereich& daten);

  // The separator is the presentation's range separator, or the format's
  // when the presentation gives none (an empty setting counts as none). In
  // this order: no separator in the value (id 67, "datumBereichTrennerFehlt");
  // an empty start or end (id 67, "datumBereichFormatFalsch"); the strict
  // parse of the start, then of the end, whose failure is diagnosed (ids 67,
  // 70 to 76, "datumBereichFormatFalsch"); the end before the start (id 68,
  // "datumBereichNichtGueltig"); with the additional check a start before
  // 1900 (id 70), else a start before 16.10.1583 (id 69), both
  // "datumBereichDatumFalsch". "<timeIntervalFormat>" is filled with the
  // German text of the range pattern. VALID when none fails. Writes no log
  // line.
  std::int32_t check(FormatCheckContext& context, const IMetaDataValidierung& validierung) const override;

  std::int32_t getFormatTyp() const override { return formatTyp::DATUM_BEREICH; }

  // The converter's range conversion with the pattern, the separator and
  // the year-change rule; an empty value and a null converter leave the
  // value unchanged.
  std::string convert(const std::string& value, const DarstellungsKonverter* konverter, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;

  // By the start dates alone, as the date format compares them.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  const std::string& getSeparator() const { return separator_; }
  std::int32_t getJahreswechsel() const { return jahreswechsel_; }

 private:
  std::string separator_;
  std::int32_t jahreswechsel_;
};

}  // namespace kelbonrules_54_0
