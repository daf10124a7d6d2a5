/*
 * Handles values made of two dates of one pattern joined by a separator, on top of the single-date
 * format. A check splits the value, determines the years, parses both dates strictly and then
 * tests their order and the earliest accepted date. The base class supplies the reporting and the
 * diagnosis of a date that fails to parse. Comparison looks at the start dates alone.
 */
#include "rules-runtime/formats/FormatDefinitionDatumBereich.hpp"

#include <stdexcept>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/DatumBereichText.hpp"
#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/TeilbekanntesDatum.hpp"

namespace kelbonrules_54_0 {

namespace {

std::string startText(const std::string& range, const std::string& separator) {
  std::vector<std::string> texte;
  splitDatumBereich(range, separator, texte);
  return texte[0];
}

}  // namespace

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatDefinitionDatenDatumBereich& daten)
    : FormatDefinitionDatum(daten.pattern, daten.zusatzPruefung, teilbekanntheit::BEKANNT),
      separator_(daten.trenner),
      jahreswechsel_(daten.jahreswechsel) {
  // Needs the finished base object and separator_. Pattern "yyyyMMdd" with separator "-" gives the
  // format "JJJJMMTT-JJJJMMTT" and length 17, while getFormat still answers the pattern of one
  // date.
  setBereich(feldtyp::DATUM_BEREICH, getFormat() + separator_ + getFormat());
}

std::int32_t FormatDefinitionDatumBereich::check(FormatCheckContext& context,
                                                 const IMetaDataValidierung& validierung) const {
  const DarstellungsKonverter& konverter = *context.getPresentation();
  const std::string dispPattern = konverter.displayDatumFormat(getFormat());
  const std::string sep = konverter.datumBereichTrenner(separator_);
  const std::string germanRange = germanPattern(dispPattern + sep + dispPattern);
  const Platzhalter rangeFormat{{placeholder::TIME_INTERVAL_FORMAT, germanRange}};

  const std::string& wert = context.getValue();
  // Tested before the split so that a missing separator is reported under a key of its own.
  if (!sep.empty() && wert.find(sep) == std::string::npos) {
    return report(datumFehler::BEREICH_FORMAT_FALSCH, errorkeys::datumBereichTrennerFehlt, context, rangeFormat);
  }
  std::vector<std::string> texte;
  splitDatumBereich(wert, sep, texte);
  // A value such as "-31.12.2023" has an empty start and ends here, before any parsing.
  if (texte[0].empty() || texte[1].empty()) {
    return report(datumFehler::BEREICH_FORMAT_FALSCH, errorkeys::datumBereichFormatFalsch, context, rangeFormat);
  }

  const bool schlusspunkt = konverter.brauchtSchlusspunkt(getFormat());
  std::vector<int> jahre;
  // Both years are worked out in one call, since a range such as 01.12. to 31.01. can cross the
  // turn of the year. It must precede the two prepare calls, which take jahre[0] and jahre[1].
  rangeYears(dispPattern, texte, jahreswechsel_, validierung.getPeriodYear(), schlusspunkt, jahre);
  DatumMitFormat start(texte[0], dispPattern);
  DatumMitFormat ende(texte[1], dispPattern);
  start.prepare(dispPattern, schlusspunkt, jahre[0]);
  ende.prepare(dispPattern, schlusspunkt, jahre[1]);

  boost::posix_time::ptime von;
  boost::posix_time::ptime bis;
  try {
    // The start is parsed first, so when both dates are wrong only the start is reported.
    von = parseDatumStrict(start);
  } catch (const std::runtime_error&) {
    return diagnose(start, germanPattern(dispPattern), context, germanRange, DatumRolle::START);
  }
  try {
    bis = parseDatumStrict(ende);
  } catch (const std::runtime_error&) {
    return diagnose(ende, germanPattern(dispPattern), context, germanRange, DatumRolle::ENDE);
  }
  // Equal dates pass, so a range may cover a single day.
  if (bis < von) {
    return report(datumFehler::BEREICH_ENDE_VOR_START, errorkeys::datumBereichNichtGueltig, context, rangeFormat);
  }
  // The end, not before the start, needs no test of its own.
  const boost::gregorian::date tag = von.date();
  // With the additional check the calendar limit needs no test, because a year from 1900 on lies
  // after 1583.
  if (hasZusatzPruefung()) {
    if (tag.year() >= ERSTES_JAHR_ZUSATZPRUEFUNG) return formatCheckResult::VALID;
    return report(datumFehler::BEREICH_VOR_1900, errorkeys::datumBereichDatumFalsch, context, rangeFormat);
  }
  if (tag.julian_day() >= ERSTER_JULIANISCHER_TAG) return formatCheckResult::VALID;
  return report(datumFehler::BEREICH_VOR_1583, errorkeys::datumBereichDatumFalsch, context, rangeFormat);
}

std::string FormatDefinitionDatumBereich::convert(const std::string& value, const DarstellungsKonverter* konverter,
                                                  bool toDisplay, const IDefdatenSteuernummer*) const {
  if (value.empty() || konverter == nullptr) return value;
  return toDisplay ? konverter->datumBereichToDisplay(value, getFormat(), separator_, &jahreswechsel_)
                   : konverter->datumBereichFromDisplay(value, getFormat(), separator_, &jahreswechsel_);
}

std::int32_t FormatDefinitionDatumBereich::compare(const std::string& a, const std::string& b) const {
  // The base class must be named here, as an unqualified call would call this method again without
  // end. Ranges with the same start count as equal, whatever their ends.
  return FormatDefinitionDatum::compare(startText(a, separator_), startText(b, separator_));
}

}  // namespace kelbonrules_54_0
