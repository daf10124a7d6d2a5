// Logging through the host: log texts, trace scopes and the rules runtime's
// logger adapter.
#include <locale>
#include <stdexcept>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/HostSettingKeys.hpp"
#include "comp/vimozym2/base/TraceScope.hpp"
#include "comp/vimozym2/model/ZymLoggerAdapter.hpp"
#include "host/HostContext.hpp"
#include "host/HostSettings.hpp"
#include "tests/support/LoggingFixture.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::HostContext;
using kamso::host::HostLogger;
using kamso::host::HostSettings;
using ::testing::ElementsAre;

// A global locale that groups thousands and writes "," as decimal point.
class GroupingPunctuation : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // One group size of 3, which repeats to the left, so a stream under this locale prints 1234567
  // as 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

class HostLogTest : public testing::LoggingTest {};

TEST_F(HostLogTest, TextsIgnoreTheGlobalLocale) {
  // The locale takes ownership of the facet and deletes it. Setting the global locale returns the
  // old one, kept for putting it back.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunctuation));
  // A stream that took over the global locale would write "1.234.567" and "2,5" here.
  const std::string text = classicText("Nutzdaten mit ", 1234567, " Feldern, ", 2.5);
  // Put back before the comparison, so that neither GoogleTest's output nor later tests run under
  // the changed locale.
  std::locale::global(previous);
  EXPECT_EQ(text, "Nutzdaten mit 1234567 Feldern, 2.5");
}

TEST_F(HostLogTest, LinesReachTheHostUnchanged) {
  // The threshold lies above the level of the next line, which arrives all the same: hostLog does
  // not filter, and a caller that wants to save work asks isHostLogEnabled first.
  logWithThreshold(kLogError);
  hostLog(kLogDetail, "Beginne einlesen XML...");
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{kLogDetail, "Beginne einlesen XML..."}));
  EXPECT_FALSE(isHostLogEnabled(kLogWarning));
  EXPECT_TRUE(isHostLogEnabled(kLogError));
}

// No threshold is set in this test, so there is no logger. The temporary TraceScope is created and
// destroyed within its statement, which covers both its opening and its closing line.
TEST_F(HostLogTest, WithoutLoggerNothingIsWrittenAndNothingFails) {
  EXPECT_NO_THROW(hostLog(kLogError, "verloren"));
  EXPECT_FALSE(isHostLogEnabled(kLogError));
  EXPECT_NO_THROW(TraceScope(kLogInfo, "vimo::zym2::readNutzdaten"));
}

TEST_F(HostLogTest, TraceScopeBracketsTheBodyAtItsLevel) {
  logWithThreshold(kLogTrace);
  {
    const TraceScope scope(kLogInfo, "vimo::zym2::readNutzdaten");
    hostLog(kLogDetail, "Lese DatenTeil...");
  }
  // The scope has ended by now: its constructor wrote the opening line and its destructor the
  // closing one, around the line logged between them.
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{kLogInfo, "{{ >>vimo::zym2::readNutzdaten<<"},
                                   HostLogger::Line{kLogDetail, "Lese DatenTeil..."},
                                   HostLogger::Line{kLogInfo, "}} >>vimo::zym2::readNutzdaten<<"}));
}

TEST_F(HostLogTest, TraceScopeWritesItsExitLineWhenTheBodyThrows) {
  logWithThreshold(kLogTrace);
  try {
    const TraceScope scope(kLogDetail, "vimo::zym2::readXml");
    throw std::runtime_error("Fehler beim Parsen");
  } catch (const std::runtime_error&) {
  }
  // Unwinding destroys the scope before the handler is entered, so the closing line is already
  // there.
  EXPECT_THAT(texts(), ElementsAre("{{ >>vimo::zym2::readXml<<", "}} >>vimo::zym2::readXml<<"));
}

TEST_F(HostLogTest, TraceScopeOfADisabledLevelWritesTheBracketsAlone) {
  logWithThreshold(kLogWarning);
  { const auto scope = TraceScope::ifEnabled(kLogInfo, "vimo::zym2::readNutzdaten"); }
  { const auto scope = TraceScope::ifEnabled(kLogWarning, "vimo::zym2::readXml"); }
  // At threshold kLogWarning the info scope is disabled. It still writes both brackets at its own
  // level, but with nothing between >> and <<, while the enabled warning scope gives its name. The
  // nesting in the log stays balanced either way.
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{kLogInfo, "{{ >><<"}, HostLogger::Line{kLogInfo, "}} >><<"},
                                   HostLogger::Line{kLogWarning, "{{ >>vimo::zym2::readXml<<"},
                                   HostLogger::Line{kLogWarning, "}} >>vimo::zym2::readXml<<"}));
}

// One writer of the adapter and the host level its lines go to.
struct RuntimeLine {
  const char* name;
  // A pointer to member, so one test body can call whichever writer the row names.
  void (ZymLoggerAdapter::*write)(const std::string&);
  int level;

