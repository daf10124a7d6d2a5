// The step framework: merging result codes, the go-on rule, the composites'
// runs and log lines, the loop over the blocks with its progress reports, and
// counting steps by class.
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/ResultCodeMerge.hpp"
#include "comp/vimozym2/model/RequestNutzdaten.hpp"
#include "comp/vimozym2/steps/LoopNutzdaten.hpp"
#include "comp/vimozym2/steps/ProcessingSteps.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/StepTesting.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

namespace iface = vimo::plugin2::iface;
using kamso::host::HostLogger;
using kamso::host::ProgressReport;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using namespace vimo::util;

// ---------------------------------------------------------------- merge rule

struct MergeCase {
  const char* name;
  // The code merged so far and the code of the step just finished. The two are not
  // interchangeable: between two stopping codes the earlier one wins.
  int previous;
  int latest;
  int merged;
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class MergeResultCodeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeResultCodeTest, KeepsTheCodeThatOutranks) {
  EXPECT_EQ(mergeResultCode(GetParam().previous, GetParam().latest), GetParam().merged);
}

// The rows give a ranking of success, hints, errors and stopping codes, from low to high. A higher
// code replaces a lower one and is never replaced by it: errors after hints give errors, and hints
// after errors still give errors. In FirstStopStays both codes have the top rank, so
// VIMO_GLOBAL_ILLEGAL_STATE, which came first, is kept over the later parse error.
INSTANTIATE_TEST_SUITE_P(
    Codes, MergeResultCodeTest,
    ::testing::Values(
        MergeCase{"OkTakesHints", VIMO_OK, VIMO_GLOBAL_HINWEISE, VIMO_GLOBAL_HINWEISE},
        MergeCase{"OkTakesOk", VIMO_OK, VIMO_OK, VIMO_OK},
        MergeCase{"HintsGiveWayToErrors", VIMO_GLOBAL_HINWEISE, VIMO_GLOBAL_PRUEF_FEHLER, VIMO_GLOBAL_PRUEF_FEHLER},
        MergeCase{"HintsStayAfterOk", VIMO_GLOBAL_HINWEISE, VIMO_OK, VIMO_GLOBAL_HINWEISE},
        MergeCase{"ErrorsOutrankHints", VIMO_GLOBAL_PRUEF_FEHLER, VIMO_GLOBAL_HINWEISE, VIMO_GLOBAL_PRUEF_FEHLER},
        MergeCase{"ErrorsStayAfterOk", VIMO_GLOBAL_PRUEF_FEHLER, VIMO_OK, VIMO_GLOBAL_PRUEF_FEHLER},
        MergeCase{"StopOutranksHints", VIMO_GLOBAL_HINWEISE, VIMO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE,
                  VIMO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE},
        MergeCase{"StopOutranksErrors", VIMO_GLOBAL_PRUEF_FEHLER, VIMO_IO_READER_FORMALE_FEHLER,
                  VIMO_IO_READER_FORMALE_FEHLER},
        MergeCase{"StopStaysAfterOk", VIMO_GLOBAL_ILLEGAL_STATE, VIMO_OK, VIMO_GLOBAL_ILLEGAL_STATE},
        MergeCase{"StopStaysAfterErrors", VIMO_GLOBAL_ILLEGAL_STATE, VIMO_GLOBAL_PRUEF_FEHLER,
                  VIMO_GLOBAL_ILLEGAL_STATE},
        MergeCase{"FirstStopStays", VIMO_GLOBAL_ILLEGAL_STATE, VIMO_IO_PARSE_FEHLER, VIMO_GLOBAL_ILLEGAL_STATE}),
    [](const auto& test) { return std::string(test.param.name); });

struct ContinuableCase {
  int code;
  bool continuable;
};

class IsContinuableTest : public ::testing::TestWithParam<ContinuableCase> {};

TEST_P(IsContinuableTest, GoesOnOnlyAfterSuccessOrFindings) {
  // The code is added to the message because this suite has no name generator, so a failing row
  // would otherwise show just its index.
  EXPECT_EQ(isContinuable(GetParam().code), GetParam().continuable) << GetParam().code;
}

