/*
 * Checks, describes and converts a field that has one permitted text. The constructor copies that
 * text and derives from it the boost::any values that getWert hands out by reference, so a lookup
 * builds nothing and no method changes the object. check compares with the display text when the
 * settings give one, and convert maps between the two forms.
 */
#include "rules-runtime/formats/FormatDefinitionJa.hpp"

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

// Members are initialised in the order the header declares them, so wertWahr_ must stay declared
// before the two values built from it; "ja" gives the length 2.
FormatDefinitionJa::FormatDefinitionJa(const FormatDefinitionDatenJa& daten)
    : feldtyp_(feldtyp::JA),
      wertWahr_(daten.wertWahr),
      wertWahrWert_(wertWahr_),
      laenge_(static_cast<int>(wertWahr_.size())) {}

std::int32_t FormatDefinitionJa::check(FormatCheckContext& context, const IMetaDataValidierung&) const {
  const std::string& wahr = detail::erwartet(context.getPresentation()->wertWahr(), wertWahr_);
  if (context.getValue() == wahr) return formatCheckResult::VALID;
  return reportFormalError(errorkeys::feldJaFalsch,
                           replaceAll(getRuntimeFormalErrorText(feldFehler::JA_FALSCH), placeholder::TRUE_VALUE, wahr),
                           context);
}

const boost::any& FormatDefinitionJa::getWert(const std::string& key) const {
  if (key == MetaFeldKeys::KEY_MinLaenge || key == MetaFeldKeys::KEY_MaxLaenge) return laenge_;
  if (key == MetaFeldKeys::KEY_Feldtyp) return feldtyp_;
  if (key == MetaFeldKeys::KEY_WertWahr) return wertWahrWert_;
  return keinWert();
}

std::string FormatDefinitionJa::getLeerwertText(const IMetaDataValidierung&, const DarstellungsInformation*) const {
  return "";
}

std::string FormatDefinitionJa::convert(const std::string& value, const DarstellungsKonverter* konverter,
                                        bool toDisplay, const IDefdatenSteuernummer*) const {
  // The empty value has to leave here: the next line does not look at the content and would turn
  // it into the text of true.
  if (value.empty() || konverter == nullptr || !detail::istGesetzt(konverter->wertWahr())) return value;
  return toDisplay ? konverter->wertWahr() : wertWahr_;
}

std::int32_t FormatDefinitionJa::compare(const std::string&, const std::string&) const { return 0; }

}  // namespace kelbonrules_54_0
