// The allowed values of a header text: splitting the list, trimming the
// value, the log line and the check message.
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/checks/CheckContent.hpp"
#include "tests/comp/vimozym2/checks/BlockStepTesting.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::CheckMessage;
using kamso::host::HostLogger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kVersionMessageNumber = 170;
constexpr const char* kVersionMessage = "Das Jahr muss zum Steuerfall passen.";

// The allowed list and the value go in raw, separators and blanks included. The refusal is the
// tail of the expected log line, that is, the allowed values as the step joins them.
struct ContentCase {
  std::string name;
  std::string allowed;
  std::string value;
  // Empty when the value is allowed.
  std::string refusal;
};

void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.name; }

// The base class supplies the block, the scene with its message sink, and run(), which executes
// the step on that block.
class CheckContentTest : public testing::BlockStepTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(CheckContentTest, AdmitsOnlyAnAllowedValue) {
  block_.setNutzdatenVersion(GetParam().value);
  // The getter is passed as a member pointer and decides which header text is checked. The first
  // argument is merely the name quoted in the log line.
  CheckContent step("nutzdatenVersion", &ZYMDaten::getNutzdatenVersion, GetParam().allowed, kVersionMessageNumber,
                    kVersionMessage);
  if (GetParam().refusal.empty()) {
    EXPECT_EQ(run(step), 0);
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_THAT(scene_.sink.checkMessages, IsEmpty());
  } else {
    // A refusal has three effects checked together: the result code, exactly one error line and
    // exactly one check message, which carries the block's ticket along with the number and text
    // given to the step.
    EXPECT_EQ(run(step), vimo::util::VIMO_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(lines(),
                ElementsAre(HostLogger::Line{kLogError, "\"nutzdatenVersion\" ist nicht " + GetParam().refusal}));
    EXPECT_THAT(scene_.sink.checkMessages, ElementsAre(CheckMessage{kTicket, kVersionMessageNumber, kVersionMessage}));
  }
}

// Semicolon, comma and colon all separate, even mixed: "a,b:c" is three values, logged as "a, b
// oder c" whatever the separators were. Blanks, tabs and line ends are trimmed at the ends of the
// value but not inside it, so "20 26" is refused. An empty list counts as one empty piece, and
// "a;;b" has one in the middle; both admit an empty value, whereas "a;b" does not.
INSTANTIATE_TEST_SUITE_P(Values, CheckContentTest,
                         ::testing::Values(ContentCase{"TheYear", "2026", "2026", ""},
                                           ContentCase{"TheYearTrimmed", "2026", " \t2026\r\n", ""},
                                           ContentCase{"AnotherYear", "2026", "2025", "2026"},
                                           ContentCase{"InnerBlankIsKept", "2026", "20 26", "2026"},
                                           ContentCase{"CaseCounts", "abc", "ABC", "abc"},
                                           ContentCase{"SecondOfTwo", "2026;202601", "202601", ""},
                                           ContentCase{"NoneOfTwo", "2026,202601", "2025", "2026 oder 202601"},
                                           ContentCase{"NoneOfThree", "a,b:c", "d", "a, b oder c"},
                                           ContentCase{"EmptyListAllowsTheEmptyValue", "", "  ", ""},
                                           ContentCase{"EmptyPieceAllowsTheEmptyValue", "a;;b", "", ""},
                                           ContentCase{"EmptyValueNotInTheList", "a;b", "", "a oder b"}),
                         [](const auto& info) { return info.param.name; });

using CheckContentGetter = testing::BlockStepTest;

// Both steps allow only "Kamso". The block holds that as its Art and "2026" as its version, so the
// second step can fail only if it reads through its own getter.
TEST_F(CheckContentGetter, ReadsTheTextOfItsGetter) {
  block_.setNutzdatenVersion("2026");
  block_.setNutzdatenArt("Kamso");
  CheckContent art("nutzdatenArt", &ZYMDaten::getNutzdatenArt, "Kamso", 150, "Art passt nicht.");
  EXPECT_EQ(run(art), 0);
  CheckContent version("nutzdatenVersion", &ZYMDaten::getNutzdatenVersion, "Kamso", 170, "Version passt nicht.");
  EXPECT_EQ(run(version), vimo::util::VIMO_GLOBAL_PRUEF_FEHLER);
}

// Pairs a result code given to the step with whether a check message is expected for it.
struct ResultCodeCase {
  std::string name;
  int resultCode;
  bool sendsMessage;
};

void PrintTo(const ResultCodeCase& c, std::ostream* out) { *out << c.name; }

class CheckContentWithResultCode : public testing::BlockStepTest,
                                   public ::testing::WithParamInterface<ResultCodeCase> {};

TEST_P(CheckContentWithResultCode, SendsAMessageOnlyForErrorsFound) {
  block_.setNutzdatenVersion("2025");
  // Leaves out the number and the text of the message, so the message expected below carries the
  // defaults, 0 and an empty text.
  CheckContent step("nutzdatenVersion", &ZYMDaten::getNutzdatenVersion, "2026", GetParam().resultCode);
  // The step returns the code it was given, also where that code stands for hints rather than
  // errors.
  EXPECT_EQ(run(step), GetParam().resultCode);
  // The error line is written for every one of the codes; only the message to the sink depends on
  // the code.
  EXPECT_THAT(linesAt(kLogError), ElementsAre("\"nutzdatenVersion\" ist nicht 2026"));
  if (GetParam().sendsMessage) {
    EXPECT_THAT(scene_.sink.checkMessages, ElementsAre(CheckMessage{kTicket, 0, ""}));
  } else {
    EXPECT_THAT(scene_.sink.checkMessages, IsEmpty());
  }
}

// Of the three codes only VIMO_GLOBAL_PRUEF_FEHLER leads to a check message.
INSTANTIATE_TEST_SUITE_P(Codes, CheckContentWithResultCode,
                         ::testing::Values(ResultCodeCase{"Stopping", vimo::util::VIMO_IO_PARSE_FEHLER, false},
                                           ResultCodeCase{"Hints", vimo::util::VIMO_GLOBAL_HINWEISE, false},
                                           ResultCodeCase{"Errors", vimo::util::VIMO_GLOBAL_PRUEF_FEHLER, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vimo::zym2
