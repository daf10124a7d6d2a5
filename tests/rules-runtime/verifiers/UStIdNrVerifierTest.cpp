#include "rules-runtime/verifiers/UStIdNrVerifier.hpp"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/verifiers/DeutscheUStIdNrVerifier.hpp"
#include "rules-runtime/verifiers/WIdNrUVerifier.hpp"
#include "rules-runtime/verifiers/WIdNrVerifier.hpp"

namespace kelbonrules_54_0 {
namespace {

struct VerifierCase {
  const char* type;  // name of the predefined type
  std::string value;
  int code;
};

void PrintTo(const VerifierCase& row, std::ostream* out) {
  *out << row.type << " \"" << row.value << "\" -> " << row.code;
}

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

const VerifierCase ustIdNrCases[] = {
    {"UStIdNr", "DE123456788", 0},
    {"UStIdNr", "DE123456789", 905},  // check digit
    {"UStIdNr", "DE12345678", 902},
    {"UStIdNr", "DE1234567890", 902},
    {"UStIdNr", "de123456788", 901},
    {"UStIdNr", "DE012345679", 905},  // valid as a business identification number
    {"UStIdNr", "FR1234", 903},
    {"UStIdNr", "FR1234567890123", 904},
    {"UStIdNr", "FR12345", 905},         // 5 characters reach the French validator
    {"UStIdNr", "FR123456789012", 905},  // and so do 12
    {"UStIdNr", "ATU1234567*", 905},     // asterisk outside the Netherlands
    {"UStIdNr", "AT U12345675", 901},
    {"UStIdNr", "ATU12345675", 0},
    {"UStIdNr", "CH123456789", 905},  // no validator
    {"UStIdNr", "GR123456789", 905},  // Greece is EL
    {"UStIdNr", "EL123456783", 0},
    {"UStIdNr", "XI123456782", 0},
    {"UStIdNr", "NL12345678+B31", 0},  // '+' goes to the Dutch validator
    {"UStIdNr", "DE12345678*", 905},   // length first, then the forbidden character
    {"UStIdNr", "", 901},
    {"UStIdNr", "D", 901},
    {"UStIdNr", "DE", 902},
    {"UStIdNr", "DE123456788\n", 901},
    {"UStIdNr", "DE12345678" + invalidByte, 901},
};
INSTANTIATE_TEST_SUITE_P(UStIdNr, VerifierTest, testing::ValuesIn(ustIdNrCases));

const VerifierCase deutscheUStIdNrCases[] = {
    {"deutscheUStIdNr", "123456788", 0},
    {"deutscheUStIdNr", "12345678", 1101},
    {"deutscheUStIdNr", "DE123456788", 1101},
    {"deutscheUStIdNr", "012345679", 1102},
    {"deutscheUStIdNr", "12345678A", 1102},
    {"deutscheUStIdNr", "123456789", 1103},
    // The length is counted in bytes.
    {"deutscheUStIdNr", "12345678" + invalidByte, 1102},
    {"deutscheUStIdNr", "1234567\xC3\xBC", 1102},
    {"deutscheUStIdNr", "12345678\xC3\xBC", 1101},
};
INSTANTIATE_TEST_SUITE_P(DeutscheUStIdNr, VerifierTest, testing::ValuesIn(deutscheUStIdNrCases));

const VerifierCase wIdNrCases[] = {
    {"WirtschaftsIdentifikationsnummer", "DE012345679", 0},  // leading zero allowed
    {"WirtschaftsIdentifikationsnummer", "DE123456788", 0},
    {"WirtschaftsIdentifikationsnummer", "DE12345678", 1701},
    {"WirtschaftsIdentifikationsnummer", "de123456788", 1701},
    {"WirtschaftsIdentifikationsnummer", "DE123456788-00001", 1701},
    {"WirtschaftsIdentifikationsnummer", "DE12345678" + invalidByte, 1701},
    {"WirtschaftsIdentifikationsnummer", "DE123456789", 1702},
};
INSTANTIATE_TEST_SUITE_P(WIdNr, VerifierTest, testing::ValuesIn(wIdNrCases));

const VerifierCase wIdNrUCases[] = {
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-00001", 0},
    {"WirtschaftsIdentifikationsnummerU", "DE012345679-99999", 0},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-00000", 1901},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-1", 1901},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-100000", 1901},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788", 1901},
    {"WirtschaftsIdentifikationsnummerU", "DE123456788-0000" + invalidByte, 1901},
    {"WirtschaftsIdentifikationsnummerU", "DE123456789-00001", 1902},
};
INSTANTIATE_TEST_SUITE_P(WIdNrU, VerifierTest, testing::ValuesIn(wIdNrUCases));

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
