/*
 * Checks, converts and compares the values of fields whose rules come from a named predefined
 * type. Nearly all type knowledge sits in the wrapped type object, which the constructor builds
 * from the name; the class adds error keys, reporting and, for e-mail addresses, a length test. A
 * check runs the type's verifier first, turns its error number into a key and a message, and tests
 * the length only when the verifier found nothing. The validity test without reporting takes the
 * same route through the key lookup but returns only a number.
 */
#include "rules-runtime/formats/FormatDefinitionVordefiniert.hpp"

#include <stdexcept>
#include <utility>

#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/formats/detail/CaseInsensitiveCompare.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0 {

namespace {

// The catalogue's texts of a text below its minimum and above its maximum
// length.
constexpr std::int32_t STRING_ZU_KURZ_ID = 46;
constexpr std::int32_t STRING_ZU_LANG_ID = 47;

}  // namespace

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatDefinitionDatenVordefiniert& daten)
    : FormatDefinitionVordefiniert(daten.minLaenge, daten.maxLaenge, daten.typName) {}

// The parameter is copied into feldtyp_ before it is moved into typName_, and the last two members
// read the moved-to member rather than the emptied parameter. This holds because members are
// initialised in the order the header declares them, so feldtyp_ must stay before typName_, and
// typName_ before laengePruefen_ and vordefinierterTyp_.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge,
                                                           std::string typName)
    : feldtyp_(typName),
      minLaengePruefung_(minLaenge),
      minLaenge_(minLaenge),
      maxLaengePruefung_(maxLaenge),
      maxLaenge_(maxLaenge),
      typName_(std::move(typName)),
      laengePruefen_(typName_ == feldtypName::EMAIL),
      vordefinierterTyp_(typName_) {}

// Treats an empty key as the sign of an unsupported type name and throws, so callers get a key
// they can report under.
const std::string& FormatDefinitionVordefiniert::fehlerKey(std::int32_t code) const {
  const std::string& key = vordefinierterTyp_.getErrorKey(code);
  if (isNullOrEmpty(key)) {
    throw std::runtime_error("Der vordefinierte Feldtyp '" + typName_ + "' wird nicht unterstuetzt.");
  }
  return key;
}

std::int32_t FormatDefinitionVordefiniert::check(FormatCheckContext& context, const IMetaDataValidierung&) const {
  const VerificationResult ergebnis = vordefinierterTyp_.check(context);
  // An unverified result carries its own result code, which goes back to the caller as it is,
  // without a report from here.
  if (!ergebnis.verified()) return ergebnis.resultCode();
  if (ergebnis.errorId() != 0) {
    const std::string& key = fehlerKey(ergebnis.errorId());
    return reportFormalError(key, getFeldtypFormalErrorText(key, ergebnis.errorId()), context);
  }
  if (laengePruefen_) return pruefeLaenge(context);
  return formatCheckResult::VALID;
}

std::int32_t FormatDefinitionVordefiniert::pruefeLaenge(const FormatCheckContext& context) const {
  // Counted in code points, not bytes: an address with one "ü" is one shorter here than its UTF-8
  // size.
  const std::int64_t laenge = utf8::length(context.getValue());
  const auto melde = [&](std::int32_t id, const std::string& platzhalter, std::int32_t grenze, const std::string& key) {
    const std::string text =
        replaceAll(fillFieldName(getRuntimeFormalErrorText(id), context.getDaten(), context.getIdentifier()),
                   platzhalter, toString(grenze));
    return reportFormalErrorText(context.getErgebnis(), key, context.getIdentifier(), text,
                                 context.isMeldungUnterdrueckt());
  };
  if (minLaengePruefung_ > 0 && laenge < minLaengePruefung_) {
    return melde(STRING_ZU_KURZ_ID, placeholder::MIN_LENGTH, minLaengePruefung_, errorkeys::stringZuKurz);
  }
  if (maxLaengePruefung_ > 0 && laenge > maxLaengePruefung_) {
    return melde(STRING_ZU_LANG_ID, placeholder::MAX_LENGTH, maxLaengePruefung_, errorkeys::stringZuLang);
  }
  return formatCheckResult::VALID;
}

const boost::any& FormatDefinitionVordefiniert::getWert(const std::string& key) const {
  if (key == MetaFeldKeys::KEY_MinLaenge) return minLaenge_;
  if (key == MetaFeldKeys::KEY_MaxLaenge) return maxLaenge_;
  if (key == MetaFeldKeys::KEY_Feldtyp) return feldtyp_;
  return keinWert();
}

std::string FormatDefinitionVordefiniert::getLeerwertText(const IMetaDataValidierung&,
                                                          const DarstellungsInformation*) const {
  return "";
}

std::string FormatDefinitionVordefiniert::convert(const std::string& value, const DarstellungsKonverter* konverter,
                                                  bool toDisplay, const IDefdatenSteuernummer* defdaten) const {
  // Callers without presentation settings pass no converter; there is
  // nothing to convert by then.
  if (konverter == nullptr) return value;
  return vordefinierterTyp_.convert(value, *konverter, toDisplay, defdaten).first;
}

std::int32_t FormatDefinitionVordefiniert::compare(const std::string& a, const std::string& b) const {
  return detail::compareCaseInsensitive(a, b);
}

// Takes the bare value instead of a check context, so the e-mail length limits play no part in the
// answer.
std::int32_t FormatDefinitionVordefiniert::isUngueltig(const std::string& value,
                                                       const IDefdatenSteuernummer* defdaten) const {
  const VerificationResult ergebnis = vordefinierterTyp_.checkValue(value, defdaten);
  if (!ergebnis.verified()) return ergebnis.resultCode();
  if (ergebnis.errorId() == 0) return 0;
  // Called only for its exception: the key is dropped, but an error number without one throws here
  // just as it does in check.
  fehlerKey(ergebnis.errorId());
  return 1;
}

}  // namespace kelbonrules_54_0
