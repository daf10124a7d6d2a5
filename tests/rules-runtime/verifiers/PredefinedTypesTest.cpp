/*
 * Checks how type names lead to verifiers. findPredefinedType answers with a descriptor or null,
 * createPredefinedVerifier with a reference or an exception, and the tests compare addresses to
 * show that both routes and the getInstance of a class end at the same object. A parameterized
 * test runs over the names and their error keys; plain tests cover the verifier classes, refused
 * names and the two ways to build a VerificationResult.
 */
#include "rules-runtime/verifiers/PredefinedTypes.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/verifiers/BICVerifier.hpp"
#include "rules-runtime/verifiers/DeutscheUStIdNrVerifier.hpp"
#include "rules-runtime/verifiers/EMailVerifier.hpp"
#include "rules-runtime/verifiers/SteuernummerVerifier.hpp"
#include "rules-runtime/verifiers/VerificationResult.hpp"
#include "rules-runtime/verifiers/WIdNrUVerifier.hpp"

namespace kelbonrules_54_0 {
namespace {

struct TypeCase {
  std::string name;
  std::string errorKey;
};

class PredefinedTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(PredefinedTypeTest, FindsTheTypeByItsExactName) {
  const PredefinedType* type = findPredefinedType(GetParam().name);
  // An ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->name, GetParam().name);
  EXPECT_EQ(type->errorKey, GetParam().errorKey);
  // One process-wide verifier per type.
  EXPECT_EQ(&createPredefinedVerifier(GetParam().name), &type->verifier());
  // Compares addresses, not values: a verifier built anew on each call would fail here.
  EXPECT_EQ(&createPredefinedVerifier(GetParam().name), &createPredefinedVerifier(GetParam().name));
}

// The lambda turns the type name into the test name, so names must be unique and consist of
// letters, digits and underscores, as GoogleTest demands. The error key cannot be derived from the
// name: EMail goes with ungueltigeEmail.
INSTANTIATE_TEST_SUITE_P(
    AllSeventeen, PredefinedTypeTest,
    ::testing::Values(
        TypeCase{"BIC", "ungueltigeBIC"}, TypeCase{"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer"},
        TypeCase{"Bundessteuernummer", "ungueltigeBundessteuernummer"}, TypeCase{"DATUM_MMJJ", "ungueltigesDatumMMJJ"},
        TypeCase{"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ"}, TypeCase{"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr"},
        TypeCase{"EMail", "ungueltigeEmail"},
        TypeCase{"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen"}, TypeCase{"IBAN", "ungueltigeIBAN"},
        TypeCase{"IBANinternational", "ungueltigeIBANinternational"}, TypeCase{"IDNr", "ungueltigeIDNummer"},
        TypeCase{"Laenderkuerzel", "ungueltigesLaenderkuerzel"}, TypeCase{"Steuernummer", "ungueltigeSteuernummer"},
        TypeCase{"StrafAktenzeichen", "ungueltigesStrafAktenzeichen"}, TypeCase{"UStIdNr", "ungueltigeUStIDNr"},
        TypeCase{"WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer"},
        TypeCase{"WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU"}),
    [](const auto& test) { return test.param.name; });

TEST(PredefinedTypesTest, EachNameHasItsOwnVerifierClass) {
  EXPECT_EQ(&createPredefinedVerifier("BIC"), &BICVerifier::getInstance());
  EXPECT_EQ(&createPredefinedVerifier("EMail"), &EMailVerifier::getInstance());
  EXPECT_EQ(&createPredefinedVerifier("Steuernummer"), &SteuernummerVerifier::getInstance());
  EXPECT_EQ(&createPredefinedVerifier("deutscheUStIdNr"), &DeutscheUStIdNrVerifier::getInstance());
  EXPECT_EQ(&createPredefinedVerifier("WirtschaftsIdentifikationsnummerU"), &WIdNrUVerifier::getInstance());
}

TEST(PredefinedTypesTest, OtherNamesAreNoTypes) {
  // Near misses in case, a trailing space, the empty string and an unknown word: the lookup
  // neither trims nor folds case.
  for (const std::string name : {"email", "DeutscheUStIdNr", "Steuernummer ", "", "Zahl", "IBANInternational"}) {
    EXPECT_EQ(findPredefinedType(name), nullptr) << name;
    try {
      createPredefinedVerifier(name);
      // Unlike FAIL, this does not leave the function, so the remaining names are still tried.
      ADD_FAILURE() << name;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Ungueltiger Vordefinierter Typ");
    }
  }
}

TEST(VerificationResultTest, TheTwoForms) {
  // A verifier code becomes the error id, with result code 1; a report becomes the result code,
  // with error id 0. So verified() is true here despite the nonzero error id.
  const VerificationResult verified = VerificationResult::fromVerifierCode(1001);
  EXPECT_EQ(verified.errorId(), 1001);
  EXPECT_EQ(verified.resultCode(), 1);
  EXPECT_TRUE(verified.verified());
  const VerificationResult reported = VerificationResult::fromReport(2);
  EXPECT_EQ(reported.errorId(), 0);
  EXPECT_EQ(reported.resultCode(), 2);
  EXPECT_FALSE(reported.verified());
}

}  // namespace
}  // namespace kelbonrules_54_0
