/*
 * Converts dates and date ranges between an internal pattern and the form shown to users, as the
 * settings for part order, separators and optional zeros demand. The constructor reads and checks
 * the settings once; after that each conversion derives the display pattern from the internal one,
 * reads the text in one of the two and writes it in the other. Ranges are split, given their years
 * and sent date by date through the same conversion. The length limits come from the same display
 * pattern.
 */
#include "rules-runtime/values/DatumsDarstellung.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "rules-runtime/values/DatumBereichText.hpp"
#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/DatumPattern.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/UngueltigeDarstellungsInformationException.hpp"

namespace kelbonrules_54_0 {

namespace {

const std::string NULL_TEXT = "null";

// A setting counts as absent only when it holds the word null; an empty text counts as given.
bool isGiven(const std::string& value) { return value != NULL_TEXT; }

bool isValidOrder(const std::string& order) {
  // These are all six arrangements of J, M and T, so an accepted order holds year, month and day
  // exactly once each.
  static const std::array<std::string, 6> orders = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};
  return std::find(orders.begin(), orders.end(), order) != orders.end();
}

int lengthWithoutQuotes(const std::string& pattern) {
  // Quotes mark the literal T in a pattern and do not appear in the date text: dd'T'HH has seven
  // characters but stands for five.
  return static_cast<int>(std::count_if(pattern.begin(), pattern.end(), [](char c) { return c != '\''; }));
}

using DateConversion = std::string (DatumsDarstellung::*)(const std::string&, const std::string&, bool, int) const;

// Reads the date in the source pattern, writes it in the target pattern and
// puts its unknown parts back at their places in the target.
std::string convertKeepingUnknownParts(const std::string& text, const std::string& sourcePattern,
                                       const std::string& targetPattern, bool partial, int year) {
  DatumMitFormat datum(text, sourcePattern);
  std::vector<DatumsTeil> replaced;
  if (partial) {
    // An unknown day or month of 00 would keep the date library from building a date, so it gets a
    // real value for the trip through the parser.
    datum.replaceUnknownParts(replaced);
  }
  DatumMitFormat result(reformatDatum(std::move(datum), targetPattern, year), targetPattern);
  // The list remembers parts, not positions, so they are found again in the target: 00.12.2026 is
  // read as 01.12.2026, written as 2026-12-01 in yyyy-MM-dd and ends as 2026-12-00.
  result.restoreParts(replaced);
  return result.text();
}

}  // namespace

DatumsDarstellung::DatumsDarstellung(int defaultYear, const DarstellungsInformation& settings)
    : datumTrenner_(settings.getWert("DatumTrenner")),
      datumBereichTrenner_(settings.getWert("DatumBereichTrenner")),
      nullenOptional_(settings.getWert("DatumNullenOptional") == "j"),
      defaultYear_(defaultYear) {
  const std::string& order = settings.getWert("DatumReihenfolge");
  if (isGiven(order)) {
    if (!isValidOrder(order)) {
      throw UngueltigeDarstellungsInformationException("Ungueltige Reihenfolge '" + order +
                                                       "' fuer Datumsbestandteile.");
    }
    for (const char letter : order) {
      order_.push_back(datumsTeilOfOrderLetter(letter));
    }
  }
  // This comes last because the check reads the finished order_ along with the separators.
  validate(settings);
}

