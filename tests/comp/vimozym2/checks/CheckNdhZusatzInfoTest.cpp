// The reserved prefix of the Zusatz/Info texts under each header version.
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/checks/CheckNdhZusatzInfo.hpp"
#include "tests/comp/vimozym2/checks/BlockStepTesting.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests compare whole log lines, so this text has to match the step's output byte for byte,
// including the escaped quotes around the prefix.
constexpr const char* kReservedLine =
    "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\".";

// A row describes one block: headerVersion goes into the scene's header parameters and infos are
// added to the block in list order. With an empty list the block gets no text at all.
struct ZusatzInfoCase {
  std::string name;
  std::string headerVersion;
  std::vector<std::string> infos;
  bool refused;
};

void PrintTo(const ZusatzInfoCase& c, std::ostream* out) { *out << c.name; }

class CheckNdhZusatzInfoTest : public testing::BlockStepTest, public ::testing::WithParamInterface<ZusatzInfoCase> {};

// A refused row expects the parse error and exactly one log line, so the two texts "#!a" and "#!b"
// together still yield one line. An accepted row has to return 0 with an empty log.
TEST_P(CheckNdhZusatzInfoTest, RefusesThePrefixOnceExceptUnderVersion12) {
  scene_.parameters().headerVersionInfo.version = GetParam().headerVersion;
  for (const std::string& info : GetParam().infos) {
    block_.addZusatzInfo(info);
  }
  CheckNdhZusatzInfo step;
  if (GetParam().refused) {
    EXPECT_EQ(run(step), vimo::util::VIMO_IO_PARSE_FEHLER);
    EXPECT_THAT(lines(), ElementsAre(kamso::host::HostLogger::Line{kLogError, kReservedLine}));
  } else {
    EXPECT_EQ(run(step), 0);
    EXPECT_THAT(lines(), IsEmpty());
  }
  // Holds for both outcomes: the refusal shows in the return code and the log, not as a check
  // message in the sink.
  EXPECT_THAT(scene_.sink.checkMessages, IsEmpty());
}

// The rows mark the edges of the match. "#!" alone is refused, while " #!intern" and "# !intern"
// pass because the two characters must stand together at the very start. An empty version is
// treated like "11", not like "12". The lambda turns the row name into the test name, so names
// must be unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, CheckNdhZusatzInfoTest,
                         ::testing::Values(ZusatzInfoCase{"PrefixUnderVersion11", "11", {"#!intern"}, true},
                                           ZusatzInfoCase{"PrefixAloneUnderVersion11", "11", {"#!"}, true},
                                           ZusatzInfoCase{"PrefixUnderVersion12", "12", {"#!intern"}, false},
                                           ZusatzInfoCase{"PrefixWithoutVersion", "", {"#!intern"}, true},
                                           ZusatzInfoCase{"PrefixInALaterText", "11", {"Hinweis", "#!intern"}, true},
                                           ZusatzInfoCase{"TwoTextsWithPrefixOneLine", "11", {"#!a", "#!b"}, true},
                                           ZusatzInfoCase{"HashAlone", "11", {"#"}, false},
                                           ZusatzInfoCase{"ReversedPrefix", "11", {"!#intern"}, false},
                                           ZusatzInfoCase{"BlankInsidePrefix", "11", {"# !intern"}, false},
                                           ZusatzInfoCase{"PrefixNotAtTheStart", "11", {" #!intern"}, false},
                                           ZusatzInfoCase{"NoTexts", "11", {}, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vimo::zym2
