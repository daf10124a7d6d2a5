// The predefined field types ("vordefinierte Feldtypen"): their names, the
// error keys of their findings and the factory of their verifiers.
#pragma once

#include <cstdint>
#include <string>

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// The seventeen type names, compared byte for byte.
namespace feldtypName {
inline const std::string BIC = "BIC";
inline const std::string BUNDESFINANZAMTSNUMMER = "Bundesfinanzamtsnummer";
inline const std::string BUNDESSTEUERNUMMER = "Bundessteuernummer";
inline const std::string DATUM_MMJJ = "DATUM_MMJJ";
inline const std::string DATUM_TTMMJJ = "DATUM_TTMMJJ";
inline const std::string DEUTSCHE_UST_ID_NR = "deutscheUStIdNr";
inline const std::string EMAIL = "EMail";
inline const std::string EINHEITSWERT_AKTENZEICHEN = "EinheitswertAktenzeichen";
inline const std::string IBAN = "IBAN";
inline const std::string IBAN_INTERNATIONAL = "IBANinternational";
inline const std::string ID_NR = "IDNr";
inline const std::string LAENDERKUERZEL = "Laenderkuerzel";
inline const std::string STEUERNUMMER = "Steuernummer";
inline const std::string STRAF_AKTENZEICHEN = "StrafAktenzeichen";
inline const std::string UST_ID_NR = "UStIdNr";
inline const std::string WIRTSCHAFTS_ID_NR = "WirtschaftsIdentifikationsnummer";
inline const std::string WIRTSCHAFTS_ID_NR_U = "WirtschaftsIdentifikationsnummerU";
}  // namespace feldtypName

// One predefined type: its name, the error key of its findings and the
// getter of its process-wide verifier.
struct PredefinedType {
  const std::string& name;
  const std::string& errorKey;
  const IFeldtypVordefiniert& (*verifier)();
};

// The row of the type named exactly typName; null for any other name. The
// rows are constant and live until unload.
const PredefinedType* findPredefinedType(const std::string& typName);

// The process-wide verifier of the type named exactly typName; the caller
// never deletes it. Any other name throws std::runtime_error "Ungueltiger
// Vordefinierter Typ".
const IFeldtypVordefiniert& createPredefinedVerifier(const std::string& typName);

}  // namespace kelbonrules_54_0
