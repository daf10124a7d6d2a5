/*
 * Checks, describes, converts and orders the values of date fields. A check reads the value with
 * the display pattern, settles unknown parts if the format permits them, parses strictly and then
 * tests the earliest accepted year or day. A failed parse goes to diagnose, which works out the
 * most fitting message, and report fills in its placeholders. Comparison works with the record's
 * own pattern instead of the display one. The members are set during construction, where the range
 * format replaces three of them through setBereich.
 */
#include "rules-runtime/formats/FormatDefinitionDatum.hpp"

#include <cctype>
#include <exception>
#include <optional>
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/core/ValidationLogger.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/TeilbekanntesDatum.hpp"

namespace kelbonrules_54_0 {

namespace {

// The month letter is the same in both spellings, so only day and year change: "yyyyMMdd" becomes
// "JJJJMMTT".
std::string formatText(const std::string& pattern) { return replaceChar(replaceChar(pattern, 'd', 'T'), 'y', 'J'); }

// Quotes mark literal text in a pattern and are not part of a value, so "yyyy'-'MM" counts 7. The
// result is an int because getWert hands it out in a boost::any, which must be cast to exactly the
// stored type.
int lengthWithoutQuotes(const std::string& pattern) {
  int length = 0;
  for (const char c : pattern) length += c == '\'' ? 0 : 1;
  return length;
}

// The number of the text's leading digits; 0 when it has none.
int leadingNumber(const std::string& text) {
  int value = 0;
  // Stopping after nine digits keeps the value at 999999999 or less, which fits a 32-bit int.
  // "12a" gives 12.
  for (std::size_t i = 0; i < text.size() && i < 9 && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Turns each failure into nullopt so that compare can order texts that are no dates: the pattern
// test stops misshapen texts, the catch those whose numbers form no date.
std::optional<boost::posix_time::ptime> zeitpunkt(const std::string& text, const std::string& pattern) {
  const DatumMitFormat datum(text, pattern);
  if (!datum.matchesPattern()) return std::nullopt;
  try {
    return parseTeilbekanntesDatum(datum);
  } catch (const std::exception&) {  // the date library's range errors
    return std::nullopt;
  }
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const FormatDefinitionDatenDatum& daten)
    : FormatDefinitionDatum(daten.pattern, daten.zusatzPruefung, daten.teilbekanntheit) {}

// The range format is built through this constructor too. pattern_ keeps the parser's letters for
// parsing and conversion, while format_ holds the German spelling that getWert answers.
FormatDefinitionDatum::FormatDefinitionDatum(const std::string& pattern, bool zusatzPruefung,
                                             std::int32_t teilbekanntheit)
    : feldtyp_(feldtyp::DATUM),
      format_(formatText(pattern)),
      laenge_(lengthWithoutQuotes(pattern)),
      pattern_(pattern),
      zusatzPruefung_(zusatzPruefung),
      teilbekanntheit_(teilbekanntheit) {}

// Changes only what getWert answers. pattern_ stays the pattern of one date, on which the range's
// parsing and conversion rely.
void FormatDefinitionDatum::setBereich(const std::string& feldtyp, const std::string& format) {
  feldtyp_ = feldtyp;
  format_ = formatText(format);
  laenge_ = static_cast<int>(format.size());
}

std::int32_t FormatDefinitionDatum::check(FormatCheckContext& context, const IMetaDataValidierung& validierung) const {
  const ValidationLogger* logger = context.getLogger();
  if (logger != nullptr && logger->isInfoEnabled()) logger->info("Validiere Datum <###> .");
  const DarstellungsKonverter& konverter = *context.getPresentation();
  const std::string dispPattern = konverter.displayDatumFormat(pattern_);
  // Only messages read the German text, so a valid date never builds it.
  const auto dateFormat = [&dispPattern] {
    return Platzhalter{{placeholder::DATE_FORMAT, germanPattern(dispPattern)}};
  };

  DatumMitFormat datum(context.getValue(), dispPattern);
  // Has to run before the pattern is matched, since a day-month value gets the period year here.
  datum.prepare(pattern_, konverter.brauchtSchlusspunkt(pattern_), validierung.getPeriodYear());
  if (teilbekanntheit_ != teilbekanntheit::BEKANNT) {
    if (!datum.matchesPattern()) {
      return report(datumFehler::FORMAT_FALSCH, errorkeys::datumFormatFalsch, context, dateFormat());
    }
    // An empty text means that the partial knowledge found in the value is allowed.
    const std::string text = getRuntimeFormalErrorText(checkTeilbekanntheit(datum, teilbekanntheit_));
    if (!text.empty()) return reportFormalError(errorkeys::datumFalsch, text, context);
    std::vector<DatumsTeil> ersetzt;
    // Permitted unknown parts must be replaced before the strict parse below, which needs a
    // complete date. The list of replaced parts is not used afterwards.
    datum.replaceUnknownParts(ersetzt);
  }

  boost::posix_time::ptime zeit;
  try {
    zeit = parseDatumStrict(datum);
  } catch (const std::runtime_error&) {
    return diagnose(datum, germanPattern(dispPattern), context, "", DatumRolle::EINZELN);
  }
  const boost::gregorian::date tag = zeit.date();
  // Tested before the calendar limit, so with the additional check a date in 1500 is reported as
  // before 1900, not as before 1583. The year 1899 is refused, 1900 passes.
  if (zusatzPruefung_ && tag.year() < ERSTES_JAHR_ZUSATZPRUEFUNG) {
    return report(datumFehler::VOR_1900, errorkeys::datumFalsch, context, dateFormat());
  }
  // 16 October 1583 is day 2299527 and passes; the day before, 2299526, is refused.
  if (tag.julian_day() >= ERSTER_JULIANISCHER_TAG) return formatCheckResult::VALID;
  return report(datumFehler::VOR_1583, errorkeys::datumFalsch, context, dateFormat());
}

std::int32_t FormatDefinitionDatum::report(std::int32_t fehlerId, const std::string& key,
                                           const FormatCheckContext& context, const Platzhalter& platzhalter) {
  std::string text = getRuntimeFormalErrorText(fehlerId);
  // Each replacement works on the result of the previous one, so a later name is also replaced
  // inside a value inserted earlier. Keep this in mind when changing the order of a list.
  for (const auto& [name, wert] : platzhalter) text = replaceAll(std::move(text), name, wert);
  return reportFormalError(key, text, context);
}

// Expects a date that the strict parse has already refused and searches for the cause in a fixed
// order: year, month, leap day, day. A text that does not match the pattern, or a part that reads
// as 0, such as day "00", gets the general format message at the end.
std::int32_t FormatDefinitionDatum::diagnose(const DatumMitFormat& d, const std::string& germanSingle,
                                             const FormatCheckContext& context, const std::string& germanRange,
                                             DatumRolle rolle) const {
  const bool einzeln = rolle == DatumRolle::EINZELN;
  if (d.matchesPattern()) {
    const int tag = leadingNumber(d.partText(DatumsTeil::DAY));
    const int monat = leadingNumber(d.partText(DatumsTeil::MONTH));
    const int jahr = leadingNumber(d.partText(DatumsTeil::YEAR));
    if (tag != 0 && monat != 0 && jahr != 0) {
      const std::string& key = einzeln ? errorkeys::datumFormatFalsch : errorkeys::datumBereichFormatFalsch;
      // Comes before the month and day tests, so 31.02.1850 is reported for its year when the
      // additional check is on.
      if (zusatzPruefung_ && jahr < ERSTES_JAHR_ZUSATZPRUEFUNG) {
        return einzeln ? report(datumFehler::VOR_1900, key, context, {{placeholder::DATE_FORMAT, germanSingle}})
                       : report(datumFehler::BEREICH_VOR_1900, key, context,
                                {{placeholder::TIME_INTERVAL_FORMAT, germanRange}});
      }
      const auto pick = [rolle](std::int32_t single, std::int32_t start, std::int32_t end) {
        return rolle == DatumRolle::EINZELN ? single : (rolle == DatumRolle::START ? start : end);
      };
      std::int32_t fehlerId = 0;
      Platzhalter platzhalter{{placeholder::DATE_FORMAT, germanSingle}};
      // The month is blamed before the day: 31.13.2023 reports month 13.
      if (monat >= 13) {
        fehlerId = pick(datumFehler::MONAT_FALSCH, datumFehler::START_MONAT_FALSCH, datumFehler::ENDE_MONAT_FALSCH);
        platzhalter.emplace_back(placeholder::DATE_STRING_MONTH, toString(monat));
      } else if (tag == 29 && monat == 2) {
        fehlerId =
            pick(datumFehler::KEIN_SCHALTJAHR, datumFehler::START_KEIN_SCHALTJAHR, datumFehler::ENDE_KEIN_SCHALTJAHR);
        platzhalter.emplace_back(placeholder::DATE_STRING, d.text());
        platzhalter.emplace_back(placeholder::DATE_STRING_YEAR, toString(jahr));
      } else {
        // What remains is blamed on the day, such as 31.04.2023 or 30.02.2023; 29.02.2023 has
        // already taken the leap-year branch.
        fehlerId = pick(datumFehler::TAG_FALSCH, datumFehler::START_TAG_FALSCH, datumFehler::ENDE_TAG_FALSCH);
        platzhalter.emplace_back(placeholder::DATE_STRING, d.text());
        platzhalter.emplace_back(placeholder::DATE_STRING_DAY, toString(tag));
      }
      if (!einzeln) platzhalter.emplace_back(placeholder::TIME_INTERVAL_FORMAT, germanRange);
      return report(fehlerId, key, context, platzhalter);
    }
  }
  return einzeln ? report(datumFehler::FORMAT_FALSCH, errorkeys::datumFormatFalsch, context,
                          {{placeholder::DATE_FORMAT, germanSingle}})
                 : report(datumFehler::BEREICH_FORMAT_FALSCH, errorkeys::datumBereichFormatFalsch, context,
                          {{placeholder::TIME_INTERVAL_FORMAT, germanRange}});
}

const boost::any& FormatDefinitionDatum::getWert(const std::string& key) const {
  // One number serves as both minimum and maximum, because the length is taken from the pattern.
  // The returned reference points into this object and is valid only as long as it lives.
  if (key == MetaFeldKeys::KEY_MinLaenge || key == MetaFeldKeys::KEY_MaxLaenge) return laenge_;
  if (key == MetaFeldKeys::KEY_Feldtyp) return feldtyp_;
  if (key == MetaFeldKeys::KEY_Format) return format_;
  return keinWert();
}

std::string FormatDefinitionDatum::getLeerwertText(const IMetaDataValidierung&, const DarstellungsInformation*) const {
  return std::string();
}

std::string FormatDefinitionDatum::convert(const std::string& value, const DarstellungsKonverter* konverter,
                                           bool toDisplay, const IDefdatenSteuernummer*) const {
  if (value.empty() || konverter == nullptr) return value;
  return toDisplay ? konverter->datumToDisplay(value, pattern_, isTeilbekannt())
                   : konverter->datumFromDisplay(value, pattern_, isTeilbekannt());
}

std::int32_t FormatDefinitionDatum::compare(const std::string& a, const std::string& b) const {
  // Time points are compared instead of texts because text order can differ from date order: with
  // "dd.MM.yyyy", 02.01.2024 sorts before 01.02.2024, although its text is the greater one.
  const auto x = zeitpunkt(a, pattern_);
  const auto y = zeitpunkt(b, pattern_);
  if (x == y) return 0;   // also two texts that do not parse
  return x < y ? -1 : 1;  // nullopt sorts first
}

std::string FormatDefinitionDatum::germanPattern(const std::string& pattern) {
  // The order of the steps matters. Shrinking "dd" to "d" first makes both spellings end as "TT"
  // instead of "TTTT", and "MM" is treated likewise. The "a" comes last, as the M letters of
  // "AM/PM" would otherwise be doubled.
  std::string text = replaceAll(pattern, "dd", "d");
  text = replaceAll(std::move(text), "d", "TT");
  text = replaceAll(std::move(text), "MM", "M");
  text = replaceAll(std::move(text), "y", "J");
  text = replaceAll(std::move(text), "M", "MM");
  return replaceAll(std::move(text), "a", "AM/PM");
}

}  // namespace kelbonrules_54_0
