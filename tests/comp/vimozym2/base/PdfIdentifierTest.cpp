// PDF file names of payload blocks: which rule the flags choose, how each
// rule builds the name, and the code-page conversion of the tickets for the
// transfer-header version 11.
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/AnsiCodepage.hpp"
#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/PdfIdentifier.hpp"
#include "tests/support/LoggingFixture.hpp"

namespace vimo::zym2 {
namespace {

using ::testing::IsEmpty;

// One row of the table below. The three flags go to createPdfIdentifier in the order byTicket,
// several, th11; the ticket goes only to getIdentifier, and the answer has to equal the expected
// text byte for byte.
struct PdfNameCase {
  const char* name;
  std::string configured;
  bool byTicket;
  bool several;
  bool th11;
  std::string ticket;
  std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure shows the name of the
// case. It has to stay in the namespace of the struct for that.
void PrintTo(const PdfNameCase& c, std::ostream* out) { *out << c.name; }

// LoggingTest already brings the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second one.
class PdfNameTest : public testing::LoggingTest, public ::testing::WithParamInterface<PdfNameCase> {};

TEST_P(PdfNameTest, TheChosenRuleNamesTheFile) {
  // Threshold 0 lets every level through, so the check for no lines at the end also covers the
  // lowest levels.
  logWithThreshold(0);
  const PdfNameCase& c = GetParam();
  const auto rule = PrintUtils::createPdfIdentifier(c.configured, c.byTicket, c.several, c.th11);
  EXPECT_EQ(rule->getIdentifier(c.ticket), c.expected);
  // A rule may be asked for any number of blocks. If it wrote the ticket into its stored name,
  // "%t.pdf" would have lost its placeholder by the second call.
  EXPECT_EQ(rule->getIdentifier(c.ticket), c.expected) << "asked a second time";
  EXPECT_THAT(lines(), IsEmpty());
}

// ByTicket has both flags set and yields the bare ticket, so byTicket outranks several. With both
// off, the configured name returns untouched, forward slashes included. With several, "%t" is
// replaced wherever it stands; without one, "_" and the ticket go before the extension. Slashes
// turn into backslashes after the ticket is in: "D:/pdf/%t.pdf" with "a/b" gives "D:\pdf\a\b.pdf".
// The literals of the last case are split because a hex escape would otherwise swallow the digit 5
// that follows it.
INSTANTIATE_TEST_SUITE_P(
    Rules, PdfNameTest,
    ::testing::Values(
        PdfNameCase{"OneBlockKeepsTheName", "D:/out/Anmeldung.pdf", false, false, true, "T1", "D:/out/Anmeldung.pdf"},
        PdfNameCase{"ByTicket", "D:\\out\\Anmeldung.pdf", true, true, true, "ABC123", "ABC123"},
        PdfNameCase{"ByTicketWithoutTicket", "D:\\out\\Anmeldung.pdf", true, false, false, "",
                    "Uebertragungsprotokoll"},
        PdfNameCase{"Placeholder", "D:/pdf/%t.pdf", false, true, false, "T1", "D:\\pdf\\T1.pdf"},
        PdfNameCase{"PlaceholderTwice", "%t_%t", false, true, true, "T1", "T1_T1"},
        PdfNameCase{"PlaceholderNotSearchedAgain", "%t.pdf", false, true, false, "%t", "%t.pdf"},
        PdfNameCase{"StemAndTicket", "D:\\out\\Anmeldung.pdf", false, true, false, "4711",
                    "D:\\out\\Anmeldung_4711.pdf"},
        PdfNameCase{"NoDirectory", "Anmeldung.pdf", false, true, false, "T1", "Anmeldung_T1.pdf"},
        PdfNameCase{"RootDirectory", "D:\\Anmeldung.pdf", false, true, false, "T1", "D:\\Anmeldung_T1.pdf"},
        PdfNameCase{"NoExtension", "D:\\out\\Anmeldung", false, true, false, "T1", "D:\\out\\Anmeldung_T1"},
        PdfNameCase{"SlashOfTicketBecomesBackslash", "D:/pdf/%t.pdf", false, true, false, "a/b", "D:\\pdf\\a\\b.pdf"},
        PdfNameCase{"Version12KeepsUtf8", "D:\\out\\A.pdf", false, true, false, "B\xC3\xA4r",
                    "D:\\out\\A_B\xC3\xA4r.pdf"},
        // The ANSI code page is UTF-8 here: the name holds the ticket's own bytes.
        PdfNameCase{"Version11KeepsUtf8", "D:\\out\\A.pdf", false, true, true, "B\xC3\xA4r",
                    "D:\\out\\A_B\xC3\xA4r.pdf"},
        PdfNameCase{"Version11BeyondSingleByteCodePages", "%t.pdf", false, true, true,
                    "\xE2\x82\xAC"
                    "5 \xC5\x82",
                    "\xE2\x82\xAC"
                    "5 \xC5\x82.pdf"}),
    [](const auto& test) { return std::string(test.param.name); });

class AnsiCodepageTest : public testing::LoggingTest {
 protected:
  void SetUp() override { logWithThreshold(0); }
};

// UTF-8 lacks no character: a ticket comes back as it is, without a warning,
// and a byte that begins no UTF-8 sequence becomes U+FFFD.
TEST_F(AnsiCodepageTest, EveryCharacterPassesWithoutAWarning) {
  // Holds sequences of two and of three bytes, so a conversion that handles only one length fails
  // here.
  const std::string ticket = "Ma\xC5\x82y \xC3\x84 \xE4\xB8\xAD";
  EXPECT_EQ(toAnsiCodepage(ticket), ticket);
  // The single bad byte grows to three bytes, while the letters on both sides stay.
  EXPECT_EQ(toAnsiCodepage("Ma\xFFy"), "Ma\xEF\xBF\xBDy");
  EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(AnsiCodepageTest, AsciiPassesUnconverted) {
  EXPECT_EQ(toAnsiCodepage("T-4711_a"), "T-4711_a");
  EXPECT_EQ(toAnsiCodepage(""), "");
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_TRUE(isAscii(""));
  // 0x7F is the highest ASCII value and 0x80 the first beyond it. The second stands at the end of
  // its text, so the scan has to reach the last byte.
  EXPECT_TRUE(isAscii("\x7F"));
  EXPECT_FALSE(isAscii("abc\x80"));
}

// The rule sees a change made after its creation, so it refers to the caller's string instead of
// holding a copy. That string has to outlive the rule; a temporary passed as the configured name
// would dangle.
TEST(PdfIdentifier, TheRuleReadsTheConfiguredNameWhenAsked) {
  std::string configured = "erste.pdf";
  const auto rule = PrintUtils::createPdfIdentifier(configured, false, false, false);
  configured = "zweite.pdf";
  EXPECT_EQ(rule->getIdentifier("T1"), "zweite.pdf");
}

}  // namespace
}  // namespace vimo::zym2
