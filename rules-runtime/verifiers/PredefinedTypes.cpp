/*
 * Maps the name of a predefined field type to its error key and its verifier through one sorted,
 * constant table. Lookup is a binary search, so a new entry must be inserted at its sorted place
 * or it, and others, may not be found. findPredefinedType answers an unknown name with null,
 * whereas createPredefinedVerifier builds on it and throws.
 */
#include "rules-runtime/verifiers/PredefinedTypes.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/verifiers/BICVerifier.hpp"
#include "rules-runtime/verifiers/BundesfinanzamtsnummerVerifier.hpp"
#include "rules-runtime/verifiers/BundessteuernummerVerifier.hpp"
#include "rules-runtime/verifiers/DatumMMJJVerifier.hpp"
#include "rules-runtime/verifiers/DatumTTMMJJVerifier.hpp"
#include "rules-runtime/verifiers/DeutscheUStIdNrVerifier.hpp"
#include "rules-runtime/verifiers/EMailVerifier.hpp"
#include "rules-runtime/verifiers/EWAzVerifier.hpp"
#include "rules-runtime/verifiers/IBANVerifier.hpp"
#include "rules-runtime/verifiers/IBANinternationalVerifier.hpp"
#include "rules-runtime/verifiers/IdNrVerifier.hpp"
#include "rules-runtime/verifiers/LaenderkuerzelVerifier.hpp"
#include "rules-runtime/verifiers/SteuernummerVerifier.hpp"
#include "rules-runtime/verifiers/StrafAzVerifier.hpp"
#include "rules-runtime/verifiers/UStIdNrVerifier.hpp"
#include "rules-runtime/verifiers/WIdNrUVerifier.hpp"
#include "rules-runtime/verifiers/WIdNrVerifier.hpp"

namespace kelbonrules_54_0 {

namespace {

// Gives the table entries one common function type, since each getInstance() returns its own class
// and pointers to those functions would not convert. The table stores the function, not the
// object, so filling it calls no getInstance().
template <typename Verifier>
const IFeldtypVordefiniert& instance() {
  return Verifier::getInstance();
}

namespace name = feldtypName;
namespace key = errorkeys;

// Ordered by name, byte-wise, for the binary search.
const std::array<PredefinedType, 17> TYPES = {{
    {name::BIC, key::ungueltigeBIC, &instance<BICVerifier>},
    {name::BUNDESFINANZAMTSNUMMER, key::ungueltigeBundesfinanzamtsnummer, &instance<BundesfinanzamtsnummerVerifier>},
    {name::BUNDESSTEUERNUMMER, key::ungueltigeBundessteuernummer, &instance<BundessteuernummerVerifier>},
    {name::DATUM_MMJJ, key::ungueltigesDatumMMJJ, &instance<DatumMMJJVerifier>},
    {name::DATUM_TTMMJJ, key::ungueltigesDatumTTMMJJ, &instance<DatumTTMMJJVerifier>},
    {name::EMAIL, key::ungueltigeEmail, &instance<EMailVerifier>},
    {name::EINHEITSWERT_AKTENZEICHEN, key::ungueltigesEinheitswertAktenzeichen, &instance<EWAzVerifier>},
    {name::IBAN, key::ungueltigeIBAN, &instance<IBANVerifier>},
    {name::IBAN_INTERNATIONAL, key::ungueltigeIBANinternational, &instance<IBANinternationalVerifier>},
    {name::ID_NR, key::ungueltigeIDNummer, &instance<IdNrVerifier>},
    {name::LAENDERKUERZEL, key::ungueltigesLaenderkuerzel, &instance<LaenderkuerzelVerifier>},
    {name::STEUERNUMMER, key::ungueltigeSteuernummer, &instance<SteuernummerVerifier>},
    {name::STRAF_AKTENZEICHEN, key::ungueltigesStrafAktenzeichen, &instance<StrafAzVerifier>},
    {name::UST_ID_NR, key::ungueltigeUStIDNr, &instance<UStIdNrVerifier>},
    {name::WIRTSCHAFTS_ID_NR, key::ungueltigeWirtschaftsIdentifikationsnummer, &instance<WIdNrVerifier>},
    {name::WIRTSCHAFTS_ID_NR_U, key::ungueltigeWirtschaftsIdentifikationsnummerU, &instance<WIdNrUVerifier>},
    {name::DEUTSCHE_UST_ID_NR, key::ungueltigeDeutscheUStIDNr, &instance<DeutscheUStIdNrVerifier>},
}};

}  // namespace

const PredefinedType* findPredefinedType(const std::string& typName) {
  // The comparison must agree with the order of the table, which follows the text of the names and
  // not the identifiers of the constants: "IBAN" comes before "IBANinternational", and both before
  // "IDNr".
  const auto found = std::lower_bound(TYPES.begin(), TYPES.end(), typName,
                                      [](const PredefinedType& type, const std::string& n) { return type.name < n; });
  // The search stops at the first name not less than the one sought, so an unknown name can land
  // on a neighbour: "IBANX" stops at "IBANinternational", because 'X' sorts before 'i'. The end
  // must be ruled out before the entry is read. The pointer leads into the static table and must
  // not be deleted.
  return found != TYPES.end() && found->name == typName ? &*found : nullptr;
}

const IFeldtypVordefiniert& createPredefinedVerifier(const std::string& typName) {
  const PredefinedType* type = findPredefinedType(typName);
  if (type == nullptr) {
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
  }
  // Only this call fetches the verifier object; the caller receives a reference and no ownership.
  return type->verifier();
}

}  // namespace kelbonrules_54_0
