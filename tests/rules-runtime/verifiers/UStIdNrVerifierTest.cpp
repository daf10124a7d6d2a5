/*
 * Runs four verifiers for VAT and business identification numbers through one table-driven test.
 * Each row names a predefined type, a value and the expected code; verifierOf turns the name into
 * the shared instance, and check is called without definition data. Since check answers with a
 * single code, rows with several faults fix the order in which the verifiers look for them. A last
 * test shows that none of the four converts a value.
 */
#include "rules-runtime/verifiers/UStIdNrVerifier.hpp"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/verifiers/DeutscheUStIdNrVerifier.hpp"
#include "rules-runtime/verifiers/WIdNrUVerifier.hpp"
#include "rules-runtime/verifiers/WIdNrVerifier.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

struct VerifierCase {
  const char* type;  // name of the predefined type
  std::string value;
  int code;
};

// GoogleTest finds this function by argument type, so it must stay in the namespace of
// VerifierCase; otherwise a failed row is printed as raw bytes.
void PrintTo(const VerifierCase& row, std::ostream* out) {
  *out << row.type << " \"" << row.value << "\" -> " << row.code;
}

// Any name not listed here falls through to the WIdNrU verifier, so a new type needs its own
// branch.
const IFeldtypVordefiniert& verifierOf(const std::string& type) {
  if (type == "UStIdNr") {
    return UStIdNrVerifier::getInstance();
  }
  if (type == "deutscheUStIdNr") {
    return DeutscheUStIdNrVerifier::getInstance();
  }
  if (type == "WirtschaftsIdentifikationsnummer") {
    return WIdNrVerifier::getInstance();
  }
  return WIdNrUVerifier::getInstance();
}

class VerifierTest : public testing::TestWithParam<VerifierCase> {};

TEST_P(VerifierTest, AnswersTheCodeOfTheFirstFault) {
  const VerifierCase& row = GetParam();
  EXPECT_EQ(verifierOf(row.type).check(row.value, nullptr), row.code);
}

// Not a single valid UTF-8 sequence: the patterns match nothing.
const std::string invalidByte = "\xFC";

// The tables must stay below invalidByte, since objects in one file are initialized in the order
// of their definition. The order of faults: form first, then length, then forbidden characters and
// the national rules. A bare DE has the right form and fails on length; DE12345678* has nine
// characters after DE and so gets as far as the asterisk. For France 4 characters are too short
// and 13 too long.
const VerifierCase ustIdNrCases[] = {
    {"UStIdNr", "DE123456788", 0},
    {"UStIdNr", "DE123456789", USTIDNR_UNGUELTIG},  // check digit
    {"UStIdNr", "DE12345678", USTIDNR_LAENGE_DE},
    {"UStIdNr", "DE1234567890", USTIDNR_LAENGE_DE},
    {"UStIdNr", "de123456788", USTIDNR_FORMAT},
    {"UStIdNr", "DE012345679", USTIDNR_UNGUELTIG},  // valid as a business identification number
    {"UStIdNr", "FR1234", USTIDNR_ZU_KURZ},
    {"UStIdNr", "FR1234567890123", USTIDNR_ZU_LANG},
    {"UStIdNr", "FR12345", USTIDNR_UNGUELTIG},         // 5 characters reach the French validator
    {"UStIdNr", "FR123456789012", USTIDNR_UNGUELTIG},  // and so do 12
    {"UStIdNr", "ATU1234567*", USTIDNR_UNGUELTIG},     // asterisk outside the Netherlands
    {"UStIdNr", "AT U12345675", USTIDNR_FORMAT},
    {"UStIdNr", "ATU12345675", 0},
    {"UStIdNr", "CH123456789", USTIDNR_UNGUELTIG},  // no validator
    {"UStIdNr", "GR123456789", USTIDNR_UNGUELTIG},  // Greece is EL
    {"UStIdNr", "EL123456783", 0},
    {"UStIdNr", "XI123456782", 0},
    {"UStIdNr", "NL12345678+B31", 0},               // '+' goes to the Dutch validator
    {"UStIdNr", "DE12345678*", USTIDNR_UNGUELTIG},  // length first, then the forbidden character
    {"UStIdNr", "", USTIDNR_FORMAT},
    {"UStIdNr", "D", USTIDNR_FORMAT},
    {"UStIdNr", "DE", USTIDNR_LAENGE_DE},
    {"UStIdNr", "DE123456788\n", USTIDNR_FORMAT},
    {"UStIdNr", "DE12345678" + invalidByte, USTIDNR_FORMAT},
};
INSTANTIATE_TEST_SUITE_P(UStIdNr, VerifierTest, testing::ValuesIn(ustIdNrCases));

