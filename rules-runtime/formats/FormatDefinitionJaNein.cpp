/*
 * Checks, describes, converts and orders a field that holds one of two texts. The constructor
 * copies both texts and stores the answers of getWert as boost::any members, because getWert
 * returns references. check expects the display form where the settings give one, whereas compare
 * knows only the record's texts, so values are to be brought back through convert before they are
 * compared.
 */
#include "rules-runtime/formats/FormatDefinitionJaNein.hpp"

#include <algorithm>
#include <utility>

#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/formats/detail/WahrheitsTexte.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

// The lengths and the boost::any copies read the two strings, which therefore must stay declared
// before them in the class. For "ja" and "nein" the lengths are 2 and 4.
FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatDefinitionDatenJaNein& daten)
    : feldtyp_(feldtyp::JA_NEIN),
      wertWahr_(daten.wertWahr),
      wertFalsch_(daten.wertFalsch),
      wertWahrWert_(wertWahr_),
      wertFalschWert_(wertFalsch_),
      minLaenge_(static_cast<int>(std::min(wertWahr_.size(), wertFalsch_.size()))),
      maxLaenge_(static_cast<int>(std::max(wertWahr_.size(), wertFalsch_.size()))) {}

std::int32_t FormatDefinitionJaNein::check(FormatCheckContext& context, const IMetaDataValidierung&) const {
  const DarstellungsKonverter& konverter = *context.getPresentation();
  // Each text is chosen by itself, so a display text set only for true is checked together with
  // the record's text for false. The presentation is dereferenced untested and must not be null.
  const std::string& wahr = detail::erwartet(konverter.wertWahr(), wertWahr_);
  const std::string& falsch = detail::erwartet(konverter.wertFalsch(), wertFalsch_);
  const std::string& wert = context.getValue();
  if (wert == wahr || wert == falsch) return formatCheckResult::VALID;
  std::string text = replaceAll(getRuntimeFormalErrorText(feldFehler::JA_NEIN_FALSCH), placeholder::TRUE_VALUE, wahr);
  return reportFormalError(errorkeys::feldJaNeinFalsch, replaceAll(std::move(text), placeholder::FALSE_VALUE, falsch),
                           context);
}

const boost::any& FormatDefinitionJaNein::getWert(const std::string& key) const {
  if (key == MetaFeldKeys::KEY_MinLaenge) return minLaenge_;
  if (key == MetaFeldKeys::KEY_MaxLaenge) return maxLaenge_;
  if (key == MetaFeldKeys::KEY_Feldtyp) return feldtyp_;
  if (key == MetaFeldKeys::KEY_WertWahr) return wertWahrWert_;
  if (key == MetaFeldKeys::KEY_WertFalsch) return wertFalschWert_;
  return keinWert();
}

std::string FormatDefinitionJaNein::getLeerwertText(const IMetaDataValidierung&, const DarstellungsInformation*) const {
  return "";
}

std::string FormatDefinitionJaNein::convert(const std::string& value, const DarstellungsKonverter* konverter,
                                            bool toDisplay, const IDefdatenSteuernummer*) const {
  if (value.empty() || konverter == nullptr) return value;
  const std::string& wahr = konverter->wertWahr();
  const std::string& falsch = konverter->wertFalsch();
  std::string result = value;
  // Both tests look at the value as given; the second replacement works on
  // what the first one made of it.
  if (toDisplay) {
    // Should both record texts be equal, both tests match and the display text of false stays.
    if (detail::istGesetzt(wahr) && value == wertWahr_) result = wahr;
    if (detail::istGesetzt(falsch) && value == wertFalsch_) result = falsch;
    return result;
  }
  // The value equals the whole display text, so the replacement yields the record's text. With "X"
  // displayed for both and the record texts "1" and "2", "X" becomes "1", and the second step
  // finds no "X" left in it.
  if (detail::istGesetzt(wahr) && value == wahr) result = replaceAll(std::move(result), wahr, wertWahr_);
  if (detail::istGesetzt(falsch) && value == falsch) result = replaceAll(std::move(result), falsch, wertFalsch_);
  return result;
}

std::int32_t FormatDefinitionJaNein::compare(const std::string& a, const std::string& b) const {
  // Only equality with the text of true counts: for "1" as true, "1" against "2" gives -1, while
  // "2" against an empty text gives 0.
  const bool aWahr = a == wertWahr_;
  const bool bWahr = b == wertWahr_;
  if (aWahr && !bWahr) return -1;
  if (bWahr && !aWahr) return 1;
  return 0;
}

}  // namespace kelbonrules_54_0
