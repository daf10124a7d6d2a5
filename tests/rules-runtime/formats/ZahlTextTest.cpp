/*
 * Runs a fixed list of texts through scanZahlText and through regular expressions, with comma and
 * point as separator, and demands the same verdict from both. ZahlMuster, built from digit limits,
 * is compared in the same way, but it judges a finished scan and not the text. The last test pins
 * the counts of a scan directly, since the patterns only give a yes or no.
 */
#include "rules-runtime/formats/detail/ZahlText.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"

namespace kelbonrules_54_0::detail {
namespace {

// The number format decides its patterns on one scan of the value instead
// of matching them. The oracle: the patterns as the format's rules build
// them, compiled and matched, must agree with the scan on every text.
const std::vector<std::string> texte = {
    "",
    "0",
    "7",
    "12",
    "-",
    "+",
    "-5",
    "+5",
    "--5",
    "+-5",
    "-+5",
    "5-",
    "1,5",
    "1.5",
    "1,",
    ",5",
    "-,5",
    "+1,5",
    "+1.5",
    "1,50",
    "1,500",
    "1,5,0",
    "1.5.0",
    "1,5.0",
    "12,345",
    "-12,34",
    "00,50",
    "0,00",
    "-0,00",
    "1 5",
    " 15",
    "15 ",
    "1\n",
    "\n1",
    std::string("1\0"
                "5",
                3),
    "\xC3\xA9",
    "1\xC3",
    "\xD9\xA3",
    "١٢",
    "12a",
    "a12",
    "1e5",
    "0x10",
    "123456789012345678901234567890",
    "-1234567,1234567",
    "1,2345",
    "12,3456789",
};

// The patterns carry no anchors, so the match has to cover the whole text: a mere search would
// find a number in 12a.
bool matches(const std::string& pattern, const std::string& text) {
  const Pattern compiled = compilePattern(pattern);
  PatternMatcher matcher(compiled, text);
  return matcher.matches();
}

// A bare point would match any character, and 1 5 or 1,5 would then count as numbers with a point
// as separator.
std::string sep(char trenner) { return trenner == ',' ? "," : "\\."; }

TEST(ZahlTextTest, FixedPatternsAgreeWithTheScan) {
  for (const char trenner : {',', '.'}) {
    // The two patterns exclude each other: +5 fits only the first, 5 and -5 only the second.
    const std::string plus = "[+][0-9]+(" + sep(trenner) + "[0-9]+)?";
    const std::string zahl = "[-]?[0-9]+(" + sep(trenner) + "[0-9]+)?";
    for (const std::string& text : texte) {
      const ZahlText scan = scanZahlText(text, trenner);
      EXPECT_EQ(scan.plusZahl, matches(plus, text)) << trenner << " '" << text << "'";
      EXPECT_EQ(scan.zahl, matches(zahl, text)) << trenner << " '" << text << "'";
    }
  }
}

TEST(ZahlTextTest, DecimalAndIntegerPatternsAgreeWithTheScan) {
  struct Counts {
    int n;  // after the format's adjustment
    int m;
    int v;
  };
  // The sets are chosen to reach the branches below: {2, -1, 13} only fest, {2, 2, 11} and {3, 3,
  // 1} fest and vonBis, {1, 3, 3} only vonBis, {0, 2, 2} only bis, and {0, -1, 0} none of them,
  // only the integer part.
  for (const Counts& c :
       {Counts{2, -1, 13}, Counts{2, 2, 11}, Counts{1, 3, 3}, Counts{0, 2, 2}, Counts{3, 3, 1}, Counts{0, -1, 0}}) {
    const ZahlMuster muster(c.n, c.m, c.v);
    const std::string n = std::to_string(c.n);
    const std::string m = std::to_string(c.m);
    for (const char trenner : {',', '.'}) {
      for (const std::string& text : texte) {
        const ZahlText scan = scanZahlText(text, trenner);
        if (!scan.zahl) continue;  // the patterns only see numbers
        const std::string what = std::string(1, trenner) + " '" + text + "' n=" + n + " m=" + m;
        // An upper limit equal to n, or -1, asks for exactly n decimals: with n = 2, 1,50 fits
        // while 1,5 and 12 do not.
        if (c.n > 0 && (c.m == c.n || c.m == -1)) {
          EXPECT_EQ(muster.fest(scan), matches("[-]?[0-9]+" + sep(trenner) + "[0-9]{" + n + "}", text)) << what;
        }
        if (c.m > 0 && c.n == 0) {
          EXPECT_EQ(muster.bis(scan), matches("[-]?[0-9]+(" + sep(trenner) + "[0-9]{0," + m + "})?", text)) << what;
        }
        if (c.m > 0 && c.n > 0) {
          EXPECT_EQ(muster.vonBis(scan), matches("[-]?[0-9]+" + sep(trenner) + "[0-9]{" + n + "," + m + "}", text))
              << what;
        }
        // Without a separator find() gives npos and substr() returns the whole text. The sign
        // stays in, but does not count towards v.
        const std::string integerPart = text.substr(0, text.find(trenner));
        // With v = 0 the pattern is empty and matches only an empty integer part. A number has at
        // least one digit there, so vorkomma() must refuse each of them.
        const std::string vorkomma = c.v > 0 ? "[-]?[0-9]{1," + std::to_string(c.v) + "}" : "";
        EXPECT_EQ(muster.vorkomma(scan), matches(vorkomma, integerPart)) << what << " v=" << c.v;
      }
    }
  }
}

TEST(ZahlTextTest, CountsDigitsAndZero) {
  // The sign is not counted, hence 3 and 2 digits. nurNullen covers both sides of the separator,
  // so the last digit of 0,01 is enough to clear it.
  const ZahlText scan = scanZahlText("-000,00", ',');
  EXPECT_TRUE(scan.zahl);
  EXPECT_TRUE(scan.trenner);
  EXPECT_EQ(scan.vorkomma, 3u);
  EXPECT_EQ(scan.nachkomma, 2u);
  EXPECT_TRUE(scan.nurNullen);
  EXPECT_FALSE(scanZahlText("0,01", ',').nurNullen);
  EXPECT_FALSE(scanZahlText("10", ',').nurNullen);
}

}  // namespace
}  // namespace kelbonrules_54_0::detail
