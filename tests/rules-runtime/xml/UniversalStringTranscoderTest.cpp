// UTF-16 to UTF-8 and back through the parser's transcoding service.
#include "rules-runtime/xml/UniversalStringTranscoder.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <xercesc/util/XMLException.hpp>

namespace kelbonrules_54_0 {
namespace {

// Checks the transcoder in both directions with one table of text pairs, then takes up the edge
// cases one by one: null input, a surrogate pair cut by the given length, an embedded NUL and
// malformed UTF-8. Each table row holds the same text in both encodings, so one row serves both
// conversions. The row's name becomes part of the test name, so it has to be unique and made of
// letters, digits or underscores.
struct TextCase {
  const char* name;
  std::u16string utf16;
  std::string utf8;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class TranscoderRoundTripTest : public ::testing::TestWithParam<TextCase> {
 protected:
  // GoogleTest builds a new fixture for each row, so no transcoder state passes from one text to
  // the next.
  UniversalStringTranscoder transcoder_;
};

TEST_P(TranscoderRoundTripTest, ConvertsBothWays) {
  EXPECT_EQ(transcoder_.toUtf8(GetParam().utf16.c_str()), GetParam().utf8);
  EXPECT_EQ(transcoder_.fromUtf8(GetParam().utf8), GetParam().utf16);
}

// The Umlauts literal is split before its "e" because e is a hex digit and \x9Fe would be read as
// one escape.
INSTANTIATE_TEST_SUITE_P(Texts, TranscoderRoundTripTest,
                         ::testing::Values(TextCase{"Empty", u"", ""},
                                           TextCase{"Ascii", u"Kz09 = 1.234,56", "Kz09 = 1.234,56"},
                                           TextCase{"Umlauts", u"Gr\u00F6\u00DFe \u20AC",
                                                    "Gr\xC3\xB6\xC3\x9F"
                                                    "e \xE2\x82\xAC"},
                                           // U+1F600 and U+10348: surrogate pairs, four bytes each.
                                           TextCase{"OutsideTheBasicPlane", u"a\U0001F600\U00010348z",
                                                    "a\xF0\x9F\x98\x80\xF0\x90\x8D\x88z"}),
                         [](const ::testing::TestParamInfo<TextCase>& test) { return std::string(test.param.name); });

TEST(UniversalStringTranscoderTest, NullGivesTheEmptyText) {
  UniversalStringTranscoder transcoder;
  EXPECT_EQ(transcoder.toUtf8(nullptr), "");
}

TEST(UniversalStringTranscoderTest, AppendLeavesAPairCutAtTheEndForTheNextCall) {
  UniversalStringTranscoder transcoder;
  const std::u16string text = u"\u00E4\U0001F600";
  std::string target = "x";
  // The text has three UTF-16 units: one for U+00E4 and two for the pair. Passing size() - 1 = 2
  // therefore ends on the high surrogate, which must add nothing to the target.
  transcoder.appendUtf8(text.data(), text.size() - 1, target);
  EXPECT_EQ(target, "x\xC3\xA4");
  // Starts at unit 1, the high surrogate again: the caller hands over the whole pair once more.
  transcoder.appendUtf8(text.data() + 1, 2, target);
  EXPECT_EQ(target, "x\xC3\xA4\xF0\x9F\x98\x80");
}

TEST(UniversalStringTranscoderTest, FromUtf8EndsAtTheFirstNul) {
  UniversalStringTranscoder transcoder;
  // The explicit length 5 keeps the NUL and "cd" in the string; built from the literal alone, it
  // would already end at "ab".
  EXPECT_EQ(transcoder.fromUtf8(std::string("ab\0cd", 5)), u"ab");
}

TEST(UniversalStringTranscoderTest, MalformedUtf8ThrowsTheParsersException) {
  UniversalStringTranscoder transcoder;
  // C3 opens a two-byte sequence, but "(" (0x28) is not a continuation byte, which must lie in 80
  // to BF.
  EXPECT_THROW(transcoder.fromUtf8("a\xC3("), xercesc::XMLException);
}

}  // namespace
}  // namespace kelbonrules_54_0
