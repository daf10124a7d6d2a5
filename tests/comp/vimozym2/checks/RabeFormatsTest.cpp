// The forms of the RABE texts: admitted-marker lists, RabeIds with their
// check character, ReferenzIds as version-4 UUIDs.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "comp/vimozym2/checks/RabeFormats.hpp"

namespace vimo::zym2 {
namespace {

// Fills the body of a RabeId: 2 characters of prefix, 3 of day, these 26 and 1 check character
// make 32.
const std::string kZeros(26, '0');

struct TextCase {
  std::string name;
  std::string text;
  bool expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it in failure messages, so it
// must stay in the namespace of the type. Without it the struct would be printed as raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name << " \"" << c.text << "\""; }

struct PipeCase {
  std::string name;
  std::string value;
  std::string list;
  bool expected;
};

void PrintTo(const PipeCase& c, std::ostream* out) { *out << c.name; }

class PipeList : public ::testing::TestWithParam<PipeCase> {};

// The value has to equal one piece between the bars exactly; finding it as a substring of the list
// is not enough.
TEST_P(PipeList, AdmitsOnlyWholePieces) {
  EXPECT_EQ(isInPipeList(GetParam().value, GetParam().list), GetParam().expected);
}

// An empty list admits every non-empty value, but an empty value is refused even then. Pieces are
// compared without trimming: "700000004 " with its blank does not admit "700000004". The value
// "7000" fails although a piece starts with it, and so does the whole list given as a value.
INSTANTIATE_TEST_SUITE_P(Lists, PipeList,
                         ::testing::Values(PipeCase{"EmptyValueAgainstEmptyList", "", "", false},
                                           PipeCase{"EmptyValueAgainstList", "", "700000004|700000001", false},
                                           PipeCase{"AnyValueAgainstEmptyList", "700000009", "", true},
                                           PipeCase{"FirstPiece", "700000004", "700000004|700000001", true},
                                           PipeCase{"LastPiece", "700000001", "700000004|700000001", true},
                                           PipeCase{"OtherValue", "700000009", "700000004|700000001", false},
                                           PipeCase{"WholeListIsNoPiece", "700000004|700000001", "700000004|700000001",
                                                    false},
                                           PipeCase{"PrefixOfAPiece", "7000", "700000004|700000001", false},
                                           PipeCase{"PieceWithBlank", "700000004", "700000004 |700000001", false}),
                         [](const auto& info) { return info.param.name; });

// The check character is the weighted sum modulo 35, written in digits followed by the lower-case
// letters without l: a is 10, k is 20, m is 21 and z is 34. In LettersInBody the two z stand at
// characters 6 and 7 with weights 9 and 4, so they add 306 + 136 = 442 to the 216 of FirstDay,
// giving 658 and the remainder 28, which is t.
class RabeId : public ::testing::TestWithParam<TextCase> {};

// The day runs from 001 to 366 regardless of the year, as the text carries no year to check it
// against.
TEST_P(RabeId, NeedsPrefixDayAlphabetAndCheckCharacter) {
  EXPECT_EQ(isValidRabeId(GetParam().text), GetParam().expected);
}

// Weights 4 and 9 alternate from the first character; with "r" = 26 and
// "c" = 12 the prefix contributes 4*26 + 9*12 = 212. Each invalid case below
// carries the check character that would be right for its other 31
// characters, so only the rule it names can reject it.
INSTANTIATE_TEST_SUITE_P(
    Ids, RabeId,
    ::testing::Values(TextCase{"FirstDay", "rc001" + kZeros + "6", true},                       // 216 % 35 = 6
                      TextCase{"LastDay", "rc366" + kZeros + "n", true},                        // 302 % 35 = 22
                      TextCase{"LettersInBody", "rc001zz" + std::string(24, '0') + "t", true},  // 658 % 35 = 28
                      TextCase{"WrongCheckCharacter", "rc001" + kZeros + "7", false},
                      TextCase{"UpperCasePrefix", "RC001" + kZeros + "6", false},
                      TextCase{"DayZero", "rc000" + kZeros + "2", false},        // 212 % 35 = 2
                      TextCase{"DayAfterLast", "rc367" + kZeros + "r", false},   // 306 % 35 = 26
                      TextCase{"DayNotANumber", "rc0a1" + kZeros + "r", false},  // 306 % 35 = 26
                      TextCase{"LetterLAsCheckCharacter", "rc001" + kZeros + "l", false},
                      TextCase{"LetterLInBody", "rc001l" + std::string(25, '0') + "6", false},
                      TextCase{"UpperCaseInBody", "rc001A" + std::string(25, '0') + "6", false},
                      TextCase{"OneTooShort", "rc001" + std::string(25, '0') + "6", false},
                      TextCase{"OneTooLong", "rc001" + kZeros + "06", false}, TextCase{"Empty", "", false}),
    [](const auto& info) { return info.param.name; });

struct UuidCase {
  std::string name;
  // Serves as both expectations at once: whether the text is valid and which error text comes
  // back.
  std::string text;
  // Empty for a valid UUID.
  std::string fault;
};

void PrintTo(const UuidCase& c, std::ostream* out) { *out << c.name << " \"" << c.text << "\""; }

class UuidForm : public ::testing::TestWithParam<UuidCase> {};

TEST_P(UuidForm, NamesTheFirstFault) {
  // The text starts with a marker, so the test also shows that a valid UUID leaves the caller's
  // string untouched, while a fault replaces it.
  std::string errorText = "vorher";
  const bool valid = isUuidV4(GetParam().text, errorText);
  EXPECT_EQ(valid, GetParam().fault.empty());
  EXPECT_EQ(errorText, GetParam().fault.empty() ? "vorher" : GetParam().fault);
}

// The constants stand in the order in which the faults are looked for: length, dashes, version,
// characters, variant. They are compared word for word with the text returned by isUuidV4, so a
// change of wording there has to be repeated here.
constexpr const char* kLength = "Falsche Laenge";
constexpr const char* kDashes = "Bindestriche \"-\" nicht richtig gesetzt";
constexpr const char* kVersion = "Falsche UUID-Version";
constexpr const char* kCharacters = "Unerlaubte Zeichen";
constexpr const char* kVariant = "Falsche Variant-Bits";

// Texts with two faults pin the order of the checks. VersionBeforeCharacters has version 3 and
// ends in "xx", and the version is named; CharactersBeforeVariant has the variant digit c and ends
// in g, and the character is named. In FifthDash the four required dashes are in place and the
// length is still 36, so the extra dash counts as a forbidden character. The variant digit opens
// the fourth group: 8 and B pass, c and 7 do not.
INSTANTIATE_TEST_SUITE_P(
    Texts, UuidForm,
    ::testing::Values(UuidCase{"LowerCase", "3f2b8c1e-9d4a-4e7b-8c21-5a6f0d9e1b47", ""},
                      UuidCase{"UpperCase", "3F2B8C1E-9D4A-4E7B-BC21-5A6F0D9E1B47", ""},
                      UuidCase{"OneTooShort", "3f2b8c1e-9d4a-4e7b-8c21-5a6f0d9e1b4", kLength},
                      UuidCase{"OneTooLong", "3f2b8c1e-9d4a-4e7b-8c21-5a6f0d9e1b470", kLength},
                      UuidCase{"DashMissing", "3f2b8c1e09d4a-4e7b-8c21-5a6f0d9e1b47", kDashes},
                      UuidCase{"DashShifted", "3f2b8c1e-9d4-a4e7b-8c21-5a6f0d9e1b47", kDashes},
                      UuidCase{"VersionThree", "3f2b8c1e-9d4a-3e7b-8c21-5a6f0d9e1b47", kVersion},
                      UuidCase{"VersionBeforeCharacters", "3f2b8c1e-9d4a-3e7b-8c21-5a6f0d9e1bxx", kVersion},
                      UuidCase{"NoHexDigit", "3f2b8c1e-9d4a-4e7b-8c21-5a6f0d9e1b4g", kCharacters},
                      UuidCase{"FifthDash", "3f2b8c1e-9d4a-4e7b-8c21-5a6f0d9e-b47", kCharacters},
                      UuidCase{"CharactersBeforeVariant", "3f2b8c1e-9d4a-4e7b-cc21-5a6f0d9e1b4g", kCharacters},
                      UuidCase{"VariantC", "3f2b8c1e-9d4a-4e7b-cc21-5a6f0d9e1b47", kVariant},
                      UuidCase{"VariantSeven", "3f2b8c1e-9d4a-4e7b-7c21-5a6f0d9e1b47", kVariant}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vimo::zym2