void DatumsDarstellung::validate(const DarstellungsInformation& settings) const {
  const std::string& nullenOptional = settings.getWert("DatumNullenOptional");
  // The constructor has already treated every value but j as no; this test makes sure that such a
  // value was n or null.
  if (nullenOptional != NULL_TEXT && nullenOptional != "j" && nullenOptional != "n") {
    throw UngueltigeDarstellungsInformationException("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" +
                                                     nullenOptional + "'");
  }
  if (isGiven(datumTrenner_)) {
    if (datumTrenner_ == " ") {
      throw UngueltigeDarstellungsInformationException("Datumstrenner darf nicht das Leerzeichen sein");
    }
    // An empty separator passes this test, which permits dates written without one, whereas the
    // range separator below must have exactly one character.
    if (datumTrenner_.size() > 1) {
      throw UngueltigeDarstellungsInformationException("Datumstrenner darf nur ein Zeichen umfassen ('" +
                                                       datumTrenner_ + "')");
    }
  }
  if (isGiven(datumBereichTrenner_) && datumBereichTrenner_.size() != 1) {
    throw UngueltigeDarstellungsInformationException("DatumsBereichtrenner darf nur ein Zeichen umfassen");
  }
  const int given = int{isGiven(datumTrenner_)} + int{isGiven(datumBereichTrenner_)} + int{!order_.empty()};
  // The three settings belong together: a DatumTrenner alone makes the count 1 and is refused,
  // while 0 keeps the internal form and 3 defines a full display form.
  if (given != 0 && given != 3) {
    throw UngueltigeDarstellungsInformationException(
        std::string("Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' ") +
        "oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert "
        "spezifiziert werden.");
  }
  // Without a separator, dates with optional zeros cannot be read back with certainty: 1112026
  // could be 1.11.2026 or 11.1.2026.
  if (nullenOptional_ && (!isGiven(datumTrenner_) || datumTrenner_.empty())) {
    throw UngueltigeDarstellungsInformationException(
        "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
  }
  // With equal separators, the split of a range could not tell its own separator from those inside
  // the dates.
  if (isGiven(datumTrenner_) && datumTrenner_ == datumBereichTrenner_) {
    throw UngueltigeDarstellungsInformationException("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
  }
}

std::string DatumsDarstellung::datumBereichTrenner(const std::string& formatSeparator) const {
  return isGiven(datumBereichTrenner_) ? datumBereichTrenner_ : formatSeparator;
}

std::string DatumsDarstellung::displayDatumFormat(const std::string& internalPattern) const {
  // Patterns with an hour keep their internal form, whatever the settings say.
  if (internalPattern.find("HH") != std::string::npos || (order_.empty() && !nullenOptional_)) {
    return internalPattern;
  }
  if (order_.empty()) {
    return patternWithOptionalZeros(internalPattern);
  }
  const std::string separator = isGiven(datumTrenner_) ? datumTrenner_ : separatorOfPattern(internalPattern);
  std::vector<std::string> parts;
  for (const DatumsTeil& part : order_) {
    // Parts the internal pattern lacks are left out, so one order serves shorter patterns too.
    // With TMJ, a point and optional zeros, yyyy-MM-dd becomes d.M.yyyy and MM-dd becomes d.M.
    if (!part.occursIn(internalPattern)) {
      continue;
    }
    if (part == DatumsTeil::YEAR) {
      parts.push_back(YEAR_PATTERN);
    } else if (part == DatumsTeil::MONTH) {
      parts.emplace_back(nullenOptional_ ? "M" : "MM");
    } else {
      parts.emplace_back(nullenOptional_ ? "d" : "dd");
    }
  }
  return join(parts, separator);
}

bool DatumsDarstellung::brauchtSchlusspunkt(const std::string& pattern) const {
  // Testing the front and the back of the order picks TMJ, TJM and JTM, the three in which the day
  // comes before the month once the year is dropped, as in 24.12. with its closing point. The test
  // for an empty order must precede front and back, which need an element.
  return datumTrenner_ == "." && hasDayMonthWithoutYear(pattern) && !order_.empty() &&
         (order_.front() == DatumsTeil::DAY || order_.back() == DatumsTeil::MONTH);
}

std::string DatumsDarstellung::datumToDisplay(const std::string& text, const std::string& internalPattern, bool partial,
                                              int year) const {
  return convertKeepingUnknownParts(text, internalPattern, displayDatumFormat(internalPattern), partial, year);
}

std::string DatumsDarstellung::datumFromDisplay(const std::string& text, const std::string& internalPattern,
                                                bool partial, int year) const {
  // The two patterns swap roles compared with datumToDisplay, and the caller passes the internal
  // pattern in both directions.
  return convertKeepingUnknownParts(text, displayDatumFormat(internalPattern), internalPattern, partial, year);
}

namespace {

// Splits a range at its separator, gives its dates their years (read in the
// source pattern) and converts each date alone.
std::string convertRange(const DatumsDarstellung& dates, DateConversion convertDate, const std::string& text,
                         const std::string& sourcePattern, const std::string& internalPattern,
                         const std::string& sourceSeparator, const std::string& targetSeparator, int yearWrapMode) {
  std::vector<std::string> texts;
  splitDatumBereich(text, sourceSeparator, texts);
  std::vector<int> years;
  // Both years are settled before either date is converted, because they are worked out from the
  // two texts together. Both lists must hold two entries by the time of the return.
  rangeYears(sourcePattern, texts, yearWrapMode, dates.defaultYear(), dates.brauchtSchlusspunkt(sourcePattern), years);
  // Range dates are converted with partial set to false, so parts written as 00 get no replacement
  // value here.
  return (dates.*convertDate)(texts[0], internalPattern, false, years[0]) + targetSeparator +
         (dates.*convertDate)(texts[1], internalPattern, false, years[1]);
}

}  // namespace

std::string DatumsDarstellung::datumBereichToDisplay(const std::string& text, const std::string& internalPattern,
                                                     const std::string& internalSeparator,
                                                     const int* yearWrapMode) const {
  return convertRange(*this, &DatumsDarstellung::datumToDisplay, text, internalPattern, internalPattern,
                      internalSeparator, datumBereichTrenner(internalSeparator),
                      yearWrapMode == nullptr ? jahreswechsel::KEINER : *yearWrapMode);
}

std::string DatumsDarstellung::datumBereichFromDisplay(const std::string& text, const std::string& internalPattern,
                                                       const std::string& internalSeparator,
                                                       const int* yearWrapMode) const {
  // The source pattern is the display form, used only for the years; datumFromDisplay derives it
  // again from the internal pattern, which is why that one is passed on as well. A null
  // yearWrapMode means jahreswechsel::KEINER.
  return convertRange(*this, &DatumsDarstellung::datumFromDisplay, text, displayDatumFormat(internalPattern),
                      internalPattern, datumBereichTrenner(internalSeparator), internalSeparator,
                      yearWrapMode == nullptr ? jahreswechsel::KEINER : *yearWrapMode);
}

int DatumsDarstellung::minDatumLaenge(const std::string& internalPattern) const {
  // The shortest text follows the display pattern as it stands: d.M.yyyy allows 8 characters, as
  // in 1.1.2026.
  return lengthWithoutQuotes(displayDatumFormat(internalPattern));
}

int DatumsDarstellung::maxDatumLaenge(const std::string& internalPattern) const {
  std::string displayed = displayDatumFormat(internalPattern);
  // The closing point counts towards the maximum only. With a point and TMJ, d.M has a minimum of
  // 3, while the maximum is that of dd.MM. and therefore 6.
  if (brauchtSchlusspunkt(displayed)) {
    displayed += '.';
  }
  return lengthWithoutQuotes(patternWithFullDayMonth(displayed));
}

int DatumsDarstellung::minDatumBereichLaenge(const std::string& internalPattern,
                                             const std::string& rangeSeparator) const {
  // Two dates and one separator: with d.M.yyyy and a separator of one character the minimum is 2 *
  // 8 + 1 = 17, and the maximum below is 2 * 10 + 1 = 21.
  return 2 * minDatumLaenge(internalPattern) + static_cast<int>(datumBereichTrenner(rangeSeparator).size());
}

int DatumsDarstellung::maxDatumBereichLaenge(const std::string& internalPattern,
                                             const std::string& rangeSeparator) const {
  return 2 * maxDatumLaenge(internalPattern) + static_cast<int>(datumBereichTrenner(rangeSeparator).size());
}

const DatumsTeil& datumsTeilOfOrderLetter(char letter) {
  switch (letter) {
    case 'J':
      return DatumsTeil::YEAR;
    case 'M':
      return DatumsTeil::MONTH;
    case 'T':
      return DatumsTeil::DAY;
    default:
      // The constructor checks the order before it comes here, so its letters do not reach this
      // case.
      throw std::invalid_argument("Unbekannter Buchstabe der DatumReihenfolge: " + std::string(1, letter));
  }
}

std::string patternWithOptionalZeros(const std::string& pattern) {
  return replaceAll(replaceAll(pattern, "dd", "d"), "MM", "M");
}

std::string patternWithFullDayMonth(const std::string& pattern) {
  std::string result = pattern;
  // Doubling is done only where the pair is missing, since a pattern that already has dd would
  // otherwise get dddd.
  if (result.find("dd") == std::string::npos) {
    result = replaceAll(result, "d", "dd");
  }
  if (result.find("MM") == std::string::npos) {
    result = replaceAll(result, "M", "MM");
  }
  return result;
}

std::string reformatDatum(DatumMitFormat datum, const std::string& targetPattern, int year) {
  // The alignment has to precede addYear, which appends straight after a separator that the
  // pattern ends with. The datum is a copy, so the caller's object keeps its text.
  datum.alignTrailingSeparator();
  if (hasDayMonthWithoutYear(datum.pattern())) {
    datum.addYear(year);
  }
  // A text that does not fit its pattern raises no error here but comes out as 1 January 1970 in
  // the target pattern.
  return formatDatum(parseDatum(datum), targetPattern);
}

}  // namespace kelbonrules_54_0