// Success, errors found by checks and hints let the run go on. The other codes listed stop it,
// VIMO_GLOBAL_UNKNOWN among them, so a failure of unknown kind is not treated as a finding.
INSTANTIATE_TEST_SUITE_P(
    Codes, IsContinuableTest,
    ::testing::Values(ContinuableCase{VIMO_OK, true}, ContinuableCase{VIMO_GLOBAL_PRUEF_FEHLER, true},
                      ContinuableCase{VIMO_GLOBAL_HINWEISE, true}, ContinuableCase{VIMO_GLOBAL_UNKNOWN, false},
                      ContinuableCase{VIMO_GLOBAL_ILLEGAL_STATE, false}, ContinuableCase{VIMO_IO_PARSE_FEHLER, false},
                      ContinuableCase{VIMO_IO_READER_FORMALE_FEHLER, false}));

// ------------------------------------------------------------- scripted steps

// What the scripted steps did, in order: "name" for a run, "~name" for a
// deletion.
using Journal = std::vector<std::string>;

// Stands in for a request step: it ignores its arguments, notes its name and returns the code it
// was given, which lets a test read from the journal which steps ran and in what order.
class ScriptedStep : public IProcessingStep {
 public:
  ScriptedStep(std::string name, int code, Journal& journal) : name_(std::move(name)), code_(code), journal_(journal) {}
  // Writes to the journal while the step is being destroyed, so the journal has to outlive the
  // step. With journal_ as a fixture member and the composites as locals of the tests, it does.
  ~ScriptedStep() override { journal_.push_back("~" + name_); }

  int execute(iface::IProcessingRequest&, const ProcessingContext&, iface::IHostErgebnis&) override {
    journal_.push_back(name_);
    return code_;
  }

 private:
  std::string name_;
  int code_;
  Journal& journal_;
};

// Answers the code scripted for the block's ticket, 0 for any other.
class ScriptedBlockStep : public INutzdatenProcessingStep {
 public:
  // The codes are keyed by ticket, so one step can answer differently from block to block: {"T1",
  // VIMO_IO_PARSE_FEHLER} fails for block T1 and succeeds for the others.
  ScriptedBlockStep(std::string name, std::map<std::string, int> codes, Journal& journal)
      : name_(std::move(name)), codes_(std::move(codes)), journal_(journal) {}

  int execute(iface::IProcessingParameters&, ZYMDaten& block, const ProcessingContext&,
              iface::IHostErgebnis&) override {
    // Notes step and block together, as in "a:T1", so one journal shows both the order of the
    // steps and the order of the blocks.
    journal_.push_back(name_ + ":" + block.getTicket());
    // Looked up with find, because operator[] would insert an entry for each ticket that is not
    // scripted.
    const auto found = codes_.find(block.getTicket());
    return found == codes_.end() ? VIMO_OK : found->second;
  }

 private:
  std::string name_;
  std::map<std::string, int> codes_;
  Journal& journal_;
};

// A second class of block step, to count by class.
class OtherBlockStep : public INutzdatenProcessingStep {
 public:
  int execute(iface::IProcessingParameters&, ZYMDaten&, const ProcessingContext&, iface::IHostErgebnis&) override {
    return VIMO_OK;
  }
};

class ScriptedComparison : public INutzdatenComparison {
 public:
  ScriptedComparison(std::string name, int code, Journal& journal)
      : name_(std::move(name)), code_(code), journal_(journal) {}

  int compare(const ProcessingContext&, const ZYMDaten& first, const ZYMDaten& other) override {
    // Both tickets are noted in argument order, as in "a:T1/T2", so blocks passed on the wrong way
    // round would show up.
    journal_.push_back(name_ + ":" + first.getTicket() + "/" + other.getTicket());
    return code_;
  }

 private:
  std::string name_;
  int code_;
  Journal& journal_;
};

class StepFrameworkTest : public testing::LoggingTest {
 protected:
  // The opening and closing lines are written at detail level. Threshold 0 lets them through, and
  // without it the log checks below would have nothing to compare.
  void SetUp() override { logWithThreshold(0); }

  testing::StepScene scene_;
  Journal journal_;
};