  friend void PrintTo(const RuntimeLine& value, std::ostream* out) { *out << value.name; }
};

// LoggingTest already is a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ZymLoggerAdapterLines : public testing::LoggingTest, public ::testing::WithParamInterface<RuntimeLine> {};

TEST_P(ZymLoggerAdapterLines, GoPrefixedToTheLevelOfTheirKind) {
  logWithThreshold(kLogError + 1);  // the writers do not ask
  HostContext context;
  ZymLoggerAdapter adapter(&context);
  (adapter.*GetParam().write)("Regel R001 feuert");
  // The prefix is "ZYM" and two blanks, and the message follows unchanged.
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{GetParam().level, "ZYM  Regel R001 feuert"}));
}

// Six writers share four host levels: info goes out as detail together with debug, and fatal as
// error.
INSTANTIATE_TEST_SUITE_P(Writers, ZymLoggerAdapterLines,
                         ::testing::Values(RuntimeLine{"info", &ZymLoggerAdapter::info, kLogDetail},
                                           RuntimeLine{"debug", &ZymLoggerAdapter::debug, kLogDetail},
                                           RuntimeLine{"trace", &ZymLoggerAdapter::trace, kLogTrace},
                                           RuntimeLine{"warn", &ZymLoggerAdapter::warn, kLogWarning},
                                           RuntimeLine{"error", &ZymLoggerAdapter::error, kLogError},
                                           RuntimeLine{"fatal", &ZymLoggerAdapter::fatal, kLogError}),
                         [](const auto& test) { return std::string(test.param.name); });

// The context has no logger here, and even an error line must pass without an exception.
TEST_F(HostLogTest, AdapterWithoutHostLoggerWritesNothing) {
  HostContext context;
  ZymLoggerAdapter adapter(&context);
  EXPECT_NO_THROW(adapter.error("Unerwarteter Fehler"));
}

// The host's rule-trace switch as a context presents it.
struct TraceSwitch {
  const char* name;
  // Whether the context is given a settings object at all.
  bool withSettings;
  // Whether the rule-trace key is written into the settings; without it the value of "on" plays no
  // part.
  bool keySet;
  bool on;
  // The expected answer for info and trace.
  bool traced;

  friend void PrintTo(const TraceSwitch& value, std::ostream* out) { *out << value.name; }
};

class ZymLoggerAdapterSwitch : public ::testing::TestWithParam<TraceSwitch> {};

TEST_P(ZymLoggerAdapterSwitch, GatesInfoAndTraceOnly) {
  HostSettings settings;
  if (GetParam().keySet) {
    settings.setBool(ruleTraceSettingKey(), GetParam().on);
  }
  // The context gets a pointer to the settings, which are declared before it and so outlive it.
  HostContext context(GetParam().withSettings ? &settings : nullptr);
  const ZymLoggerAdapter adapter(&context);
  // Asked through the runtime's own interface, so the overrides are what is tested.
  const kelbonrules_54_0::ILogger& logger = adapter;

  EXPECT_EQ(logger.isInfoEnabled(), GetParam().traced);
  EXPECT_EQ(logger.isTraceEnabled(), GetParam().traced);
  // These four stay enabled in each row, whatever the switch says and although no logger was set
  // up.
  EXPECT_TRUE(logger.isDebugEnabled());
  EXPECT_TRUE(logger.isWarnEnabled());
  EXPECT_TRUE(logger.isErrorEnabled());
  EXPECT_TRUE(logger.isFatalEnabled());
}

// A missing settings object, a missing key and a key set to false all mean no trace; it takes the
// key set to true.
INSTANTIATE_TEST_SUITE_P(Settings, ZymLoggerAdapterSwitch,
                         ::testing::Values(TraceSwitch{"NoSettings", false, false, false, false},
                                           TraceSwitch{"KeyAbsent", true, false, false, false},
                                           TraceSwitch{"SwitchedOff", true, true, false, false},
                                           TraceSwitch{"SwitchedOn", true, true, true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ZymLoggerAdapter, AContextOfAnotherHostGivesNoSettings) {
  // A plug-in context that is not a HostContext, so the adapter finds no settings in it. It has to
  // answer as it does for a null context, with tracing off.
  class ForeignContext : public plugin2::iface::IPluginContext {};
  ForeignContext context;
  EXPECT_FALSE(ZymLoggerAdapter(&context).isTraceEnabled());
  EXPECT_FALSE(ZymLoggerAdapter(nullptr).isTraceEnabled());
}

// With two equal keys, setting one option would change another as well, so the three are compared
// pair by pair.
TEST(HostSettingKeys, AreDistinct) {
  EXPECT_NE(ruleTraceSettingKey(), testDateSettingKey());
  EXPECT_NE(ruleTraceSettingKey(), printTemplateSettingKey());
  EXPECT_NE(testDateSettingKey(), printTemplateSettingKey());
}

}  // namespace
}  // namespace vimo::zym2
