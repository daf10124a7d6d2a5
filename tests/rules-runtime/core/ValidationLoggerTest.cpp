/*
 * Drives a ValidationLogger against a RecordingLogger and compares the recorded level and text
 * pairs with literal lines. The sink is built with the names of the levels it reports as enabled,
 * and the tests then decide which calls may write: rule and timing lines depend on trace alone,
 * while the plain forwarders write whatever the sink reports. Timing runs in two steps, a start
 * value taken from startTime and handed back to the logging call later, with 0 meaning that
 * nothing is being timed. The last suite checks the tick conversion on its own with fixed numbers,
 * independent of a real clock.
 */
#include "rules-runtime/core/ValidationLogger.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/detail/MonotonicClock.hpp"
#include "tests/support/RecordingLogger.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using testing::RecordingLogger;
using Line = RecordingLogger::Line;

// A block that names every occurrence by its path.
class NamingDaten : public IDaten {
 public:
  std::string getWert(const IIdentifier*) const override { return ""; }
  std::string getIdentifierText(const IIdentifier* id) const override { return id ? id->getName() : ""; }
  IDatenIterator* createIterator() const override { return nullptr; }
};

class PathIdentifier : public IIdentifier {
 public:
  explicit PathIdentifier(std::string name) : name_(std::move(name)) {}
  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  int getUsb() const override { return -2; }
  IIdentifier* clone() const override { return new PathIdentifier(*this); }

 private:
  std::string name_;
  std::vector<int> indices_{1};
};

// Calls each rule and timing method once. The start value 0 is what startTime returns on a silent
// sink, so the two timing calls here repeat what a caller passes when tracing is off.
void writeEverything(const ValidationLogger& logger) {
  const NamingDaten data;
  const PathIdentifier kz09("/Kz09");
  logger.logRuleNotEvaluated("R1", "Grund");
  logger.logRuleFires("R1", &kz09, &data);
  logger.logRuleChecked("R1");
  logger.logElapsed("T", 0);
  logger.logRuleTime("R1", 1, 0);
}

// The start time 0 doubles as the mark for a disabled trace, so a caller can pass it on without
// asking the sink again.
TEST(ValidationLoggerTest, SilentSinkReceivesNothingAndStartTimeIsZero) {
  RecordingLogger sink;
  const ValidationLogger logger(&sink);
  writeEverything(logger);
  EXPECT_EQ(logger.startTime(), 0);
  EXPECT_THAT(sink.lines, IsEmpty());
}

TEST(ValidationLoggerTest, RuleLinesAreGuardedByTraceEvenThroughDebug) {
  // Debug alone does not open the rule trace.
  RecordingLogger debugOnly({"debug"});
  writeEverything(ValidationLogger(&debugOnly));
  EXPECT_THAT(debugOnly.lines, IsEmpty());
  // Each question the logger put to the sink must be for trace. Each also holds for an empty list,
  // so this line alone does not prove that a question was asked.
  EXPECT_THAT(debugOnly.questions, ::testing::Each(std::string("trace")));

  RecordingLogger sink({"trace"});
  const ValidationLogger logger(&sink);
  const NamingDaten data;
  const PathIdentifier kz09("/Kz09");
  logger.logRuleNotEvaluated("R1", "Feld leer");
  logger.logRuleFires("R1", &kz09, &data);
  logger.logRuleChecked("R1");
  // Two of the three lines arrive at debug level although only trace is enabled: the guard and the
  // level written are independent.
  EXPECT_THAT(sink.lines,
              ElementsAre(Line("debug", "Regel <R1> wird nicht ausgewertet. Feld leer"),
                          Line("debug", "Regel 'R1' feuert fuer '/Kz09'"), Line("trace", "Regel 'R1' wird geprueft.")));
}

TEST(ValidationLoggerTest, ForwardersReachTheSameLevelOfTheSink) {
  RecordingLogger sink({"info", "warn", "fatal"});
  const ValidationLogger logger(&sink);
  // Debug, trace and error are not among the enabled levels, yet their lines are expected below,
  // because the forwarders pass the text on without a guard of their own.
  logger.debug("d");
  logger.trace("t");
  logger.info("i");
  logger.error("e");
  logger.fatal("f");
  logger.warn("w");
  EXPECT_THAT(sink.lines, ElementsAre(Line("debug", "d"), Line("trace", "t"), Line("info", "i"), Line("error", "e"),
                                      Line("fatal", "f"), Line("warn", "w")));
  const std::vector<bool> answers{logger.isInfoEnabled(), logger.isTraceEnabled(), logger.isDebugEnabled(),
                                  logger.isWarnEnabled(), logger.isErrorEnabled(), logger.isFatalEnabled()};
  EXPECT_THAT(answers, ElementsAre(true, false, false, true, false, true));
  EXPECT_EQ(logger.getLogger(), &sink);
}

