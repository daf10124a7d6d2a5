/*
 * Checks the MD5 digest against the published test suite, fed once as a whole and once in pieces,
 * and then the offset, reuse and comparison of digest objects. An MD5 object carries its running
 * state from call to call: update adds bytes, final pads and yields the digest, and digestOf does
 * both. Since finishing does not reset that state, each independent digest starts with a new
 * object.
 */
#include "util/MD5.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace vimo::digest {
namespace {

// Reads 16 bytes from the pointer, so it needs a complete digest. The buffer holds two hex digits
// and the terminating null that snprintf writes.
std::string hexOf(const std::uint8_t* digest) {
  std::string hex;
  char pair[3];
  for (int i = 0; i < 16; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

std::uint32_t sizeOf(const std::string& text) { return static_cast<std::uint32_t>(text.size()); }

struct Rfc1321Case {
  std::string message;
  std::string digest;
};

// The test suite of RFC 1321, appendix A.5.
const Rfc1321Case kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

class Rfc1321SuiteTest : public ::testing::TestWithParam<Rfc1321Case> {};

TEST_P(Rfc1321SuiteTest, DigestOfTheWholeMessage) {
  const Rfc1321Case& c = GetParam();
  MD5 md5;
  EXPECT_EQ(hexOf(md5.digestOf(c.message.data(), 0, sizeOf(c.message))), c.digest);
}

TEST_P(Rfc1321SuiteTest, DigestOfTheMessageFedInPieces) {
  const Rfc1321Case& c = GetParam();
  // MD5 works on blocks of 64 bytes. Sizes 63, 64 and 65 end just before, on and just after a
  // block boundary, while 1 and 7 fill the buffer in many small steps.
  for (const std::uint32_t piece : {1U, 7U, 63U, 64U, 65U}) {
    MD5 md5;
    for (std::uint32_t start = 0; start < c.message.size(); start += piece) {
      // The last piece is shortened to what is left: 80 bytes in pieces of 63 are fed as 63 and
      // 17. For the empty message the loop does not run, and final works on a fresh object.
      md5.update(c.message.data(), start, std::min(piece, sizeOf(c.message) - start));
    }
    EXPECT_EQ(hexOf(md5.final()), c.digest) << "pieces of " << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(Rfc1321, Rfc1321SuiteTest, ::testing::ValuesIn(kRfc1321Suite));

TEST(MD5Test, OffsetSelectsTheBytesToFeed) {
  const std::string framed =
      "xx"
      "abc"
      "yy";
  MD5 md5;
  // Offset 2 and length 3 pick "abc" out of the frame, so the digest must be that of "abc" in the
  // suite.
  EXPECT_EQ(hexOf(md5.digestOf(framed.data(), 2, 3)), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Test, FinalDoesNotResetTheStream) {
  MD5 md5;
  md5.digestOf("a", 0, 1);
  // Not MD5("ab") but the digest of "a", its padding and bit count (64 bytes in
  // all), then "b".
  EXPECT_EQ(hexOf(md5.digestOf("b", 0, 1)), "b4c0e96f1d84de2e8bc491c6af82917b");
}

TEST(MD5Test, CompareTellsEqualDigests) {
  MD5 first, second, third;
  first.digestOf("abc", 0, 3);
  second.digestOf("abc", 0, 3);
  third.digestOf("abd", 0, 3);
  EXPECT_EQ(first.compare(second), 0);
  // Only zero against nonzero is checked; the sign of the result is not relied on.
  EXPECT_NE(first.compare(third), 0);
}

}  // namespace
}  // namespace vimo::digest
