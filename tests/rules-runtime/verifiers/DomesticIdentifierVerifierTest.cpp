#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/verifiers/BundesfinanzamtsnummerVerifier.hpp"
#include "rules-runtime/verifiers/DatumMMJJVerifier.hpp"
#include "rules-runtime/verifiers/DatumTTMMJJVerifier.hpp"
#include "rules-runtime/verifiers/IdNrVerifier.hpp"
#include "rules-runtime/verifiers/LaenderkuerzelVerifier.hpp"
#include "rules-runtime/verifiers/StrafAzVerifier.hpp"
#include "tests/support/FakeDefdaten.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::FakeDefdaten;

struct CodeCase {
  std::string value;
  int expected;
};

void expectCodes(const IFeldtypVordefiniert& verifier, const IDefdatenSteuernummer* defdaten,
                 const std::vector<CodeCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(verifier.check(c.value, defdaten), c.expected) << c.value;
  }
}

TEST(IdNrVerifierTest, Codes) {
  expectCodes(IdNrVerifier::getInstance(), nullptr,
              {
                  {"86539271051", 0},
                  {"12345678911", 0},
                  {"12134567895", 0},
                  {"12131567893", 0},  // three times, not in a row
                  {"1234567891", 703},
                  {"123456789111", 703},
                  {"", 703},
                  {"1234567891a", 701},
                  {"1234567891\xC3", 701},
                  {"01234567896", 702},  // no digit repeats
                  {"12345678903", 702},
                  {"11123456786", 702},  // three in a row
                  {"12111345675", 702},  // four times
                  {"11223456785", 702},  // two digits repeat
                  {"12345678912", 704},
                  {"12131567894", 704},
                  {"01234567804", 705},  // valid test number
                  {"01234567805", 704},
              });
}

TEST(StrafAzVerifierTest, Codes) {
  FakeDefdaten known;
  known.finanzaemter = {1234, 0, 9999, 2801};
  const FakeDefdaten unknown;
  struct Case {
    std::string value;
    int withKnownOffice;
    int withUnknownOffice;
  };
  const std::vector<Case> cases = {
      {"1234D567812345672", 0, 1803},    {"1234D567812345673", 1802, 1803},  // the tax office is tested first
      {"0000D000000000001", 0, 1803},    {"9999D999999999995", 0, 1803},     // the product wraps around 2^64
      {"9999D999999999999", 1802, 1803}, {"2801D000012345679", 0, 1803},     {"1234d567812345672", 1801, 1801},
      {"1234D56781234567", 1801, 1801},  {"1234D5678123456722", 1801, 1801},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrafAzVerifier::getInstance().check(c.value, &known), c.withKnownOffice) << c.value;
    EXPECT_EQ(StrafAzVerifier::getInstance().check(c.value, &unknown), c.withUnknownOffice) << c.value;
  }
}

TEST(StrafAzVerifierTest, WithoutDefinitionDataOnlyMalformedValuesGetACode) {
  const StrafAzVerifier& verifier = StrafAzVerifier::getInstance();
  EXPECT_EQ(verifier.check("1234d567812345672", nullptr), 1801);
  try {
    verifier.check("1234D567812345672", nullptr);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Der Parameter IDefdatenSteuernummer ist nullptr.");
  }
}

TEST(BundesfinanzamtsnummerVerifierTest, Codes) {
  FakeDefdaten defdaten;
  defdaten.finanzaemter = {2801};
  expectCodes(BundesfinanzamtsnummerVerifier::getInstance(), &defdaten,
              {{"2801", 0}, {"2802", 202}, {"281", 201}, {"28100", 201}, {"28a1", 201}, {"", 201}});
  expectCodes(BundesfinanzamtsnummerVerifier::getInstance(), nullptr, {{"2801", 0}, {"2802", 0}, {"281", 0}, {"", 0}});
}

TEST(LaenderkuerzelVerifierTest, Codes) {
  FakeDefdaten defdaten;
  defdaten.laenderkuerzel = {"DE", "BW"};
  expectCodes(LaenderkuerzelVerifier::getInstance(), &defdaten,
              {{"DE", 0}, {"BW", 0}, {"de", 801}, {"DE ", 801}, {"XX", 801}, {"", 801}});
  expectCodes(LaenderkuerzelVerifier::getInstance(), nullptr, {{"XX", 0}, {"", 0}});
}

TEST(DatumMMJJVerifierTest, Codes) {
  expectCodes(DatumMMJJVerifier::getInstance(), nullptr,
              {{"01.20", 0},
               {"12.99", 0},
               {"10.00", 0},
               {"00.20", 401},
               {"13.20", 401},
               {"19.20", 401},
               {"1.20", 401},
               {"01-20", 401},
               {"01.2", 401},
               {"01.20\n", 401},
               {"", 401}});
}

TEST(DatumTTMMJJVerifierTest, Codes) {
  expectCodes(DatumTTMMJJVerifier::getInstance(), nullptr,
              {
                  {"29.02.20", 0},   {"29.02.00", 0},     {"28.02.21", 0},   {"29.02.21", 401}, {"30.02.20", 401},
                  {"31.04.20", 401}, {"30.04.20", 0},     {"31.06.20", 401}, {"31.09.20", 401}, {"31.11.20", 401},
                  {"30.11.20", 0},   {"31.12.20", 0},     {"31.01.20", 0},   {"32.01.20", 401}, {"00.01.20", 401},
                  {"15.00.20", 401}, {"15.13.20", 401},   {"31.13.20", 401}, {"15.10.20", 0},   {"1.01.20", 401},
                  {"15.1.20", 401},  {"15.01.2020", 401}, {"", 401},
              });
}

TEST(DomesticIdentifierVerifierTest, ConvertNothing) {
  FakeDefdaten defdaten;
  const std::string value = "1234D567812345672";
  for (const IFeldtypVordefiniert* verifier : std::vector<const IFeldtypVordefiniert*>{
           &IdNrVerifier::getInstance(), &StrafAzVerifier::getInstance(),
           &BundesfinanzamtsnummerVerifier::getInstance(), &LaenderkuerzelVerifier::getInstance(),
           &DatumMMJJVerifier::getInstance(), &DatumTTMMJJVerifier::getInstance()}) {
    EXPECT_EQ(verifier->convertToInternal(value, &defdaten), Konvertierung(value, ""));
    EXPECT_EQ(verifier->convertToExternal(value, nullptr), Konvertierung(value, ""));
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
