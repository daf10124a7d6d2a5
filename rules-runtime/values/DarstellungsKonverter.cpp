/*
 * Resolves presentation settings once at construction and then answers conversion calls from the
 * stored results. The constructor checks the decimal separator and reads the texts and switches;
 * everything about dates goes to the member dates_, built from the same settings. Converting a
 * date text or pattern first asks whether the settings are empty and, if so, hands the input back
 * untouched, while the length, separator and closing-point queries reach dates_ in either case. No
 * method changes a member after construction, so calls may come in any order.
 */
#include "rules-runtime/values/DarstellungsKonverter.hpp"

#include <stdexcept>

#include "rules-runtime/values/UngueltigeDarstellungsInformationException.hpp"

namespace kelbonrules_54_0 {

// The settings are copied first and dates_ is built from that copy, which relies on settings_
// being declared before dates_ in the class. The displayed separator starts as the internal one
// and stays so unless an entry replaces it.
DarstellungsKonverter::DarstellungsKonverter(char internerDezimalTrenner, const DarstellungsInformation& settings,
                                             int defaultYear)
    : settings_(settings),
      dates_(defaultYear, settings_),
      internerDezimalTrenner_(internerDezimalTrenner),
      dezimalTrenner_(internerDezimalTrenner) {
  // A present entry counts even when its value reads like an absent one.
  if (settings_.hasWert("DezimalTrenner")) {
    const std::string& value = settings_.getWert("DezimalTrenner");
    // Just these two one-character texts pass, so an entry that is present but empty is rejected
    // too, and value[0] below exists.
    if (value != "." && value != ",") {
      throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + value +
                                                       "' in Darstellungsinformation.");
    }
    dezimalTrenner_ = value[0];
    dezimalTrennerGegeben_ = true;
  }
  wertWahr_ = settings_.getWert("WertWahr");
  wertFalsch_ = settings_.getWert("WertFalsch");
  // Only the exact text "j" switches a conversion on; an absent entry or "J" leaves it off.
  konvertiereSteuernummer_ = settings_.getWert("KonvertiereSteuernummer") == "j";
  konvertiereEnumerationen_ = settings_.getWert("KonvertiereEnumerationen") == "j";
}

// Null is turned into a default-built settings object, so the other constructor does all the
// checks for both kinds of caller. The pointer is not kept: the settings are copied, and the
// caller's object may go away afterwards.
DarstellungsKonverter::DarstellungsKonverter(char internerDezimalTrenner, const DarstellungsInformation* settings,
                                             int defaultYear)
    : DarstellungsKonverter(internerDezimalTrenner, settings == nullptr ? DarstellungsInformation() : *settings,
                            defaultYear) {}

std::string DarstellungsKonverter::regexDezimalTrenner(int index) {
  switch (index) {
    case 0:
      // The point is escaped because a bare one would match nearly any character in a regular
      // expression.
      return "\\.";
    case 1:
      return ",";
    default:
      throw std::out_of_range("regexDezimalTrenner: index must be 0 or 1");
  }
}

std::string DarstellungsKonverter::displayDatumFormat(const std::string& internalPattern) const {
  return settings_.empty() ? internalPattern : dates_.displayDatumFormat(internalPattern);
}

std::string DarstellungsKonverter::datumToDisplay(const std::string& text, const std::string& internalPattern,
                                                  bool partial) const {
  return settings_.empty() ? text : dates_.datumToDisplay(text, internalPattern, partial, dates_.defaultYear());
}

std::string DarstellungsKonverter::datumFromDisplay(const std::string& text, const std::string& internalPattern,
                                                    bool partial) const {
  return settings_.empty() ? text : dates_.datumFromDisplay(text, internalPattern, partial, dates_.defaultYear());
}

std::string DarstellungsKonverter::datumBereichToDisplay(const std::string& text, const std::string& internalPattern,
                                                         const std::string& internalSeparator,
                                                         const int* yearWrapMode) const {
  return settings_.empty() ? text
                           : dates_.datumBereichToDisplay(text, internalPattern, internalSeparator, yearWrapMode);
}

std::string DarstellungsKonverter::datumBereichFromDisplay(const std::string& text, const std::string& internalPattern,
                                                           const std::string& internalSeparator,
                                                           const int* yearWrapMode) const {
  return settings_.empty() ? text
                           : dates_.datumBereichFromDisplay(text, internalPattern, internalSeparator, yearWrapMode);
}

std::string DarstellungsKonverter::datumBereichTrenner(const std::string& formatSeparator) const {
  return dates_.datumBereichTrenner(formatSeparator);
}

bool DarstellungsKonverter::brauchtSchlusspunkt(const std::string& pattern) const {
  return dates_.brauchtSchlusspunkt(pattern);
}

int DarstellungsKonverter::maxDatumLaenge(const std::string& internalPattern) const {
  return dates_.maxDatumLaenge(internalPattern);
}

int DarstellungsKonverter::minDatumLaenge(const std::string& internalPattern) const {
  return dates_.minDatumLaenge(internalPattern);
}

int DarstellungsKonverter::maxDatumBereichLaenge(const std::string& internalPattern,
                                                 const std::string& rangeSeparator) const {
  return dates_.maxDatumBereichLaenge(internalPattern, rangeSeparator);
}

int DarstellungsKonverter::minDatumBereichLaenge(const std::string& internalPattern,
                                                 const std::string& rangeSeparator) const {
  return dates_.minDatumBereichLaenge(internalPattern, rangeSeparator);
}

}  // namespace kelbonrules_54_0
