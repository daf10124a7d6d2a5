// How a caller wants dates and date ranges displayed, and the conversions of
// their texts between the internal and the displayed form.
#pragma once

#include <string>
#include <vector>

#include "rules-runtime/core/DarstellungsInformation.hpp"
#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumsTeil.hpp"

namespace kelbonrules_54_0 {

// The date settings of a caller's presentation settings ("Datumsdarstellung"):
// the separator within a date ("DatumTrenner"), the separator of the two dates
// of a range ("DatumBereichTrenner"), the order of year (J), month (M) and day
// (T) ("DatumReihenfolge"), whether day and month drop their leading zeros
// ("DatumNullenOptional" = "j"), and the year of dates that have none.
// Absent settings read as "null"; an empty text is a given value. Read-only
// after construction.
class DatumsDarstellung {
 public:
  // Validates the settings; throws UngueltigeDarstellungsInformationException
  // for the first failing test: the order, the value of
  // "DatumNullenOptional", "DatumTrenner" (one character, not a blank),
  // "DatumBereichTrenner" (one character; an empty one too fails), all three of
  // separator, range separator and order or none, "DatumNullenOptional"
  // without a separator, equal separators.
  DatumsDarstellung(int defaultYear, const DarstellungsInformation& settings);

  // The displayed range separator: the setting, else the format's own. Never
  // empty from the setting, which the constructor refuses then.
  std::string datumBereichTrenner(const std::string& formatSeparator) const;
  // The displayed pattern of an internal date pattern, in the caller's order
  // and separator: with ".", "TMJ", "yyyyMMdd" becomes "dd.MM.yyyy". Parts the
  // internal pattern lacks are left out; patterns with an hour stay.
  std::string displayDatumFormat(const std::string& internalPattern) const;
  // Whether a displayed day-month date in this pattern may end with a point
  // (24.12.): the separator is "." and the order begins with the day or ends
  // with the month.
  bool brauchtSchlusspunkt(const std::string& pattern) const;

  // Date texts between internal and displayed form; a date without year is
  // read in the given year. With partial set, unknown parts ("00", "0000")
  // are kept at their new places. The date library's range exceptions pass
  // (the callers check a value formally before converting it).
  std::string datumToDisplay(const std::string& text, const std::string& internalPattern, bool partial, int year) const;
  std::string datumFromDisplay(const std::string& text, const std::string& internalPattern, bool partial,
                               int year) const;
  // Range texts between internal and displayed form; the year-wrap mode of
  // the range format decides the years of dates without year (null reads as
  // no wrap). A text without its separator is both dates at once.
  std::string datumBereichToDisplay(const std::string& text, const std::string& internalPattern,
                                    const std::string& internalSeparator, const int* yearWrapMode) const;
  std::string datumBereichFromDisplay(const std::string& text, const std::string& internalPattern,
                                      const std::string& internalSeparator, const int* yearWrapMode) const;

  // Lengths of displayed texts of an internal pattern; the maximum counts a
  // closing point and two digits for day and month.
  int minDatumLaenge(const std::string& internalPattern) const;
  int maxDatumLaenge(const std::string& internalPattern) const;
  int minDatumBereichLaenge(const std::string& internalPattern, const std::string& rangeSeparator) const;
  int maxDatumBereichLaenge(const std::string& internalPattern, const std::string& rangeSeparator) const;

  int defaultYear() const { return defaultYear_; }

 private:
  void validate(const DarstellungsInformation& settings) const;

  std::string datumTrenner_;
  std::string datumBereichTrenner_;
  std::vector<DatumsTeil> order_;
  bool nullenOptional_;
  int defaultYear_;
};

// The part descriptor of an order letter: 'J' year, 'M' month, 'T' day.
// Throws std::invalid_argument for any other letter.
const DatumsTeil& datumsTeilOfOrderLetter(char letter);

// The pattern with "dd" as "d" and "MM" as "M".
std::string patternWithOptionalZeros(const std::string& pattern);
// The pattern with "d" as "dd" and "M" as "MM", unless it holds them already.
std::string patternWithFullDayMonth(const std::string& pattern);

// The date re-written in the target pattern: the trailing separator aligned,
// a day-month date given the year, read leniently and formatted. The date
// library's range exceptions pass.
std::string reformatDatum(DatumMitFormat datum, const std::string& targetPattern, int year);

}  // namespace kelbonrules_54_0
