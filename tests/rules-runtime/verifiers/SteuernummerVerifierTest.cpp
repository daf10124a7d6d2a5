/*
 * Tests SteuernummerVerifier and BundessteuernummerVerifier against faked definition data: the
 * codes of check, the exceptions for inconsistent data, and the conversion between the typed form
 * 12/345/67890@28 and the thirteen digits 2812034567890. Tests start from a fresh copy of one
 * standard data set and alter it where the data itself is the subject. The verifiers are shared
 * instances that receive the data with each call. The fake remembers the last procedure lookup,
 * and compiled screen patterns outlive a call; the tests on lookup, caching and threads build on
 * that.
 */
#include "rules-runtime/verifiers/SteuernummerVerifier.hpp"

#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/BundessteuernummerVerifier.hpp"
#include "tests/support/FakeDefdaten.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

using testing::FakeDefdaten;
using testing::FakeFormatierung;
using testing::FakeVerfahren;
using testing::VerfahrensAnfrage;

// The verifier hands the field name placeholder back unreplaced, so the comparison includes it
// literally.
const std::string invalidTaxNumber = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
const std::string onlyValidTaxNumbers = "Konvertiere nur gültige Steuernummmern.";

// Describes how a state types its numbers: the count of office digits, a prefix, and the
// separators after the office, after the district and before the check digit. The defaults with
// two office digits give 12/345/67890.
FakeFormatierung format(int stellenFinanzamt, std::string praefix = "", std::string trenner1 = "/",
                        std::string trenner2 = "/", std::string trenner3 = "") {
  FakeFormatierung f;
  f.stellenFinanzamt = stellenFinanzamt;
  f.praefix = std::move(praefix);
  f.trennerFinanzamtBezirk = std::move(trenner1);
  f.trennerBezirkUnterscheidungsnummer = std::move(trenner2);
  f.trennerPruefziffer = std::move(trenner3);
  return f;
}

// Four states, one per procedure, with the tax offices 2812, 2312, 5312, 9116
// and 9123 known.
FakeDefdaten standardDefdaten() {
  // Returned by value, so a test can break its own copy without touching the others.
  FakeDefdaten d;
  d.formate = {{28, format(2)}, {23, format(2, "", " ", "-")}, {53, format(3, "", "", "")}, {91, format(3)}};
  d.finanzaemter = {2812, 2312, 5312, 9116, 9123};
  // Each procedure has twelve factors, one for each digit before the check digit. The first five
  // are 0, so state, office and the fixed fifth digit do not count. Example for 28: 3*2 + 4*9 +
  // 5*8 + 6*7 + 7*6 + 8*5 + 9*4 = 242, divisible by 11, hence check digit 0 in 2812034567890. For
  // 91 the digits 1 to 7 and the summands 9 to 3 add up to 10 each, which leads to check digit 0.
  d.verfahren = {
      {28, FakeVerfahren("11er-Verfahren", {0, 0, 0, 0, 0, 2, 9, 8, 7, 6, 5, 4})},
      {23, FakeVerfahren("modifiziertes 11er-Verfahren", {0, 0, 0, 0, 0, 2, 1, 2, 1, 2, 1, 2})},
      {53, FakeVerfahren("11er-Verfahren-NRW", {0, 0, 0, 0, 0, 3, 2, 1, 7, 6, 5, 4})},
      {91, FakeVerfahren("2er-Verfahren", {0, 0, 0, 0, 0, 2, 1, 2, 1, 2, 1, 2}, {0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3})},
  };
  // The pattern spans all thirteen digits, not just a part of the number.
  d.negativmuster = {{28, {{"2812099[0-9]{6}", "Bezirk 099 ist gesperrt"}}}};
  return d;
}

struct CodeCase {
  std::string value;
  int expected;
};

