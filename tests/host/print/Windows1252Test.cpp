// The PDF engine's text encoding: UTF-8 into Windows-1252, "?" for what the
// code page or its fonts lack and for malformed UTF-8.
#include "host/print/Windows1252.hpp"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "util/CharacterTable.hpp"

namespace vimo::print2 {
namespace {

struct ConversionCase {
  std::string name;
  std::string utf8;
  std::string bytes;
};

// GoogleTest finds this through the argument's namespace and prints the case name in place of the
// raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

class Windows1252Test : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Windows1252Test, ConvertsEachCharacterToItsByteOrAQuestionMark) {
  EXPECT_EQ(toWindows1252(GetParam().utf8), GetParam().bytes);
}

// Literals are split after a hex escape where a hex digit follows, since \xDF directly before e
// would read as one escape. Malformed input yields one "?" per rejected piece, not per byte: E2 82
// cut short by b gives one, as do the surrogate ED A0 80 and the overlong E0 80 AF, while C0 and
// F5 can start no sequence, so C0 AF and F5 80 give two.
INSTANTIATE_TEST_SUITE_P(
    Texts, Windows1252Test,
    ::testing::Values(
        ConversionCase{"Empty", "", ""}, ConversionCase{"Ascii", "Kz 81: 12.000 (a) \\ ~", "Kz 81: 12.000 (a) \\ ~"},
        ConversionCase{"Latin1Letters", "Größe Übung à ÿ",
                       "Gr\xF6\xDF"
                       "e \xDC"
                       "bung \xE0 \xFF"},
        ConversionCase{"NoBreakSpaceAndSoftHyphen", "\u00A0\u00AD", "\xA0\xAD"},
        // The code page's own bytes 0x80..0x9F, lowest and highest code points.
        ConversionCase{
            "BeyondLatin1", "€ „x“ ‚y‘ ’ ” … – — • ‰ ™ ‹› ˆ ˜ † ‡ ƒ",
            "\x80 \x84x\x93 \x82y\x91 \x92 \x94 \x85 \x96 \x97 \x95 \x89 \x99 \x8B\x9B \x88 \x98 \x86 \x87 \x83"},
        ConversionCase{"BeyondLatin1Letters", "Š š Ž ž Œ œ Ÿ", "\x8A \x9A \x8E \x9E \x8C \x9C \x9F"},
        ConversionCase{"OutsideTheCodePage", "Łódź ẞ ≤ ∞ 😀",
                       "?\xF3"
                       "d? ? ? ? ?"},
        ConversionCase{"CombiningMarkAfterItsLetter", "C\u0327a", "C?a"},
        ConversionCase{"ControlCharacters",
                       "a\tb\nc\x7F"
                       "d\xC2\x85"
                       "e",
                       "a?b?c?d?e"},
        ConversionCase{"StrayContinuationBytes",
                       "a\x80\xBF"
                       "b",
                       "a??b"},
        ConversionCase{"SequenceCutShort",
                       "a\xE2\x82"
                       "b\xC3",
                       "a?b?"},
        ConversionCase{"OverlongForms", "\xC0\xAF|\xE0\x80\xAF|\xF0\x80\x80\xAF", "??|?|?"},
        ConversionCase{"SurrogateAndBeyondTheLastCodePoint", "\xED\xA0\x80|\xF4\x90\x80\x80|\xF5\x80", "?|?|??"}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Every character the form admits prints as itself.
TEST(Windows1252, EveryAllowedCharacterHasItsByte) {
  int allowed = 0;
  // Starts at the space, so the control characters below it are not tried, and ends at the euro
  // sign U+20AC.
  for (char32_t codePoint = 0x20; codePoint <= 0x20AC; ++codePoint) {
    const auto cp = static_cast<util::utf8str::CodePoint>(codePoint);
    if (util::utf8str::characterInfo(cp).allowed == 0) continue;
    ++allowed;
    std::ostringstream utf8;
    util::utf8str::putCodePoint(utf8, cp);
    const std::string bytes = toWindows1252(utf8.str());
    // Ends the test on a wrong length, since the next check reads bytes[0].
    ASSERT_EQ(bytes.size(), 1u) << std::hex << static_cast<unsigned>(codePoint);
    // The replacement is itself "?", so that byte is a right answer for the question mark alone.
    EXPECT_TRUE(bytes[0] != kNoWindows1252Character || codePoint == '?')
        << std::hex << static_cast<unsigned>(codePoint);
  }
  // Keeps the test from passing with an empty or shrunken character table, where the loop would
  // check little or nothing.
  EXPECT_GT(allowed, 180);
}

}  // namespace
}  // namespace vimo::print2