// Length comes first, then form, then check digit. Seven digits and a two-byte character make 9
// bytes and fail on form; eight digits and the same character make 10 and fail on length.
const VerifierCase deutscheUStIdNrCases[] = {
    {"deutscheUStIdNr", "123456788", 0},
    {"deutscheUStIdNr", "12345678", DEUTSCHE_USTIDNR_LAENGE},
    {"deutscheUStIdNr", "DE123456788", DEUTSCHE_USTIDNR_LAENGE},
    {"deutscheUStIdNr", "012345679", DEUTSCHE_USTIDNR_FORMAT},
    {"deutscheUStIdNr", "12345678A", DEUTSCHE_USTIDNR_FORMAT},
    {"deutscheUStIdNr", "123456789", DEUTSCHE_USTIDNR_UNGUELTIG},
    // The length is counted in bytes.
    {"deutscheUStIdNr", "12345678" + invalidByte, DEUTSCHE_USTIDNR_FORMAT},
    {"deutscheUStIdNr", "1234567\xC3\xBC", DEUTSCHE_USTIDNR_FORMAT},
    {"deutscheUStIdNr", "12345678\xC3\xBC", DEUTSCHE_USTIDNR_LAENGE},
};
INSTANTIATE_TEST_SUITE_P(DeutscheUStIdNr, VerifierTest, testing::ValuesIn(deutscheUStIdNrCases));

// There is no length code here: a wrong length is a fault of form. 012345679 has the right check
// digit 9 and passes, though the VAT verifiers refuse its leading 0.
const VerifierCase wIdNrCases[] = {
    {"WirtschaftsIdentifikationsnummer", "DE012345679", 0},  // leading zero allowed
    {"WirtschaftsIdentifikationsnummer", "DE123456788", 0},
    {"WirtschaftsIdentifikationsnummer", "DE12345678", WIDNR_FORMAT},
    {"WirtschaftsIdentifikationsnummer", "de123456788", WIDNR_FORMAT},
    {"WirtschaftsIdentifikationsnummer", "DE123456788-00001", WIDNR_FORMAT},
    {"WirtschaftsIdentifikationsnummer", "DE12345678" + invalidByte, WIDNR_FORMAT},
    {"WirtschaftsIdentifikationsnummer", "DE123456789", WIDNR_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(WIdNr, VerifierTest, testing::ValuesIn(wIdNrCases));

// The number needs a hyphen and five digits from 00001 to 99999. The check digit belongs to the
// nine digits before the hyphen, so the last row fails despite a good suffix.
const VerifierCase wIdNrUCases[] = {
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-00001", 0},
    {"WirtschaftsIdentifikationsnummerU", "DE012345679-99999", 0},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-00000", WIDNRU_FORMAT},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-1", WIDNRU_FORMAT},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-100000", WIDNRU_FORMAT},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788", WIDNRU_FORMAT},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-0000" + invalidByte, WIDNRU_FORMAT},
    {"WirtschaftsIdentifikationsnummerU", "DE123456789-00001", WIDNRU_UNGUELTIG},
};
INSTANTIATE_TEST_SUITE_P(WIdNrU, VerifierTest, testing::ValuesIn(wIdNrUCases));

// The sample is valid for none of the four, yet it comes back unchanged with an empty message, in
// both directions and without definition data.
TEST(UStIdNrVerifiers, ConvertNeitherWay) {
  const IFeldtypVordefiniert* verifiers[] = {&UStIdNrVerifier::getInstance(), &DeutscheUStIdNrVerifier::getInstance(),
                                             &WIdNrVerifier::getInstance(), &WIdNrUVerifier::getInstance()};
  for (const IFeldtypVordefiniert* verifier : verifiers) {
    EXPECT_EQ(verifier->convertToInternal("de 123", nullptr), Konvertierung("de 123", ""));
    EXPECT_EQ(verifier->convertToExternal("de 123", nullptr), Konvertierung("de 123", ""));
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