TEST(SteuernummerVerifierTest, CodesWithDefinitionData) {
  const FakeDefdaten defdaten = standardDefdaten();
  // The order of the tests shows in rows with several faults: an unknown office wins over district
  // 000, and the negative pattern wins over the check digit. 2812099123456 sums to 179, remainder
  // 3, so it would need check digit 8 and not 6, yet it answers STNR_NEGATIVMUSTER. The district
  // is the sixth to eighth digit, after the fixed 0.
  const std::vector<CodeCase> cases = {
      {"2812034567890", 0},
      {"2312012345674", 0},  // modified procedure by eleven
      {"5312012345675", 0},  // procedure by eleven of NRW
      {"9116012345670", 0},  // procedure by two
      {"2812034567891", STNR_PRUEFZIFFER},
      {"2312012345675", STNR_PRUEFZIFFER},
      {"5312012345676", STNR_PRUEFZIFFER},
      {"9116012345671", STNR_PRUEFZIFFER},
      {"2812134567890", STNR_FORMAT},  // fifth digit not 0
      {"281203456789", STNR_FORMAT},
      {"28120345678901", STNR_FORMAT},
      {"2812O34567890", STNR_FORMAT},
      {"2802034567890", STNR_FINANZAMT},  // tax office unknown, before anything else
      {"2802000567890", STNR_FINANZAMT},
      {"2812000056789", STNR_BEZIRK},         // district 000
      {"2812099123456", STNR_NEGATIVMUSTER},  // negative pattern of state 28
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SteuernummerVerifier::getInstance().check(c.value, &defdaten), c.expected) << c.value;
  }
}

TEST(SteuernummerVerifierTest, ProcedureRemaindersThatAdmitNoCheckDigit) {
  // For 28 the sum is 1*8 + 1*4 = 12, remainder 1, and 11 - 1 = 10 has no digit. For 53 the
  // remainder itself is the check digit: 1*1 + 5*4 = 21, remainder 10.
  const FakeDefdaten defdaten = standardDefdaten();
  // Procedure by eleven with remainder 1, procedure of NRW with remainder 10.
  for (const std::string base : {"281200010001", "531200010005"}) {
    // All ten digits are tried, since the verifier must not map the remainder to some digit, such
    // as 0.
    for (char digit = '0'; digit <= '9'; ++digit) {
      EXPECT_EQ(SteuernummerVerifier::getInstance().check(base + digit, &defdaten), STNR_PRUEFZIFFER) << base + digit;
    }
  }
}

// Factors of the definition data at the int limit: the products and sums of
// all four procedures are exact (the test runs under UndefinedBehaviorSanitizer).
TEST(SteuernummerVerifierTest, ExtremeFactorsOfTheDefinitionData) {
  FakeDefdaten defdaten = standardDefdaten();
  const std::vector<int> largest(12, std::numeric_limits<int>::max());
  // Now the first five digits count as well. The int limit leaves remainder 1 when divided by 11,
  // so the plain digit sum decides: 281203456789 adds up to 55, remainder 0, check digit 0;
  // 531201234567 adds up to 39, remainder 6, check digit 6.
  for (auto& [state, verfahren] : defdaten.verfahren) {
    verfahren.faktoren = largest;
    // Assigning as many values as there were keeps the length, so procedures without summands stay
    // without.
    verfahren.summanden.assign(verfahren.summanden.size(), std::numeric_limits<int>::max());
  }
  const std::vector<CodeCase> cases = {
      {"2812034567890", 0}, {"2812034567891", STNR_PRUEFZIFFER},  // procedure by eleven
      {"2312012345677", 0}, {"2312012345676", STNR_PRUEFZIFFER},  // modified procedure by eleven
      {"5312012345676", 0}, {"5312012345675", STNR_PRUEFZIFFER},  // procedure by eleven of NRW
      {"9116012345671", 0}, {"9116012345670", STNR_PRUEFZIFFER},  // procedure by two, summands at the limit too
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SteuernummerVerifier::getInstance().check(c.value, &defdaten), c.expected) << c.value;
  }
}

TEST(SteuernummerVerifierTest, WithoutDefinitionDataOnlyTheFormIsTested) {
  // 2802000567891 passes with an unknown office and district 000: without the data neither can be
  // judged. Thirteen digits with a 0 as the fifth are still required.
  const std::vector<CodeCase> cases = {
      {"2812034567890", 0}, {"2802000567891", 0}, {"28120345678901", STNR_FORMAT}, {"2812134567890", STNR_FORMAT}};
  for (const auto& c : cases) {
    EXPECT_EQ(SteuernummerVerifier::getInstance().check(c.value, nullptr), c.expected) << c.value;
  }
}

TEST(SteuernummerVerifierTest, ProcedureIsChosenByStateOfficeAndDistrict) {
  const FakeDefdaten defdaten = standardDefdaten();
  // This call must come first and get as far as the check digit, because the fake stores the
  // lookup while check runs. 345 is the district from 2812 0 345 6789 0.
  ASSERT_EQ(SteuernummerVerifier::getInstance().check("2812034567890", &defdaten), 0);
  EXPECT_EQ(defdaten.letzteVerfahrensAnfrage, (VerfahrensAnfrage{28, 2812, 345}));
}

