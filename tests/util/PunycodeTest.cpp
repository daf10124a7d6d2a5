/*
 * Checks the conversion between UTF-8 labels and Punycode, and on top of it the conversion of
 * whole mail addresses. The samples of RFC 3492 run in both directions through the bare encoder
 * and decoder; the later tests add the "xn--" prefix, malformed input and the splitting of an
 * address into labels. Errors show up in two ways: the decoder throws PunycodeException, whereas
 * the address functions return false and set their result to a defined text.
 */
#include "util/Punycode.hpp"

#include <cctype>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "util/Utf8String.hpp"

namespace vimo::util::utf8str {
namespace {

// Takes each char16_t as a complete code point and does not combine surrogate pairs. That is
// enough for the samples, which all lie at or below U+FFFF.
std::string utf8Of(const std::u16string& codePoints) {
  std::ostringstream text;
  for (const char16_t cp : codePoints) {
    putCodePoint(text, cp);
  }
  return text.str();
}

// Fails when the call returns normally or when the message differs. An exception of another type
// is not caught here and ends the calling test as a failure.
void expectPunycodeError(const std::function<void()>& call, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "no exception, expected: " << message;
  } catch (const PunycodeException& error) {
    EXPECT_EQ(std::string(error.what()), message);
  }
}

// The sample strings of RFC 3492, section 7.1, as code points and Punycode.
// Upper-case letters in the delta part are the RFC's case annotations; the
// encoder writes its digits in lower case.
struct RfcSample {
  // Becomes the last part of the test name, so it must be unique and consist of letters, digits
  // and underscores.
  const char* name;
  std::u16string codePoints;
  std::string punycode;
};

const RfcSample kRfcSamples[] = {
    {"A_Arabic",
     u"\u0644\u064A\u0647\u0645\u0627\u0628\u062A\u0643\u0644\u0645\u0648\u0634\u0639\u0631\u0628"
     u"\u064A\u061F",
     "egbpdaj6bu4bxfgehfvwxn"},
    {"B_ChineseSimplified", u"\u4ED6\u4EEC\u4E3A\u4EC0\u4E48\u4E0D\u8BF4\u4E2D\u6587", "ihqwcrb4cv8a8dqg056pqjye"},
    {"C_ChineseTraditional", u"\u4ED6\u5011\u7232\u4EC0\u9EBD\u4E0D\u8AAA\u4E2D\u6587", "ihqwctvzc91f659drss3x8bo0yb"},
    {"D_Czech", u"Pro\u010Dprost\u011Bnemluv\u00ED\u010Desky", "Proprostnemluvesky-uyb24dma41a"},
    {"E_Hebrew",
     u"\u05DC\u05DE\u05D4\u05D4\u05DD\u05E4\u05E9\u05D5\u05D8\u05DC\u05D0\u05DE\u05D3\u05D1\u05E8"
     u"\u05D9\u05DD\u05E2\u05D1\u05E8\u05D9\u05EA",
     "4dbcagdahymbxekheh6e0a7fei0b"},
    {"F_Hindi",
     u"\u092F\u0939\u0932\u094B\u0917\u0939\u093F\u0928\u094D\u0926\u0940\u0915\u094D\u092F\u094B"
     u"\u0902\u0928\u0939\u0940\u0902\u092C\u094B\u0932\u0938\u0915\u0924\u0947\u0939\u0948\u0902",
     "i1baa7eci9glrd9b2ae1bj0hfcgg6iyaf8o0a1dig0cd"},
    {"G_Japanese",
     u"\u306A\u305C\u307F\u3093\u306A\u65E5\u672C\u8A9E\u3092\u8A71\u3057\u3066\u304F\u308C\u306A"
     u"\u3044\u306E\u304B",
     "n8jok5ay5dzabd5bym9f0cm5685rrjetr6pdxa"},
    {"H_Korean",
     u"\uC138\uACC4\uC758\uBAA8\uB4E0\uC0AC\uB78C\uB4E4\uC774\uD55C\uAD6D\uC5B4\uB97C\uC774\uD574"
     u"\uD55C\uB2E4\uBA74\uC5BC\uB9C8\uB098\uC88B\uC744\uAE4C",
     "989aomsvi5e83db1d2a355cv1e0vak1dwrv93d5xbh15a0dt30a5jpsd879ccm6fea98c"},
    {"I_Russian",
     u"\u043F\u043E\u0447\u0435\u043C\u0443\u0436\u0435\u043E\u043D\u0438\u043D\u0435\u0433\u043E"
     u"\u0432\u043E\u0440\u044F\u0442\u043F\u043E\u0440\u0443\u0441\u0441\u043A\u0438",
     "b1abfaaepdrnnbgefbaDotcwatmq2g4l"},
    {"J_Spanish", u"Porqu\u00E9nopuedensimplementehablarenEspa\u00F1ol",
     "PorqunopuedensimplementehablarenEspaol-fmd56a"},
    {"K_Vietnamese", u"T\u1EA1isaoh\u1ECDkh\u00F4ngth\u1EC3ch\u1EC9n\u00F3iti\u1EBFngVi\u1EC7t",
     "TisaohkhngthchnitingVit-kjcr8268qyxafd2f1b9g"},
    {"L", u"3\u5E74B\u7D44\u91D1\u516B\u5148\u751F", "3B-ww4c5e180e575a65lsy2b"},
    {"M", u"\u5B89\u5BA4\u5948\u7F8E\u6075-with-SUPER-MONKEYS", "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
    {"N", u"Hello-Another-Way-\u305D\u308C\u305E\u308C\u306E\u5834\u6240", "Hello-Another-Way--fc4qua05auwb3674vfr0b"},
    {"O",
     u"\u3072\u3068\u3064\u5C4B\u6839\u306E\u4E0B"
     u"2",
     "2-u9tlzr9756bt3uc0v"},
    {"P",
     u"Maji\u3067Koi\u3059\u308B"
     u"5\u79D2\u524D",
     "MajiKoi5-783gue6qz075azm5e"},
    {"Q",
     u"\u30D1\u30D5\u30A3\u30FC"
     u"de\u30EB\u30F3\u30D0",
     "de-jg4avhby1noc0d"},
    {"R", u"\u305D\u306E\u30B9\u30D4\u30FC\u30C9\u3067", "d9juau41awczczp"},
    {"S_AsciiOnly", u"-> $1.00 <-", "-> $1.00 <--"},
};

// The digits after the last delimiter (all when there is none) in lower case.
std::string withLowerCaseDigits(std::string punycode) {
  // The basic characters may contain '-' themselves, so only the last one separates them from the
  // digits. In "-with-SUPER-MONKEYS-pc58..." the capitals before it have to keep their case.
  const std::size_t delimiter = punycode.rfind('-');
  // Without a delimiter the whole text is digits and the loop starts at 0, as for the Russian
  // sample, whose capital D is lowered.
  for (std::size_t i = delimiter == std::string::npos ? 0 : delimiter + 1; i < punycode.size(); ++i) {
    // tolower is undefined for negative values other than EOF, hence the step through unsigned
    // char.
    punycode[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(punycode[i])));
  }
  return punycode;
}

class RfcSampleTest : public ::testing::TestWithParam<RfcSample> {};

TEST_P(RfcSampleTest, DecodesAndEncodes) {
  const RfcSample& sample = GetParam();
  // Decoding takes the digits in either case. Encoding is compared with the lower-case form,
  // because the capitals used as annotations can't be recovered from the code points.
  EXPECT_EQ(punycodeDecode(sample.punycode), utf8Of(sample.codePoints));
  EXPECT_EQ(punycodeEncode(utf8Of(sample.codePoints)), withLowerCaseDigits(sample.punycode));
}

INSTANTIATE_TEST_SUITE_P(Rfc3492, RfcSampleTest, ::testing::ValuesIn(kRfcSamples),
                         [](const auto& test) { return std::string(test.param.name); });

// Only labels starting with "xn--" are decoded, and only labels with characters outside ASCII are
// encoded; others pass through unchanged. Lower-casing is part of that encoding, which is why
// "M\xC3\xBCller" loses its capital but "DE" does not.
TEST(PunycodeTest, LabelsWithAndWithoutThePrefix) {
  EXPECT_EQ(labelToUnicode("xn--mller-kva"), "m\xC3\xBCller");
  EXPECT_EQ(labelToUnicode("XN--MLLER-KVA"), "XN--MLLER-KVA");  // the prefix is case-sensitive
  EXPECT_EQ(labelToUnicode("xn--MLLER-KVA"), "M\xC3\xBCLLER");  // basic characters as they stand
  EXPECT_EQ(labelToUnicode("example"), "example");
  EXPECT_EQ(labelToAscii("M\xC3\xBCller"), "xn--mller-kva");  // lower-cased first
  EXPECT_EQ(labelToAscii("DE"), "DE");                        // ASCII keeps its case
  // The literal is split so that the "c" of "cher" is not read as another digit of the hex escape.
  EXPECT_EQ(punycodeEncode("b\xC3\xBC"
                           "cher"),
            "bcher-kva");
  EXPECT_EQ(punycodeEncode("\xC3\xBC"), "tda");  // no basic characters: no '-'
  EXPECT_EQ(punycodeDecode("tda"), "\xC3\xBC");
  EXPECT_EQ(punycodeDecode(""), "");
  // A delimiter with nothing after it means there are only basic characters, and it is dropped.
  // This is the counterpart of the ASCII sample, where the encoder adds a '-' at the end.
  EXPECT_EQ(punycodeDecode("abc-"), "abc");
}

// Three kinds of failure have their own messages: a character that is no digit or a number that
// breaks off, a byte outside ASCII in the source, and a value that grows too large.
TEST(PunycodeTest, MalformedLabelsThrow) {
  const struct {
    const char* label;
    const char* message;
  } cases[] = {
      {"abc!", "Punycode decoding: Invalid source string"},
      {"mller-kv", "Punycode decoding: Invalid source string"},  // ends inside a number
      {"-9", "Punycode decoding: Invalid source string"},
      {"m\xC3\xBCller-kva", "Punycode decoding: Non-basic code points in source string"},
      {"99999999999", "Punycode decoding: Overflow"},
  };
  for (const auto& c : cases) {
    expectPunycodeError([&] { punycodeDecode(c.label); }, c.message);
  }
}

TEST(PunycodeTest, ACodePointBeyondU_FFFFFailsInsteadOfLosingItsHighBits) {
  EXPECT_EQ(punycodeDecode("1n7c"), "\xEF\xBF\xBF");  // U+FFFF, the last one that fits
  const struct {
    const char* label;  // keeping the low 16 bits would give another label
  } cases[] = {
      {"2n7c"} /* U+10000 */, {"e28h"} /* U+1F600 */, {"ab-no82a"} /* a U+1F600 b */, {"dn32g"} /* U+10FFFF */};
  // Decoded characters have to fit into 16 bits. Cut down to them, U+1F600 would become U+F600, a
  // different but seemingly valid character, so the decoder must report an overflow.
  for (const auto& c : cases) {
    expectPunycodeError([&] { punycodeDecode(c.label); }, "Punycode decoding: Overflow");
    const std::string address = std::string("info@xn--") + c.label + ".de";
    std::string result = "stale";
    EXPECT_FALSE(toUnicodeAddress(address, result)) << address;
    // On failure the caller gets the address as it was passed in, in place of the old contents or
    // a partly decoded text.
    EXPECT_EQ(result, address);
  }
}

// Only the part after the last '@' is converted, so an encoded label before it stays, even when it
// follows another '@'. One bad label fails the whole address and leaves all of it undecoded.
// Invalid UTF-8 in the local part fails it too, although that part is only copied.
TEST(PunycodeTest, ToUnicodeAddressDecodesTheLabelsOfTheDomain) {
  const struct {
    const char* address;
    const char* result;
    bool ok;
  } cases[] = {
      {"info@xn--mller-kva.de", "info@m\xC3\xBCller.de", true},
      {"info@example.de", "info@example.de", true},
      {"xn--mller-kva.de", "m\xC3\xBCller.de", true},  // no '@': all of it is the domain
      {"info@", "info@", true},
      {"a@xn--mller-kva@xn--mller-kva.de", "a@xn--mller-kva@m\xC3\xBCller.de", true},
      {"xn--mller-kva@a..de", "xn--mller-kva@a..de", true},  // the local part stays, empty labels too
      {"info@xn--abc!.de", "info@xn--abc!.de", false},
      {"\xFF@xn--mller-kva.de", "\xFF@xn--mller-kva.de", false},  // the result would not be UTF-8
  };
  for (const auto& c : cases) {
    std::string result = "stale";
    EXPECT_EQ(toUnicodeAddress(c.address, result), c.ok) << c.address;
    EXPECT_EQ(result, c.result) << c.address;
  }
}

// Labels are treated one by one: in "M\xC3\xBCller.DE" the first is lowered and encoded while "DE"
// keeps its capitals. A local part outside ASCII is left as it is and still counts as success.
// Invalid UTF-8 fails with an empty result, unlike toUnicodeAddress, which hands back its input.
TEST(PunycodeTest, ToAsciiAddressEncodesTheLabelsOutsideAscii) {
  const struct {
    const char* address;
    const char* result;
    bool ok;
  } cases[] = {
      {"Info@M\xC3\xBCller.DE", "Info@xn--mller-kva.DE", true},
      {"Info@Example.DE", "Info@Example.DE", true},
      {"\xC3\xBC@\xC3\xBC", "\xC3\xBC@xn--tda", true},  // only the domain is encoded
      {"b\xC3\xBC"
       "cher.de",
       "xn--bcher-kva.de", true},
      {"a\xFF@b.de", "", false},
  };
  for (const auto& c : cases) {
    std::string result = "stale";
    EXPECT_EQ(toAsciiAddress(c.address, result), c.ok) << c.address;
    EXPECT_EQ(result, c.result) << c.address;
  }
}

// The brackets make each call of the conversion visible. "a.b@c..d" is cut after the '@' into "c",
// "" and "d", and the local part keeps its dot untouched. Empty labels are handed over as well, so
// an empty domain still leads to one call; a conversion must be able to take empty text.
TEST(PunycodeTest, ConvertDomainLabelsHandsEveryLabelToTheConversion) {
  const auto bracketed = [](const std::string& label) { return "[" + label + "]"; };
  EXPECT_EQ(convertDomainLabels("a.b@c..d", bracketed), "a.b@[c].[].[d]");
  EXPECT_EQ(convertDomainLabels("", bracketed), "[]");
  EXPECT_EQ(convertDomainLabels("x@", bracketed), "x@[]");
}

}  // namespace
}  // namespace vimo::util::utf8str
