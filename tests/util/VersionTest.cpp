/*
 * Checks how version text becomes a list of 16-bit parts and how those parts are printed and
 * compared. Text enters through parse or a constructor, and parts(), isParsed() and toString()
 * show the outcome. Later tests fill the parts from numbers and setters instead, then cover the
 * fixed versions and a wide text copy that the caller frees.
 */
#include "util/Version.hpp"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vimo::util {
namespace {

using Parts = std::vector<std::int16_t>;

// Runs of digits are the numbers and other characters just separate them, so "-5" loses its minus.
// Reading stops at a number above 32767: "1.99999.3" keeps the 1 and fails, while "1.2.3.4.32768"
// already has the four numbers that success needs. Missing parts become zero, and four zeros print
// as empty text.
TEST(VersionTest, ParsingIsLenient) {
  const struct {
    const char* text;
    Parts parts;
    bool parsed;
    const char* printed;
  } cases[] = {
      {"43, 4, 4, 0", {43, 4, 4, 0}, true, "43, 4, 4, 0"},
      {"1.2.3.4", {1, 2, 3, 4}, true, "1, 2, 3, 4"},
      {"1.2", {1, 2, 0, 0}, false, "1, 2, 0, 0"},
      {"", {0, 0, 0, 0}, false, ""},
      {"build 10 rev 7", {10, 7, 0, 0}, false, "10, 7, 0, 0"},
      {"-5", {5, 0, 0, 0}, false, "5, 0, 0, 0"},
      {"1.2.3.4.5", {1, 2, 3, 4, 5}, true, "1, 2, 3, 4"},
      {"1.99999.3", {1, 0, 0, 0}, false, "1, 0, 0, 0"},
      {"1.2.3.32767", {1, 2, 3, 32767}, true, "1, 2, 3, 32767"},
      {"1.2.3.4.32768", {1, 2, 3, 4}, true, "1, 2, 3, 4"},
      {"007.0.0.1", {7, 0, 0, 1}, true, "7, 0, 0, 1"},
      {"0.0.0.0", {0, 0, 0, 0}, true, ""},
  };
  for (const auto& c : cases) {
    // Starting from threes shows that parse clears old parts, even when it returns false.
    Version version(3, 3, 3, 3);
    EXPECT_EQ(version.parse(c.text), c.parsed) << c.text;
    EXPECT_EQ(version.isParsed(), c.parsed) << c.text;
    EXPECT_EQ(version.parts(), c.parts) << c.text;
    EXPECT_EQ(version.toString(), c.printed) << c.text;
    EXPECT_EQ(Version(std::string(c.text)).parts(), c.parts) << c.text;
  }
}

TEST(VersionTest, ConstructorsAndSetters) {
  EXPECT_EQ(Version().parts(), (Parts{0, 0, 0, 0}));
  EXPECT_FALSE(Version(1, 2, 3, 4).isParsed());
  const char* none = nullptr;
  EXPECT_EQ(Version(none).parts(), (Parts{0, 0, 0, 0}));

  Version version;
  version.setMajor(-1);
  version.setMinor(2);
  version.setRelease(3);
  version.setBuild(4);
  EXPECT_EQ(version.toString(), "-1, 2, 3, 4");
  std::ostringstream out;
  out << version;
  EXPECT_EQ(out.str(), "-1, 2, 3, 4");
}

TEST(VersionTest, OrderingUsesTheFirstFourPartsAsSignedNumbers) {
  EXPECT_GT(Version("2026, 43, 4, 4"), Version("43, 4, 4, 0"));
  EXPECT_EQ(Version("1, 2, 3, 4"), Version("1.2.3.4"));
  EXPECT_EQ(Version("1.2.3.4.5"), Version("1.2.3.4.6"));
  // Read as unsigned 16-bit, -1 would be 65535 and sort after 0.
  EXPECT_LT(Version(-1, 0, 0, 0), Version(0, 0, 0, 0));
  EXPECT_LE(Version(1, 2, 3, 4), Version(1, 2, 3, 4));
  EXPECT_NE(Version(1, 2, 3, 4), Version(1, 2, 3, 5));
  // The first differing part decides: 3 is below 4, so the last parts no longer matter.
  EXPECT_EQ(Version(1, 2, 3, 4).compare(Version(1, 2, 4, 0)), -1);
  EXPECT_EQ(Version(1, 3, 0, 0).compare(Version(1, 2, 9, 9)), 1);
}

TEST(VersionTest, FixedVersions) {
  EXPECT_EQ(fileVersion()->toString(), "2026, 43, 4, 4");
  EXPECT_TRUE(fileVersion()->isParsed());
  EXPECT_EQ(productVersion()->toString(), "43, 4, 4, 0");
  EXPECT_EQ(registrationVersionText(), "42.0.0.0");
}

TEST(VersionTest, DuplicateWideTextIsTerminatedAndFreed) {
  char16_t* copy = duplicateWideText(u"Kamso");
  EXPECT_EQ(std::u16string(copy), u"Kamso");
  std::free(copy);
  copy = duplicateWideText(u"");
  EXPECT_EQ(copy[0], u'\0');
  std::free(copy);
}

}  // namespace
}  // namespace vimo::util