TEST(SteuernummerVerifierTest, DefinitionDataThatRejectsEveryNumberOfAState) {
  FakeDefdaten everything = standardDefdaten();
  // None of the numbers starts with 3, so the second pattern is the one that rejects them; an
  // empty description does not disable it.
  everything.negativmuster[28] = {{"3.*", ""}, {"28.*", ""}};
  FakeDefdaten misspelt = standardDefdaten();
  // Procedure names are compared exactly. An unknown name yields the check digit code for each
  // number instead of an exception.
  misspelt.verfahren[28].name = "11er-verfahren";
  const FakeDefdaten standard = standardDefdaten();
  // All three are valid under the standard data, so the altered entry alone explains the other
  // codes.
  for (const std::string value : {"2812034567890", "2812023456788", "2812012345675"}) {
    EXPECT_EQ(SteuernummerVerifier::getInstance().check(value, &standard), 0) << value;
    EXPECT_EQ(SteuernummerVerifier::getInstance().check(value, &everything), STNR_NEGATIVMUSTER) << value;
    EXPECT_EQ(SteuernummerVerifier::getInstance().check(value, &misspelt), STNR_PRUEFZIFFER) << value;
  }
}

// Expects check to throw a runtime_error with exactly this message. FAIL returns from this helper
// only, so the calling test goes on; an exception of another type leaves the helper and fails the
// test.
void expectRuntimeError(const FakeDefdaten& defdaten, const std::string& value, const std::string& message) {
  try {
    SteuernummerVerifier::getInstance().check(value, &defdaten);
    FAIL() << "no exception for " << value;
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), message);
  }
}

TEST(SteuernummerVerifierTest, InconsistentDefinitionDataThrows) {
  // An unclosed group does not compile, and the exception names the pattern.
  FakeDefdaten badPattern = standardDefdaten();
  badPattern.negativmuster[28] = {{"(", ""}};
  expectRuntimeError(badPattern, "2812034567890", "Das Negativmuster \"(\" hat eine ungueltige Syntax.");

  // Nested repeats that PCRE2 gives up on before it can answer: no answer
  // rather than "no negative pattern matches".
  FakeDefdaten endlessPattern = standardDefdaten();
  // The number ends in 0, so the final 2 of the pattern cannot match at its end, and the nested
  // repeats try ever more ways to split the digits until PCRE2 stops at its match limit, error
  // -47.
  endlessPattern.negativmuster[28] = {{"((((([0-9]+)+)+)+)+)+2", ""}};
  expectRuntimeError(endlessPattern, "2812034567890",
                     "Pattern ((((([0-9]+)+)+)+)+)+2 konnte nicht auf den Wert angewendet werden (PCRE2-Fehler -47)");

  FakeDefdaten elevenFactors = standardDefdaten();
  // Eleven factors are left. The length is tested before use, as a missing factor would otherwise
  // be read past the end.
  elevenFactors.verfahren[28].faktoren.pop_back();
  expectRuntimeError(elevenFactors, "2812034567890",
                     "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht "
                     "die erwartete Laenge 12.");

  // A summand for the check digit too: one summand more than factors.
  FakeDefdaten thirteenSummands = standardDefdaten();
  thirteenSummands.verfahren[91].summanden.push_back(0);
  EXPECT_THROW(SteuernummerVerifier::getInstance().check("9116012345670", &thirteenSummands), std::runtime_error);

  // Even check, which is given no typed form, needs the format entry of the state.
  FakeDefdaten noFormat = standardDefdaten();
  noFormat.formate.erase(28);
  expectRuntimeError(noFormat, "2812034567890", "Unbekanntes Bundesland 28");
}

