// The verifiers of the predefined field types and the VAT-ID validators over
// arbitrary values, with definition data for a few states and without any.
// Bad values must come back as codes; only missing definition data may throw.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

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
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"
#include "rules-runtime/verifiers/WIdNrUVerifier.hpp"
#include "rules-runtime/verifiers/WIdNrVerifier.hpp"
#include "tests/support/FakeDefdaten.hpp"

namespace {

namespace k = kelbonrules_54_0;

// Holds the addresses of singletons, so nothing here owns a verifier. The fuzzer draws an index
// into this array, so inserting, removing or reordering entries changes which verifier an already
// collected input reaches.
const k::IFeldtypVordefiniert* const kVerifiers[] = {
    &k::BICVerifier::getInstance(),
    &k::BundesfinanzamtsnummerVerifier::getInstance(),
    &k::BundessteuernummerVerifier::getInstance(),
    &k::DatumMMJJVerifier::getInstance(),
    &k::DatumTTMMJJVerifier::getInstance(),
    &k::DeutscheUStIdNrVerifier::getInstance(),
    &k::EMailVerifier::getInstance(),
    &k::EWAzVerifier::getInstance(),
    &k::IBANVerifier::getInstance(),
    &k::IBANinternationalVerifier::getInstance(),
    &k::IdNrVerifier::getInstance(),
    &k::LaenderkuerzelVerifier::getInstance(),
    &k::SteuernummerVerifier::getInstance(),
    &k::StrafAzVerifier::getInstance(),
    &k::UStIdNrVerifier::getInstance(),
    &k::WIdNrUVerifier::getInstance(),
    &k::WIdNrVerifier::getInstance(),
};

// Two states with different display formats and check-digit procedures.
const k::testing::FakeDefdaten& definitionData() {
  // Built once, on the first call, and const from then on, so no run can leave changed definition
  // data behind for the next one.
  static const k::testing::FakeDefdaten data = [] {
    k::testing::FakeDefdaten d;
    d.formate[28] = k::testing::FakeFormatierung{};
    k::testing::FakeFormatierung wide;
    wide.stellenFinanzamt = 3;
    wide.trennerFinanzamtBezirk = "";
    wide.trennerPruefziffer = "-";
    d.formate[53] = wide;
    // The first two digits are the state key used in formate and verfahren: 2812 belongs to 28,
    // 5312 and 5381 to 53. Both states therefore have at least one known office.
    d.finanzaemter = {2812, 5312, 5381};
    d.verfahren[28] = k::testing::FakeVerfahren("11er-Verfahren", {0, 0, 0, 0, 0, 2, 9, 8, 7, 6, 5, 4});
    // State 53 passes a second list of twelve numbers, where state 28 passes only one.
    d.verfahren[53] = k::testing::FakeVerfahren("2er-Verfahren", {0, 0, 0, 0, 0, 2, 1, 2, 1, 2, 1, 2},
                                                {0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3});
    // Matches 13 digits that begin with 2812099, such as 2812099123456, and so lies within the
    // known office 2812.
    d.negativmuster[28] = {{"2812099[0-9]{6}", ""}};
    d.laenderkuerzel = {"BW", "NW"};
    // 5381 is also in finanzaemter, while 5312 is only there, so the two offices of state 53
    // differ in this respect.
    d.einheitswertFinanzaemter = {5381};
    return d;
  }();
  return data;
}

// Results are dropped; a run fails through a crash or an exception of another type. Both handlers
// are needed because std::invalid_argument is a logic_error, not a runtime_error. A
// std::out_of_range, for instance, matches neither and ends the run. When check throws, the two
// conversions are skipped for this value.
void verify(const k::IFeldtypVordefiniert& verifier, const std::string& value, const k::IDefdatenSteuernummer* data) {
  try {
    (void)verifier.check(value, data);
    (void)verifier.convertToInternal(value, data);
    (void)verifier.convertToExternal(value, data);
  } catch (const std::runtime_error&) {
    // Definition data lacking for the value's state.
  } catch (const std::invalid_argument&) {
    // No definition data where the type needs it.
  }
}

}  // namespace

// The provider takes numbers from the end of the input and strings from the front. "DE123456789"
// followed by a byte 14 picks entry 14, UStIdNrVerifier, with "DE" as country and "123456789" as
// value. Short input gives shorter or empty strings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const k::IFeldtypVordefiniert& verifier = *input.PickValueInArray(kVerifiers);
  const std::string country = input.ConsumeBytesAsString(2);
  const std::string value = input.ConsumeRemainingBytesAsString();
  verify(verifier, value, &definitionData());
  // The same value again without definition data, so that both ways through a verifier are run for
  // each input.
  verify(verifier, value, nullptr);
  // These validators are called outside verify, so an exception of any kind from them ends the
  // run. The country is two arbitrary bytes, hence the null test for codes that have no validator.
  const k::UstIdNrValidatorRegistry& registry = k::UstIdNrValidatorRegistry::getInstance();
  if (const k::IUstIdNrValidator* validator = registry.getValidator(country)) {
    (void)validator->isValid(value);
  }
  (void)registry.getWIdNrValidator()->isValid(value);
  return 0;
}