// ------------------------------------------------------------ request steps

TEST_F(StepFrameworkTest, RequestStepsWithoutChildrenLogOpeningAndClosingOnly) {
  ProcessingSteps steps("Leer");
  EXPECT_EQ(steps.execute(scene_.request, scene_.context, scene_.sink), VIMO_OK);
  // Even an empty composite writes its pair of lines and answers success, the starting value of
  // the merge.
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{kLogDetail, "Beginne Verarbeitung von Leer"},
                                   HostLogger::Line{kLogDetail, "Beende Verarbeitung von Leer"}));
}

TEST_F(StepFrameworkTest, AStoppingRequestStepEndsTheSequenceAfterItsClosingLine) {
  ProcessingSteps steps("Kamso-Verarbeitung");
  steps.add(std::make_unique<ScriptedStep>("a", VIMO_GLOBAL_HINWEISE, journal_));
  steps.add(std::make_unique<ScriptedStep>("b", VIMO_IO_READER_FORMALE_FEHLER, journal_));
  steps.add(std::make_unique<ScriptedStep>("c", VIMO_OK, journal_));

  // The hint from "a" lets the run go on and the stopping code from "b" outranks it. "c" is not
  // called, so neither the journal nor the log has an entry for it.
  EXPECT_EQ(steps.execute(scene_.request, scene_.context, scene_.sink), VIMO_IO_READER_FORMALE_FEHLER);
  EXPECT_THAT(journal_, ElementsAre("a", "b"));
  // The closing line of step[1] and that of the whole composite are both there: a stop ends the
  // sequence but does not cut off the log.
  EXPECT_THAT(texts(), ElementsAre("Beginne Verarbeitung von Kamso-Verarbeitung", "Beginne Kamso-Verarbeitung step[0]",
                                   "Beende Kamso-Verarbeitung step[0]: VIMO_GLOBAL_HINWEISE",
                                   "Beginne Kamso-Verarbeitung step[1]",
                                   "Beende Kamso-Verarbeitung step[1]: VIMO_IO_READER_FORMALE_FEHLER",
                                   "Beende Verarbeitung von Kamso-Verarbeitung"));
}

TEST_F(StepFrameworkTest, FindingsLetEveryRequestStepRunAndErrorsOutrankHints) {
  ProcessingSteps steps("P");
  // The highest-ranking code comes first, so a composite that returned the code of its last step
  // would answer success here and fail the test.
  for (const int code : {VIMO_GLOBAL_PRUEF_FEHLER, VIMO_GLOBAL_HINWEISE, VIMO_OK}) {
    steps.add(std::make_unique<ScriptedStep>(std::to_string(code), code, journal_));
  }
  EXPECT_EQ(steps.execute(scene_.request, scene_.context, scene_.sink), VIMO_GLOBAL_PRUEF_FEHLER);
  // Three runs and no deletions: the steps are still owned by the composite at this point, so no
  // "~" entries are in the journal yet.
  EXPECT_EQ(journal_.size(), 3u);
}

TEST_F(StepFrameworkTest, ACompositeDeletesItsChildrenFirstToLast) {
  {
    ProcessingSteps steps("P");
    for (const char* name : {"a", "b", "c"}) {
      steps.add(std::make_unique<ScriptedStep>(name, VIMO_OK, journal_));
    }
  }
  EXPECT_THAT(journal_, ElementsAre("~a", "~b", "~c"));
}

TEST_F(StepFrameworkTest, StepIndicesAreWrittenWithoutGrouping) {
  ProcessingSteps steps("P");
  // It takes 1001 steps to reach index 1000, the first with four digits. A stream with a grouping
  // locale could write it as 1.000 or 1,000.
  for (int i = 0; i < 1001; ++i) {
    steps.add(std::make_unique<ScriptedStep>("s", VIMO_OK, journal_));
  }
  ASSERT_EQ(steps.execute(scene_.request, scene_.context, scene_.sink), VIMO_OK);
  // The last line closes the composite itself, so the last step's closing line is the one before
  // it.
  EXPECT_EQ(texts().at(texts().size() - 2), "Beende P step[1000]: VIMO_OK");
}

