// A date text together with the pattern it is written in.
#pragma once

#include <string>
#include <vector>

#include "rules-runtime/values/DatumsTeil.hpp"

namespace kelbonrules_54_0 {

// The number of the separator-delimited piece of the pattern that holds the
// part. Throws std::runtime_error "Illegales TeilbekanntesDatum <pattern>,
// <separator>" when no piece holds it.
unsigned partIndexInPattern(const std::string& pattern, char separator, const DatumsTeil& part);

// A date text and its pattern ("Datum mit Format"), such as 24.12.2026 in
// "dd.MM.yyyy". The operations change both in place and keep them parallel:
// what is added to the pattern is added to the text at the same place.
//
// The part operations (partText, replacePart and those built on them) cut
// the text by the pieces of its pattern between separators (the first
// character that is no part letter: "." in "dd.MM.yyyy", ":" in "HH:mm"), or
// by the letters' positions when it has none; they expect a text laid out
// like its pattern (callers test matchesPattern first). For a text with
// fewer pieces than its pattern, or shorter than the part's positions, a part
// reads as "" and replacing it changes nothing.
class DatumMitFormat {
 public:
  DatumMitFormat(std::string text, std::string pattern);

  const std::string& text() const { return text_; }
  const std::string& pattern() const { return pattern_; }

  // True when the text fits its pattern (its parts list is not empty).
  bool matchesPattern() const;

  // Appends a year part "yyyy" (after the pattern's separator, added when
  // the pattern does not end with it) unless the pattern has a year or an
  // hour: dd.MM with 24.12 and 2026 becomes dd.MM.yyyy with 24.12.2026.
  void addYear(int year);
  // Gives the pattern or the text the trailing separator that only the
  // other one has, so that 24.12. and 24.12 both read with dd.MM.
  void alignTrailingSeparator();
  // Optionally aligns the trailing separator; then adds the year when the
  // given pattern has day and month but no year.
  void prepare(std::string pattern, bool alignSeparator, int year);
  // Puts a month ("01" or "12") and then a day ("01" or the month's last
  // day) in front when the pattern lacks them; patterns with an hour stay.
  // Reading the last day lets the date library's range exceptions through.
  void completeMissingMonthDay(PartialDateBound bound);

  // Partially known dates: unknown parts are written "00" (day, month) or
  // "0000" (year).
  // The text of the part; "" when the pattern lacks it.
  std::string partText(const DatumsTeil& part) const;
  bool isPartUnknown(const DatumsTeil& part) const;
  bool isJahrUnbekannt() const;
  // Puts the new text (of the part's length) in place of the part; true
  // when the text changed. Throws std::runtime_error ("Illegales
  // TeilbekanntesDatum ...") when the pattern lacks the part.
  bool replacePart(const DatumsTeil& part, const std::string& newText);
  // replacePart when the pattern has the part and it is unknown, else false.
  bool replacePartIfUnknown(const DatumsTeil& part, const std::string& newText);
  // Unknown day and month become "01", an unknown year "2000", so that the
  // date parses; the replaced parts are appended to the list (day, month,
  // year).
  void replaceUnknownParts(std::vector<DatumsTeil>& replaced);
  // Writes each listed part back as unknown, at its place in this pattern.
  void restoreParts(const std::vector<DatumsTeil>& parts);
  // Completes an unknown month and day to the earliest or the latest date;
  // the year must be known. Reading the last day of the month lets the date
  // library's range exceptions through.
  void fillUnknownMonthDay(PartialDateBound bound);

 private:
  std::string text_;
  std::string pattern_;
};

}  // namespace kelbonrules_54_0
