/*
 * Checks conversion between UTF-16 and UTF-8 in both directions against byte sequences written out
 * by hand. The tests take their transcoder from a shared fixture class, run the same broken text
 * through the three failure modes, and follow the ownership of a buffer's text through two moves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "util/xml/XmlTranscoding.hpp"

namespace vimo::util::xml {
namespace {

using ::testing::StartsWith;

class XmlTranscodingTest : public ::testing::Test {
 protected:
  TranscoderHandle transcoder = createUtf8Transcoder();
};

TEST_F(XmlTranscodingTest, EmptyInputsGiveTheEmptyText) {
  ASSERT_TRUE(transcoder);
  EXPECT_EQ(toUtf8(nullptr, transcoder, TranscodeFailure::Throw), "");
  EXPECT_EQ(toUtf8(u"", transcoder, TranscodeFailure::Throw), "");
  EXPECT_EQ(toUtf8(u"abc", 0, transcoder, TranscodeFailure::Throw), "");
  // Neither the text nor the transcoder is touched for these.
  EXPECT_EQ(toUtf8(nullptr, 0, TranscoderHandle(), TranscodeFailure::Throw), "");
}

TEST_F(XmlTranscodingTest, ConvertsToUtf8) {
  EXPECT_EQ(toUtf8(u"Nutzdaten", transcoder, TranscodeFailure::Throw), "Nutzdaten");
  // The expected literal is split after \x9F because the e behind it would be read as a further
  // hex digit. U+1F600 is two code units in the input and one four-byte sequence in the result.
  EXPECT_EQ(toUtf8(u"Gr\u00FC\u00DFe \u20AC \U0001F600", transcoder, TranscodeFailure::Throw),
            "Gr\xC3\xBC\xC3\x9F"
            "e \xE2\x82\xAC \xF0\x9F\x98\x80");
  EXPECT_EQ(toUtf8(u"abcdef", 3, transcoder, TranscodeFailure::Throw), "abc");
  // The result ends at the first NUL, also within the given length.
  EXPECT_EQ(toUtf8(u"ab\0cd", 5, transcoder, TranscodeFailure::Throw), "ab");
}

TEST_F(XmlTranscodingTest, FailedConversionFollowsTheFailureMode) {
  // A high surrogate without its low half cannot be converted.
  const char16_t broken[] = {u'a', 0xE9, 0xD800, 0};
  // 0xE9 could be converted on its own but becomes a question mark too: one broken unit changes
  // the result for the whole text.
  EXPECT_EQ(toUtf8(broken, transcoder, TranscodeFailure::Lenient), "a??");
  EXPECT_EQ(toUtf8(broken, transcoder, TranscodeFailure::Empty), "");
  try {
    toUtf8(broken, transcoder, TranscodeFailure::Throw);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), StartsWith("Fehler beim Transkodieren von Unicode: \""));
  }
}

TEST_F(XmlTranscodingTest, LenientConversionWithLengthKeepsEveryCodeUnit) {
  const char16_t broken[] = {0xE9, u'x', 0, 0xD800};
  // The expected string needs its length as well, or it would end at the embedded NUL.
  EXPECT_EQ(toUtf8(broken, 4, transcoder, TranscodeFailure::Lenient), std::string("?x\0?", 4));
}

TEST_F(XmlTranscodingTest, ConvertsFromUtf8) {
  const XmlChBuffer name = fromUtf8("UTF-8", transcoder);
  EXPECT_EQ(std::u16string(name.get()), u"UTF-8");
  EXPECT_EQ(name.get()[5], 0);
  // The temporary buffer lives until the end of the full expression, so u16string can still copy
  // from it.
  EXPECT_EQ(std::u16string(fromUtf8(std::string("\xC3\xA4\xF0\x9F\x98\x80"), transcoder).get()), u"\u00E4\U0001F600");
  EXPECT_EQ(std::u16string(fromUtf8("", 0, transcoder).get()), u"");
}

TEST_F(XmlTranscodingTest, BufferMovesItsText) {
  XmlChBuffer first = fromUtf8("abc", transcoder);
  XmlChBuffer second(std::move(first));
  EXPECT_EQ(first.get(), nullptr);
  first = std::move(second);
  EXPECT_EQ(std::u16string(first.get()), u"abc");
}

}  // namespace
}  // namespace vimo::util::xml