TEST(BundessteuernummerVerifierTest, Codes) {
  const FakeDefdaten defdaten = standardDefdaten();
  // This verifier folds its faults into one code: a wrong check digit, district 0, or a number of
  // state 28 that the other verifier accepts. Without definition data it accepts any of the texts
  // below, even abc.
  const BundessteuernummerVerifier& verifier = BundessteuernummerVerifier::getInstance();
  EXPECT_EQ(verifier.check("9116012345670", &defdaten), 0);
  EXPECT_EQ(verifier.check("9116012345671", &defdaten), BUNDESSTEUERNUMMER_UNGUELTIG);
  EXPECT_EQ(verifier.check("9126012345678", &defdaten), BUNDESSTEUERNUMMER_UNGUELTIG);
  EXPECT_EQ(verifier.check("9116000045670", &defdaten), BUNDESSTEUERNUMMER_UNGUELTIG);  // district 0
  EXPECT_EQ(verifier.check("2812034567890", &defdaten), BUNDESSTEUERNUMMER_UNGUELTIG);
  for (const std::string value : {"9116012345678", "9126012345678", "abc"}) {
    EXPECT_EQ(verifier.check(value, nullptr), 0) << value;
  }
  // The conversion returns its input unchanged and does not check it: the right last digit would
  // be 0.
  EXPECT_EQ(verifier.convertToInternal("9116012345678", &defdaten), Konvertierung("9116012345678", ""));
}

TEST(BundessteuernummerVerifierTest, ProcedureLookupHasNoTaxOffice) {
  const FakeDefdaten defdaten = standardDefdaten();
  ASSERT_EQ(BundessteuernummerVerifier::getInstance().check("9116012345670", &defdaten), 0);
  // The largest unsigned value fills the place of the office in the lookup; the district is still
  // passed.
  EXPECT_EQ(defdaten.letzteVerfahrensAnfrage, (VerfahrensAnfrage{91, std::numeric_limits<unsigned>::max(), 123}));
}

// Used in both directions. In the table of ConvertToExternal the empty field is displayed, and it
// means that the number fails the check.
struct ConversionCase {
  std::string displayed;
  std::string internal;  // empty: the conversion fails with the message
};

TEST(SteuernummerVerifierTest, ConvertToInternal) {
  const FakeDefdaten defdaten = standardDefdaten();
  // The state after the @ selects the format and supplies the first two digits. With two office
  // digits 12@28 becomes 2812. With three, the first must repeat the last digit of the state:
  // 123@91 becomes 91 + 23 = 9123, while 223@91 is refused. A 0 is then put before the district,
  // so 123/456/78901@91 gives 9123 0 456 78901.
  const std::vector<ConversionCase> cases = {
      {"12/345/67890@28", "2812034567890"},
      {"12/345/67891@28", "2812034567891"},  // converted without a check
      {"123/456/78901@91", "9123045678901"},
      {"12 345-67890@23", "2312034567890"},
      {"31212345675@53", "5312012345675"},
      {"12/345/67890@", ""},
      {"12/345/67890@2x", ""},
      {"12/345/67890@+28", ""},
      {"12/345/67890@99", ""},  // the definition data knows no state 99
      {"12-345-67890@28", ""},
      {"12/345/6789@28", ""},
      {"12/345/67890@2828", ""},
      {"223/456/78901@91", ""},  // the typed office does not continue the code
      {"12/345/67890@@28", ""},
  };
  for (const auto& c : cases) {
    // On failure the first half of the pair is the untouched input and the second the message; on
    // success the message is empty.
    const Konvertierung expected =
        c.internal.empty() ? Konvertierung(c.displayed, invalidTaxNumber) : Konvertierung(c.internal, "");
    EXPECT_EQ(SteuernummerVerifier::getInstance().convertToInternal(c.displayed, &defdaten), expected) << c.displayed;
  }
}

TEST(SteuernummerVerifierTest, ConvertToExternal) {
  const FakeDefdaten defdaten = standardDefdaten();
  // Here the number is checked first, unlike in the other direction. With three office digits the
  // last digit of the state is shown again: 9116 becomes 116.
  const std::vector<ConversionCase> cases = {
      {"12/345/67890@28", "2812034567890"},
      {"12 345-67891@23", "2312034567891"},
      {"31212345675@53", "5312012345675"},
      {"116/123/45670@91", "9116012345670"},
      {"", "2812034567891"},  // fails the check
      {"", "2812134567890"},
  };
  for (const auto& c : cases) {
    const Konvertierung expected =
        c.displayed.empty() ? Konvertierung(c.internal, onlyValidTaxNumbers) : Konvertierung(c.displayed, "");
    EXPECT_EQ(SteuernummerVerifier::getInstance().convertToExternal(c.internal, &defdaten), expected) << c.internal;
  }
}