// -------------------------------------------------------------- block steps

TEST_F(StepFrameworkTest, NamedBlockStepsLogAroundTheirRunAndUnnamedOnesLogNothing) {
  ZYMDaten& block = scene_.addBlock("T1");
  NutzdatenProcessingSteps named("Block-Checks");
  named.add(std::make_unique<ScriptedBlockStep>("a", std::map<std::string, int>{}, journal_));
  NutzdatenProcessingSteps unnamed("");
  unnamed.add(std::make_unique<ScriptedBlockStep>("b", std::map<std::string, int>{}, journal_));

  EXPECT_EQ(named.execute(scene_.parameters(), block, scene_.context, scene_.sink), VIMO_OK);
  EXPECT_EQ(unnamed.execute(scene_.parameters(), block, scene_.context, scene_.sink), VIMO_OK);
  EXPECT_THAT(journal_, ElementsAre("a:T1", "b:T1"));
  // Unlike the request steps, a block composite writes no lines for its single steps, even when it
  // has a name. The two lines both come from the named one, although both composites ran their
  // step.
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{kLogDetail, "Beginne Verarbeitung von Block-Checks"},
                                   HostLogger::Line{kLogDetail, "Beende Verarbeitung von Block-Checks"}));
}

TEST_F(StepFrameworkTest, AStoppingBlockStepSkipsTheBlockStepsBehindIt) {
  ZYMDaten& block = scene_.addBlock("T1");
  NutzdatenProcessingSteps steps("");
  steps.add(
      std::make_unique<ScriptedBlockStep>("a", std::map<std::string, int>{{"T1", VIMO_GLOBAL_PRUEF_FEHLER}}, journal_));
  steps.add(
      std::make_unique<ScriptedBlockStep>("b", std::map<std::string, int>{{"T1", VIMO_IO_PARSE_FEHLER}}, journal_));
  steps.add(std::make_unique<ScriptedBlockStep>("c", std::map<std::string, int>{}, journal_));
  // The error from "a" lets the run go on, the parse error from "b" outranks it and ends the run,
  // and "c" is skipped for this block.
  EXPECT_EQ(steps.execute(scene_.parameters(), block, scene_.context, scene_.sink), VIMO_IO_PARSE_FEHLER);
  EXPECT_THAT(journal_, ElementsAre("a:T1", "b:T1"));
}

// -------------------------------------------------------------- comparisons

TEST_F(StepFrameworkTest, ComparisonsLogTheirNameAndMergedResultAndStopAtAStoppingCode) {
  // The reference to the first block is kept across the second addBlock, so the scene's blocks
  // must not move when another one is added.
  const ZYMDaten& first = scene_.addBlock("T1");
  const ZYMDaten& other = scene_.addBlock("T2");
  NutzdatenComparisons comparisons("Vergleich");
  comparisons.add(std::make_unique<ScriptedComparison>("a", VIMO_OK, journal_));
  comparisons.add(
      std::make_unique<ScriptedComparison>("b", VIMO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH, journal_));
  comparisons.add(std::make_unique<ScriptedComparison>("c", VIMO_OK, journal_));

  EXPECT_EQ(comparisons.compare(scene_.context, first, other), VIMO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH);
  EXPECT_THAT(journal_, ElementsAre("a:T1/T2", "b:T1/T2"));
  // The closing line carries the merged result, not a line per comparison. With "a" at success and
  // "b" at the stopping code, that is the code from "b", and "c" leaves no trace.
  EXPECT_THAT(texts(), ElementsAre("Beginne Vergleich",
                                   "Beende Vergleich, Ergebnis: VIMO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH"));
}

TEST_F(StepFrameworkTest, UnnamedComparisonsStillLogTheirLines) {
  NutzdatenComparisons comparisons("");
  const ZYMDaten& block = scene_.addBlock("T1");
  EXPECT_EQ(comparisons.compare(scene_.context, block, block), VIMO_OK);
  EXPECT_THAT(texts(), ElementsAre("Beginne ", "Beende , Ergebnis: VIMO_OK"));
}

// --------------------------------------------------------- loop over blocks