TEST(ValidationLoggerTest, CopyWritesToTheSameSink) {
  RecordingLogger sink;
  const ValidationLogger original(&sink);
  const ValidationLogger copy(original);
  copy.info("x");
  EXPECT_THAT(sink.lines, ElementsAre(Line("info", "x")));
}

// Cuts the prefix off and lets stoll stop at the first character that is no digit: "R: 12034
// microsec" with the prefix "R: " gives 12034.
std::int64_t elapsedMicros(const std::string& line, const std::string& prefix) {
  return std::stoll(line.substr(prefix.size()));
}

TEST(ValidationLoggerTest, TimingLinesShowWholeMicrosecondsAndTheRepetition) {
  RecordingLogger sink({"trace"});
  const ValidationLogger logger(&sink);
  const ValidationLogger::TimeValue now = logger.startTime();
  // A start of 0 would count as not timed, and the lines expected below would be missing, so the
  // test stops here in that case.
  ASSERT_NE(now, 0);
  // Started 12 ms ago: the line shows at least 12000 whole microseconds.
  const ValidationLogger::TimeValue start = now - 12'000'000;
  // The first repetition is written without a number, as "R: ", and the second as "R(2): ".
  logger.logRuleTime("R", 1, start);
  logger.logRuleTime("R", 2, start);
  logger.logElapsed("Die formale Pruefung benoetigt ", start);
  ASSERT_EQ(sink.lines.size(), 3u);
  EXPECT_THAT(sink.lines[0].second, MatchesRegex("R: [0-9]+ microsec"));
  EXPECT_THAT(sink.lines[1].second, MatchesRegex("R\\(2\\): [0-9]+ microsec"));
  EXPECT_THAT(sink.lines[2].second, MatchesRegex("Die formale Pruefung benoetigt : [0-9]+ microsec"));
  // 12'000'000 ns are 12000 microseconds. The upper bound adds a minute so that a slow machine
  // does not fail the test, while a wrong unit still does.
  EXPECT_GE(elapsedMicros(sink.lines[0].second, "R: "), 12000);
  EXPECT_LT(elapsedMicros(sink.lines[0].second, "R: "), 12000 + 60'000'000);
  for (const Line& line : sink.lines) {
    EXPECT_EQ(line.first, "trace");
  }
}

// One conversion: count ticks of a counter running at frequency ticks per second give nanos.
struct CounterCase {
  std::int64_t count;
  std::int64_t frequency;
  std::int64_t nanos;
};

class CounterConversionTest : public ::testing::TestWithParam<CounterCase> {};

// At 10'000'000 ticks per second one tick is 100 ns, so 12 ticks give 1200. A fraction is cut off:
// 3'000'001 ticks at 3'000'000 per second are one second and 333.3 ns, expected as 1'000'000'333.
// A year at 24'000'000 per second is about 7.6e14 ticks, and multiplying that by 1e9 before
// dividing would exceed 64 bits.
TEST_P(CounterConversionTest, ConvertsTicksToNanoseconds) {
  const CounterCase& c = GetParam();
  EXPECT_EQ(detail::counterToNanoseconds(c.count, c.frequency), c.nanos);
}

// Counts of years of uptime must not overflow the intermediate products.
INSTANTIATE_TEST_SUITE_P(Frequencies, CounterConversionTest,
                         ::testing::Values(CounterCase{12, 10'000'000, 1200},
                                           CounterCase{24'000'000LL * 86'400 * 365 + 12, 24'000'000,
                                                       1'000'000'000LL * 86'400 * 365 + 500},
                                           CounterCase{3'000'001, 3'000'000, 1'000'000'333},
                                           CounterCase{1'000'000'000LL * 86'400 * 365 * 5, 1'000'000'000,
                                                       1'000'000'000LL * 86'400 * 365 * 5}));

}  // namespace
}  // namespace kelbonrules_54_0
