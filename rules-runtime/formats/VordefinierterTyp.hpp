// A field's access to the verifier of its predefined type.
#pragma once

#include <cstdint>
#include <string>

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"
#include "rules-runtime/verifiers/PredefinedTypes.hpp"
#include "rules-runtime/verifiers/VerificationResult.hpp"

namespace kelbonrules_54_0 {

class DarstellungsKonverter;
class FormatCheckContext;

// The predefined type of one field ("Steuernummer", "IBAN", ...): its
// verifier and error key. Any name is accepted at construction; a name that
// is no predefined type fails at the first use that needs its verifier or
// key. Read-only after construction; the verifiers are shared process-wide
// and safe to call from several threads.
class VordefinierterTyp {
 public:
  explicit VordefinierterTyp(std::string typName);

  // The formal check of the context's value. For "Steuernummer",
  // "Bundessteuernummer" and "EinheitswertAktenzeichen" with the setting
  // "KonvertiereSteuernummer" on, the value is first converted to its
  // internal form; a conversion message is reported through the context
  // under the type's key and answered as fromReport. Otherwise the verifier
  // checks the (converted) value with the context's master data. Throws
  // std::runtime_error "Ungueltiger Vordefinierter Typ" for a name that is
  // no type; exceptions of the verifier and of the report pass.
  VerificationResult check(const FormatCheckContext& context) const;

  // The verifier's check of value as it stands, without conversion. Throws
  // as check does.
  VerificationResult checkValue(const std::string& value, const IDefdatenSteuernummer* defdaten) const;

  // (converted value, message): (value, "Wert mit der Laenge 0 wird nicht
  // konvertiert.") for an empty value; the verifier's conversion towards the
  // displayed form (toExternal) or the internal form for the three tax-number
  // types with "KonvertiereSteuernummer" on; (value, "") otherwise.
  // Exceptions of the verifier pass.
  Konvertierung convert(const std::string& value, const DarstellungsKonverter& konverter, bool toExternal,
                        const IDefdatenSteuernummer* defdaten) const;

  // The key of a finding with the verifier's code: "testIDNummer" for
  // feldtypfehler::IDNR_TESTNUMMER, whatever the type, else the type's key. Throws
  // std::runtime_error "FeldtypName nicht unterstuetzt!" for a name that is
  // no type.
  const std::string& getErrorKey(std::int32_t code) const;

  const std::string& getTypName() const { return typName_; }

 private:
  const IFeldtypVordefiniert& verifier() const;
  bool konvertiert(const DarstellungsKonverter& konverter) const;

  std::string typName_;
  const PredefinedType* typ_;  // null for a name that is no type
  bool steuernummerTyp_;       // one of the three types that convert
};

}  // namespace kelbonrules_54_0