struct LoopCase {
  const char* name;
  int blocks;
  // Code of the one block step by block index; blocks not named answer 0.
  std::map<std::string, int> codes;
  int result;
  // The expected journal, one "s:<ticket>" entry per block that was reached, in block order.
  std::vector<std::string> run;
  // The expected reports in order, each with the phase, the position and the number of blocks.
  std::vector<ProgressReport> progress;
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

// Takes scene and journal from the framework fixture and adds only the parameter, since that
// fixture already brings the gtest base class with it.
class LoopNutzdatenTest : public StepFrameworkTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopNutzdatenTest, RunsTheBlockStepsOverTheBlocksUnderTheGoOnRule) {
  const LoopCase& c = GetParam();
  // Creates the payload list even when no block follows. In the NoBlock row the request would
  // otherwise have no list at all, which the loop answers with VIMO_GLOBAL_ILLEGAL_STATE instead
  // of success.
  scene_.list();
  for (int i = 0; i < c.blocks; ++i) {
    // The tickets B0, B1 and so on are the keys by which the rows script their codes.
    scene_.addBlock("B" + std::to_string(i));
  }
  auto steps = std::make_unique<NutzdatenProcessingSteps>("");
  steps->add(std::make_unique<ScriptedBlockStep>("s", c.codes, journal_));
  // The loop takes over the block steps. The local pointer is empty afterwards and must not be
  // used again.
  LoopNutzdaten loop(std::move(steps));

  EXPECT_EQ(loop.execute(scene_.request, scene_.context, scene_.sink), c.result);
  EXPECT_THAT(journal_, ElementsAreArray(c.run));
  EXPECT_THAT(scene_.record.progress, ElementsAreArray(c.progress));
}

// A block that is reached gives one report with its index, and a last report puts the position at
// the total. With two blocks that is 0, 1 and 2 of 2; with none it is 0 of 0 alone. A stop does
// not suppress the last report: in StopInBlockTwoOfFive blocks 3 and 4 are left out and the
// reports jump from 2 to 5 of 5.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LoopNutzdatenTest,
    ::testing::Values(
        LoopCase{"NoBlock", 0, {}, VIMO_OK, {}, {{kProgressPhaseNutzdaten, 0, 0}}},
        LoopCase{"ErrorsInBlockZeroGoOn",
                 2,
                 {{"B0", VIMO_GLOBAL_PRUEF_FEHLER}},
                 VIMO_GLOBAL_PRUEF_FEHLER,
                 {"s:B0", "s:B1"},
                 {{kProgressPhaseNutzdaten, 0, 2}, {kProgressPhaseNutzdaten, 1, 2}, {kProgressPhaseNutzdaten, 2, 2}}},
        LoopCase{"LaterStopOutranksErrors",
                 3,
                 {{"B0", VIMO_GLOBAL_HINWEISE}, {"B1", VIMO_GLOBAL_PRUEF_FEHLER}, {"B2", VIMO_IO_PARSE_FEHLER}},
                 VIMO_IO_PARSE_FEHLER,
                 {"s:B0", "s:B1", "s:B2"},
                 {{kProgressPhaseNutzdaten, 0, 3},
                  {kProgressPhaseNutzdaten, 1, 3},
                  {kProgressPhaseNutzdaten, 2, 3},
                  {kProgressPhaseNutzdaten, 3, 3}}},
        LoopCase{"StopInBlockTwoOfFive",
                 5,
                 {{"B2", VIMO_IO_READER_FORMALE_FEHLER}},
                 VIMO_IO_READER_FORMALE_FEHLER,
                 {"s:B0", "s:B1", "s:B2"},
                 {{kProgressPhaseNutzdaten, 0, 5},
                  {kProgressPhaseNutzdaten, 1, 5},
                  {kProgressPhaseNutzdaten, 2, 5},
                  {kProgressPhaseNutzdaten, 5, 5}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StepFrameworkTest, TheLoopRefusesAMissingOrForeignPayloadList) {
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "foreign list" : "no list");
    // Called again in each round, because the check below expects exactly one line and must not
    // see the line of the round before.
    logWithThreshold(0);
    // A scene of its own, to which no list and no block is added, so the first round really has no
    // payload list.
    testing::StepScene scene;
    if (foreign) {
      scene.request.setNutzdaten(new testing::ForeignNutzdaten());
    }
    auto steps = std::make_unique<NutzdatenProcessingSteps>("");
    steps->add(std::make_unique<ScriptedBlockStep>("s", std::map<std::string, int>{}, journal_));
    LoopNutzdaten loop(std::move(steps));

    // Both cases are refused before any work: no block step runs, no progress is reported, and one
    // error line is all that is logged.
    EXPECT_EQ(loop.execute(scene.request, scene.context, scene.sink), VIMO_GLOBAL_ILLEGAL_STATE);
    EXPECT_THAT(journal_, IsEmpty());
    EXPECT_THAT(scene.record.progress, IsEmpty());
    EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{kLogError, kNutzdatenNichtImFormat}));
  }
}

