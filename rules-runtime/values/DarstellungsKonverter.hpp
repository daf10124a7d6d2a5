// A caller's presentation settings resolved once for the conversions of the
// rules runtime.
#pragma once

#include <string>

#include "rules-runtime/core/DarstellungsInformation.hpp"
#include "rules-runtime/values/DatumsDarstellung.hpp"

namespace kelbonrules_54_0 {

// The presentation settings of one use ("Darstellungskonverter"): the
// displayed decimal separator ("DezimalTrenner", "." or ","), the displayed
// texts of true and false ("WertWahr", "WertFalsch"), whether tax numbers and
// enumerations are converted ("KonvertiereSteuernummer",
// "KonvertiereEnumerationen" = "j") and the date settings. It owns a copy of
// the settings and is read-only after construction; it holds no static state.
class DarstellungsKonverter {
 public:
  // Throws UngueltigeDarstellungsInformationException for invalid settings:
  // first the date settings' tests (DatumsDarstellung), then the decimal
  // separator. The default year is given to dates and ranges without year.
  DarstellungsKonverter(char internerDezimalTrenner, const DarstellungsInformation& settings, int defaultYear);
  // The same for callers that hold the settings by pointer; null means no
  // settings at all.
  DarstellungsKonverter(char internerDezimalTrenner, const DarstellungsInformation* settings, int defaultYear);

  bool konvertiereSteuernummer() const { return konvertiereSteuernummer_; }
  bool konvertiereEnumerationen() const { return konvertiereEnumerationen_; }
  bool dezimalTrennerGegeben() const { return dezimalTrennerGegeben_; }
  // The displayed decimal separator; the internal one unless one is set.
  char dezimalTrenner() const { return dezimalTrenner_; }
  char internerDezimalTrenner() const { return internerDezimalTrenner_; }
  bool isDezimalKomma() const { return dezimalTrenner_ != '.'; }
  // "null" when the setting is absent.
  const std::string& wertWahr() const { return wertWahr_; }
  const std::string& wertFalsch() const { return wertFalsch_; }

  // The decimal separator for a regular expression: index 0 gives an
  // escaped point "\.", index 1 gives ",". Throws std::out_of_range for
  // another index.
  static std::string regexDezimalTrenner(int index);

  // The date conversions of DatumsDarstellung. These five give their text
  // back unchanged when the settings are empty; dates without year take the
  // default year.
  std::string displayDatumFormat(const std::string& internalPattern) const;
  std::string datumToDisplay(const std::string& text, const std::string& internalPattern, bool partial) const;
  std::string datumFromDisplay(const std::string& text, const std::string& internalPattern, bool partial) const;
  std::string datumBereichToDisplay(const std::string& text, const std::string& internalPattern,
                                    const std::string& internalSeparator, const int* yearWrapMode) const;
  std::string datumBereichFromDisplay(const std::string& text, const std::string& internalPattern,
                                      const std::string& internalSeparator, const int* yearWrapMode) const;
  // These apply the date settings whether or not there are any.
  std::string datumBereichTrenner(const std::string& formatSeparator) const;
  bool brauchtSchlusspunkt(const std::string& pattern) const;
  int maxDatumLaenge(const std::string& internalPattern) const;
  int minDatumLaenge(const std::string& internalPattern) const;
  int maxDatumBereichLaenge(const std::string& internalPattern, const std::string& rangeSeparator) const;
  int minDatumBereichLaenge(const std::string& internalPattern, const std::string& rangeSeparator) const;

 private:
  DarstellungsInformation settings_;
  DatumsDarstellung dates_;
  bool konvertiereSteuernummer_ = false;
  bool konvertiereEnumerationen_ = false;
  bool dezimalTrennerGegeben_ = false;
  std::string wertWahr_;
  std::string wertFalsch_;
  char internerDezimalTrenner_;
  char dezimalTrenner_;
};

}  // namespace kelbonrules_54_0