TEST(SteuernummerVerifierTest, ValidNumbersSurviveTheWayThereAndBack) {
  const FakeDefdaten defdaten = standardDefdaten();
  const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstance();
  for (const std::string internal :
       {"2812034567890", "2812023456788", "2312034567891", "5312012345675", "9116012345670"}) {
    // ASSERT, because an invalid number would come back with a message and make the way back
    // meaningless.
    ASSERT_EQ(verifier.check(internal, &defdaten), 0) << internal;
    const Konvertierung displayed = verifier.convertToExternal(internal, &defdaten);
    ASSERT_EQ(displayed.second, "");
    EXPECT_EQ(verifier.convertToInternal(displayed.first, &defdaten), Konvertierung(internal, "")) << displayed.first;
  }
}

// Missing definition data and a typed number without an @ are errors of the caller and throw; an @
// with a bad or empty state after it is wrong input and gets the message.
TEST(SteuernummerVerifierTest, ConversionsFailLoudlyOnMissingInput) {
  const FakeDefdaten defdaten = standardDefdaten();
  const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstance();
  const std::string noDefdaten =
      "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
      "(IMetafeld::convert)";
  try {
    verifier.convertToInternal("12/345/67890@28", nullptr);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), noDefdaten);
  }
  try {
    verifier.convertToExternal("2812034567890", nullptr);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), noDefdaten);
  }
  try {
    verifier.convertToInternal("1234567890", &defdaten);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), std::string("Der uebergebene String \"1234567890\" muss neben der Steuernummer in "
                                    "Oberflaechendarstellung, getrennt durch das Zeichen '@', auch die "
                                    "Bundeslandnummer enthalten."));
  }
}

TEST(SteuernummerVerifierTest, DisplayFormatThatIsNoValidExpression) {
  FakeDefdaten defdaten = standardDefdaten();
  // The prefix goes into the expression as it is, so a lone parenthesis opens a group that is
  // never closed. The conversion answers with the usual message, whereas asking for the pattern
  // directly throws.
  defdaten.formate[28].praefix = "(";
  EXPECT_EQ(SteuernummerVerifier::getInstance().convertToInternal("(12/345/67890@28", &defdaten),
            Konvertierung("(12/345/67890@28", invalidTaxNumber));
  EXPECT_THROW(SteuernummerVerifier::getInstance().getCompiledScreenPattern(defdaten.formate[28]), std::runtime_error);
}

TEST(SteuernummerVerifierTest, ScreenPatternsAreCompiledOncePerExpression) {
  const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstance();
  const FakeFormatierung first = format(2);
  const FakeFormatierung same = format(2);
  const FakeFormatierung other = format(3);
  // The pointer is held across later calls, so stored patterns must keep their address. The key is
  // the expression, not the format object: two equal formats share one pattern.
  const Pattern* pattern = &verifier.getCompiledScreenPattern(first);
  EXPECT_EQ(&verifier.getCompiledScreenPattern(same), pattern);
  EXPECT_NE(&verifier.getCompiledScreenPattern(other), pattern);
}

TEST(SteuernummerVerifierTest, ConcurrentConversions) {
  const FakeDefdaten defdaten = standardDefdaten();
  std::vector<std::thread> threads;
  // One slot per thread, so counting needs no lock. The vector must not be resized while the
  // threads run.
  std::vector<int> failures(4, 0);
  for (std::size_t t = 0; t < failures.size(); ++t) {
    // The index is captured by value because the loop goes on changing it; the rest is shared by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      // Each thread meets a format of its own among shared ones.
      FakeFormatierung own = format(2, "", "/", "/", std::string(t + 1, '-'));
      for (int i = 0; i < 200; ++i) {
        const auto converted = SteuernummerVerifier::getInstance().convertToInternal("12/345/67890@28", &defdaten);
        failures[t] += converted.first == "2812034567890" ? 0 : 1;
        // Thread 0 types 12/345/6789-0@28, thread 1 two dashes, and so on, so the threads add
        // different patterns while all of them read the shared one.
        const std::string displayed = "12/345/6789" + std::string(t + 1, '-') + "0@28";
        PatternMatcher matcher(SteuernummerVerifier::getInstance().getCompiledScreenPattern(own), displayed);
        failures[t] += matcher.matches() ? 0 : 1;
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  // Read after the joins, when no thread writes any more.
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace kelbonrules_54_0