TEST_F(StepFrameworkTest, TheLoopRunsWithoutProgressWhenTheHostGivesNoReporter) {
  // A host context without record makes the small host's progress factory
  // answer null.
  kamso::host::HostContext bare;
  // Joins the bare host context with the scene's own data, so the missing progress reporter is the
  // only thing that differs from the runs above.
  const ProcessingContext context(bare, scene_.defdaten);
  scene_.addBlock("B0");
  auto steps = std::make_unique<NutzdatenProcessingSteps>("");
  steps->add(std::make_unique<ScriptedBlockStep>("s", std::map<std::string, int>{}, journal_));
  LoopNutzdaten loop(std::move(steps));

  // Progress is optional for the loop: the block is still processed and the result is the same as
  // with a reporter.
  EXPECT_EQ(loop.execute(scene_.request, context, scene_.sink), VIMO_OK);
  EXPECT_THAT(journal_, ElementsAre("s:B0"));
}

// ------------------------------------------------------------ class counts

TEST_F(StepFrameworkTest, StepsAreCountedByTheirRunTimeClassName) {
  // Two steps of one class around one of another, so the count of 2 cannot come from neighbours
  // alone or from stopping at the first match.
  auto steps = std::make_unique<NutzdatenProcessingSteps>("");
  steps->add(std::make_unique<ScriptedBlockStep>("a", std::map<std::string, int>{}, journal_));
  steps->add(std::make_unique<OtherBlockStep>());
  steps->add(std::make_unique<ScriptedBlockStep>("b", std::map<std::string, int>{}, journal_));
  LoopNutzdaten loop(std::move(steps));

  // The text of typeid(...).name() is up to the compiler, so the names are taken from typeid here
  // as well rather than spelled out.
  EXPECT_EQ(loop.countByClassName(typeid(ScriptedBlockStep).name()), 2);
  EXPECT_EQ(loop.countByClassName(typeid(OtherBlockStep).name()), 1);
  // The loop counts itself as well as what it contains.
  EXPECT_EQ(loop.countByClassName(typeid(LoopNutzdaten).name()), 1);
  // The composite inside counts its children, not itself.
  EXPECT_EQ(loop.countByClassName(typeid(NutzdatenProcessingSteps).name()), 0);
  // Exact comparison: a prefix of a class name is no match.
  const std::string name = typeid(ScriptedBlockStep).name();
  // The name without its last character would be found by a prefix or substring search, but here
  // it must give 0.
  EXPECT_EQ(loop.countByClassName(name.substr(0, name.size() - 1)), 0);

  ProcessingSteps pipeline("P");
  // The count passes from the pipeline through its children: the nested loop reports itself once,
  // and the plain step beside it is found in the same way.
  pipeline.add(std::make_unique<LoopNutzdaten>(std::make_unique<NutzdatenProcessingSteps>("")));
  pipeline.add(std::make_unique<ScriptedStep>("x", VIMO_OK, journal_));
  EXPECT_EQ(pipeline.countByClassName(typeid(LoopNutzdaten).name()), 1);
  EXPECT_EQ(pipeline.countByClassName(typeid(ScriptedStep).name()), 1);
}

}  // namespace
}  // namespace vimo::zym2
