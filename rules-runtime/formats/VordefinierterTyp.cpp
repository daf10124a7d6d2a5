/*
 * Checks and converts a field value through the verifier of its predefined type. The constructor
 * looks the type up once, and konvertiert() decides from the type and the presentation setting
 * whether a tax-number conversion applies. check() converts first if so, and turns a conversion
 * message into a report instead of running the verifier's check. convert() gives the conversion
 * alone, and getErrorKey() finds the key for a verifier's code.
 */
#include "rules-runtime/formats/VordefinierterTyp.hpp"

#include <stdexcept>
#include <utility>

#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

namespace {

const std::string LEERER_WERT = "Wert mit der Laenge 0 wird nicht konvertiert.";

bool isSteuernummerTyp(const std::string& typName) {
  return typName == feldtypName::STEUERNUMMER || typName == feldtypName::BUNDESSTEUERNUMMER ||
         typName == feldtypName::EINHEITSWERT_AKTENZEICHEN;
}

}  // namespace

// Members are initialised in the order the header declares them, so typName_ must stay declared
// before the two members computed from it. They read the member because the parameter has been
// moved from by then.
VordefinierterTyp::VordefinierterTyp(std::string typName)
    : typName_(std::move(typName)), typ_(findPredefinedType(typName_)), steuernummerTyp_(isSteuernummerTyp(typName_)) {}

const IFeldtypVordefiniert& VordefinierterTyp::verifier() const {
  // The factory's own failure for a name that is no type.
  return typ_ != nullptr ? typ_->verifier() : createPredefinedVerifier(typName_);
}

bool VordefinierterTyp::konvertiert(const DarstellungsKonverter& konverter) const {
  return steuernummerTyp_ && konverter.konvertiereSteuernummer();
}

VerificationResult VordefinierterTyp::check(const FormatCheckContext& context) const {
  // A name that is no type throws here, before typ_ is dereferenced for its error key below.
  const IFeldtypVordefiniert& pruefer = verifier();
  const IDefdatenSteuernummer* defdaten = context.getDataPointer();
  if (!konvertiert(*context.getPresentation())) {
    return VerificationResult::fromVerifierCode(pruefer.check(context.getValue(), defdaten));
  }
  const auto [intern, meldung] = pruefer.convertToInternal(context.getValue(), defdaten);
  // An empty message means the conversion went through; otherwise intern is not looked at.
  if (!isNullOrEmpty(meldung)) {
    return VerificationResult::fromReport(reportFormalError(typ_->errorKey, meldung, context));
  }
  return VerificationResult::fromVerifierCode(pruefer.check(intern, defdaten));
}

VerificationResult VordefinierterTyp::checkValue(const std::string& value,
                                                 const IDefdatenSteuernummer* defdaten) const {
  return VerificationResult::fromVerifierCode(verifier().check(value, defdaten));
}

Konvertierung VordefinierterTyp::convert(const std::string& value, const DarstellungsKonverter& konverter,
                                         bool toExternal, const IDefdatenSteuernummer* defdaten) const {
  // Tested before the setting, so an empty value gets this message even for a type that does not
  // convert.
  if (value.empty()) return {value, LEERER_WERT};
  if (!konvertiert(konverter)) return {value, ""};
  return toExternal ? verifier().convertToExternal(value, defdaten) : verifier().convertToInternal(value, defdaten);
}

const std::string& VordefinierterTyp::getErrorKey(std::int32_t code) const {
  // Answered before typ_ is tested, so this code has a key even when the name is no type.
  if (code == feldtypfehler::IDNR_TESTNUMMER) return errorkeys::testIDNummer;
  if (typ_ == nullptr) throw std::runtime_error("FeldtypName nicht unterstuetzt!");
  return typ_->errorKey;
}

}  // namespace kelbonrules_54_0
