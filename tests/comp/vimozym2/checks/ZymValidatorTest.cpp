// The plausibility step around a scripted validator: the control data of the
// run, the test date, the empty groups, the outcome codes and the
// release-date condition.
#include "comp/vimozym2/checks/ZymValidator.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/HostSettingKeys.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "host/HostContext.hpp"
#include "host/HostDefdaten.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostRequest.hpp"
#include "host/HostSettings.hpp"
#include "rules-runtime/core/IDefdatenSteuernummer.hpp"
#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/values/LegalTime.hpp"
#include "tests/support/FakeMetaModel.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/Zym2Testing.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

namespace rt = kelbonrules_54_0;
using kamso::host::HostLogger;
using rt::testing::FakeMetaModel;
using rt::testing::FakeModelSettings;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using testing::PlainIdentifier;
using ::testing::StartsWith;

// A validator that runs the test's script and keeps what a run was given.
class ScriptedValidator : public rt::ITQValidator {
 public:
  using Script = std::function<void(rt::IDaten*, const rt::ApplikationsBedRegistry&, rt::IErgebnis&)>;

  // Keeps a reference to the model, not a copy, so the model must outlive the validator. Fields a
  // test adds to the model later are seen through getMeta.
  explicit ScriptedValidator(const rt::IMetaDatenartVZApp& meta) : meta_(meta) {}

  void checkAll(rt::IDaten* data, const rt::ApplikationsBedRegistry& conditions, rt::IErgebnis* result,
                const rt::Kontrolldaten& kontrolldaten, rt::ILogger*) const override {
    // Counted before the script runs, so a run whose script throws is counted too.
    ++runs;
    lastKontrolldaten = kontrolldaten;
    // Asked during the run, while the master data behind the control data are in use; the test
    // compares the noted text afterwards. The number 28 matches the entry the fixture puts into
    // defdaten.
    lastLand = kontrolldaten.defdatenSteuernummer->getLand(28, 0);
    // Calling an empty std::function would throw std::bad_function_call, so a validator without
    // script simply finds nothing.
    if (script) {
      script(data, conditions, *result);
    }
  }
  const rt::IMetaDatenartVZApp* getMeta() const override { return &meta_; }
  boost::any getProperty(const std::string&) const override { return {}; }

  Script script;
  // The records are mutable because checkAll is const in the interface. A count of 0 shows that
  // the step gave up before it reached the rules.
  mutable int runs = 0;
  mutable std::optional<rt::Kontrolldaten> lastKontrolldaten;
  mutable std::string lastLand;

 private:
  const rt::IMetaDatenartVZApp& meta_;
};

const std::string kGroup = "/G1";
const std::string kField = "/G1/F";

// The model knows the one field that the fixture's block contains.
FakeMetaModel formModel() {
  FakeMetaModel meta;
  meta.field(kField);
  return meta;
}

// The fixture holds everything a step needs: a block with one filled field, settings, master data,
// parameters and a sink. A test changes some of it, sets the validator's script if findings are
// wanted, calls run and then compares the code, the sink, the log lines and what the validator
// recorded.
class ZymValidatorTest : public testing::LoggingTest {
 protected:
  ZymValidatorTest() {
    defdaten.laender[28] = "Land 28";
    block.setTicket("T7");
    // The value lies in the first /G1, so the block starts without an empty group and the tests of
    // that check add their own.
    block.addWert(&fieldAt1, "5");
  }
  void SetUp() override { logWithThreshold(0); }

  // A new step is made for each call, so one test can run with and without the empty-group check.
  // The sink is not cleared in between; a test that counts findings over several runs has to do
  // that itself.
  int run(bool emptyContextCheck = false) {
    ZymValidator step(validator, emptyContextCheck);
    return step.execute(parameters, block, context, sink);
  }
  std::vector<HostLogger::Line> ownLines() const {
    std::vector<HostLogger::Line> out;
    for (const auto& line : lines()) {
      // rfind with position 0 can match at the start only, so this drops the lines that begin with
      // one of the three prefixes and keeps the others in their order.
      if (line.text.rfind("{{", 0) != 0 && line.text.rfind("}}", 0) != 0 && line.text.rfind("ZYM  ", 0) != 0) {
        out.push_back(line);
      }
    }
    return out;
  }

  const ZYMIdentifier fieldAt1{kField, {1, 1}};
  // The order of the members matters from here on: the validator refers to meta, hostContext to
  // settings and record, and context to hostContext and defdaten. Each has to be declared after
  // what it uses, so that it is built later and destroyed earlier.
  FakeMetaModel meta = formModel();
  ScriptedValidator validator{meta};
  kamso::host::HostSettings settings;
  kamso::host::ContextRecord record;
  kamso::host::HostContext hostContext{&settings, &record};
  kamso::host::HostDefdaten defdaten;
  ProcessingContext context{hostContext, defdaten};
  kamso::host::HostParameters parameters;
  kamso::host::HostErgebnis sink;
  ZYMDaten block{"/Kelbon[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]"};
};

// What the script reports and what the step makes of it.
struct OutcomeCase {
  std::string name;
  // Plays the part of the rules: it is called within the run with the step's own result object and
  // the identifier of the fixture's field.
  std::function<void(rt::IErgebnis&, const rt::IIdentifier&)> report;
  int code;
  // One line that must be among the step's messages; others may stand beside it.
  HostLogger::Line line;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class ZymValidatorOutcomeTest : public ZymValidatorTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ZymValidatorOutcomeTest, CountsBecomeTheResultCode) {
  const OutcomeCase& c = GetParam();
  // The captured references are good for this test's run only, which is enough, as the fixture and
  // its script end with the test.
  validator.script = [&](rt::IDaten*, const auto&, rt::IErgebnis& result) { c.report(result, fieldAt1); };
  EXPECT_EQ(run(), c.code);
  EXPECT_THAT(ownLines(), Contains(c.line));
}

// One error outweighs the hints: ErrorBesideHints reports one of each, gets the error code, and
// the log counts 1 error. The error with kFormalePruefung and kTestIdNummerKey is not counted, so
// a run with nothing else ends in VIMO_OK. A ValidatorException becomes the internal error code,
// and its fourth argument is the text that appears in the log.
INSTANTIATE_TEST_SUITE_P(Findings, ZymValidatorOutcomeTest,
                         ::testing::Values(OutcomeCase{"Nothing",
                                                       [](auto&, auto&) {},
                                                       util::VIMO_OK,
                                                       {kLogDetail, "Beende Validierung: Keine Fehler gefunden"}},
                                           OutcomeCase{"TwoHints",
                                                       [](rt::IErgebnis& r, const rt::IIdentifier& at) {
                                                         r.addHinweis("R1", "1", &at, "a");
                                                         r.addHinweis("R2", "2", &at, "b");
                                                       },
                                                       util::VIMO_GLOBAL_HINWEISE,
                                                       {kLogInfo, "Es wurden 2 Hinweise gefunden"}},
                                           OutcomeCase{"ErrorBesideHints",
                                                       [](rt::IErgebnis& r, const rt::IIdentifier& at) {
                                                         r.addHinweis("R1", "1", &at, "a");
                                                         r.addFehler("R2", "2", &at, "b");
                                                       },
                                                       util::VIMO_GLOBAL_PRUEF_FEHLER,
                                                       {kLogInfo, "Es wurden 1 Plausibilisierungsfehler gefunden"}},
                                           OutcomeCase{"TestIdErrorOfATestCase",
                                                       [](rt::IErgebnis& r, const rt::IIdentifier& at) {
                                                         r.addFehler(kFormalePruefung, kTestIdNummerKey, &at, "a");
                                                       },
                                                       util::VIMO_OK,
                                                       {kLogDetail, "Beende Validierung: Keine Fehler gefunden"}},
                                           OutcomeCase{
                                               "ValidatorException",
                                               [](rt::IErgebnis&, const rt::IIdentifier&) {
                                                 throw rt::ValidatorException("", "", "", "Bedingung fehlt");
                                               },
                                               util::VIMO_GLOBAL_INTERNER_FEHLER,
                                               {kLogError, "Aufruf des Validators scheiterte: Bedingung fehlt"}}),
                         [](const auto& test) { return test.param.name; });

// The step turns a ValidatorException into a result code, but a std::logic_error leaves execute
// and has to be handled by the caller.
TEST_F(ZymValidatorTest, OtherExceptionsOfTheRunPass) {
  validator.script = [](auto*, const auto&, rt::IErgebnis&) { throw std::logic_error("kaputt"); };
  EXPECT_THROW(run(), std::logic_error);
}

struct RegelartCase {
  bool hints;
  bool allRules;
  std::int32_t regelart;
};

// allRules has an effect only together with hints: without hints both of its values give
// REGELART_FEHLER, with hints it makes the difference between REGELART_HINWEISE and REGELART_ALLE.
TEST_F(ZymValidatorTest, ControlDataFollowTheParameters) {
  for (const RegelartCase& c :
       {RegelartCase{false, false, rt::REGELART_FEHLER}, RegelartCase{false, true, rt::REGELART_FEHLER},
        RegelartCase{true, false, rt::REGELART_HINWEISE}, RegelartCase{true, true, rt::REGELART_ALLE}}) {
    parameters.hints = c.hints;
    parameters.allRules = c.allRules;
    ASSERT_EQ(run(), util::VIMO_OK);
    ASSERT_TRUE(validator.lastKontrolldaten.has_value());
    // Prints both flags one after the other, so a failure marked "10" belongs to hints without
    // allRules.
    EXPECT_EQ(validator.lastKontrolldaten->regelart, c.regelart) << c.hints << c.allRules;
    EXPECT_EQ(validator.lastKontrolldaten->pruefmodus, rt::PRUEFMODUS_FORMAL_UND_REGELN);
  }
  // The master data of the run are the context's.
  EXPECT_EQ(validator.lastLand, "Land 28");
}

// A test-date setting and what becomes of the run.
struct TestDateCase {
  std::string name;
  // Without a value the key is not set at all, which the step logs as an unknown setting; an empty
  // text is a setting that is present and is not logged that way.
  std::optional<std::string> setting;
  bool testCase;
  int code;
  // The reference time of the run; not_a_date_time for today's.
  boost::posix_time::ptime referenceTime;
  // Without a value the test makes no statement about the log.
  std::optional<HostLogger::Line> line;
};

void PrintTo(const TestDateCase& c, std::ostream* out) { *out << c.name; }

class ZymValidatorTestDateTest : public ZymValidatorTest, public ::testing::WithParamInterface<TestDateCase> {};

TEST_P(ZymValidatorTestDateTest, ReferenceTimeOrFailure) {
  const TestDateCase& c = GetParam();
  if (c.setting) {
    settings.setString(testDateSettingKey(), *c.setting);
  }
  parameters.testCase = c.testCase;
  // Taken before the run, because the exact time the step reads from the clock cannot be known.
  // The time used must lie between this one and one taken afterwards.
  const boost::posix_time::ptime before = rt::currentLocalTime();
  EXPECT_EQ(run(), c.code);
  if (c.line) {
    EXPECT_THAT(ownLines(), Contains(*c.line));
  }
  // With an unusable test date the rules must not run at all, since they would judge the block by
  // the wrong day. There are no control data to compare then, so the test ends here.
  if (c.code != util::VIMO_OK) {
    EXPECT_EQ(validator.runs, 0);
    return;
  }
  // The optional is dereferenced next, so the test has to stop here if the validator received
  // nothing.
  ASSERT_TRUE(validator.lastKontrolldaten.has_value());
  const boost::posix_time::ptime used = validator.lastKontrolldaten->pruefzeitpunkt;
  if (c.referenceTime.is_not_a_date_time()) {
    EXPECT_GE(used, before);
    EXPECT_LE(used, rt::currentLocalTime());
  } else {
    EXPECT_EQ(used, c.referenceTime);
  }
}

// A default-constructed ptime is not_a_date_time, which the test takes as the sign for the current
// time.
const boost::posix_time::ptime kToday;
const boost::posix_time::ptime kNoon15January(boost::gregorian::date(2026, 1, 15), boost::posix_time::hours(12));

// An empty setting counts as no test date, so it passes even outside a test case. A real date
// needs all 14 digits: "20260115120000" is read as 15 January 2026, 12:00:00, while the 8 digits
// of the date alone are refused. The same valid date outside a test case gives
// VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT instead of a run.
INSTANTIATE_TEST_SUITE_P(
    Settings, ZymValidatorTestDateTest,
    ::testing::Values(
        TestDateCase{"NotSet", std::nullopt, true, util::VIMO_OK, kToday,
                     HostLogger::Line{kLogInfo, "Die Einstellung 'test.datum' ist unbekannt."}},
        TestDateCase{"Empty", "", false, util::VIMO_OK, kToday, std::nullopt},
        TestDateCase{"DateAndTime", "20260115120000", true, util::VIMO_OK, kNoon15January, std::nullopt},
        TestDateCase{"InARealCase", "20260115120000", false, util::VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT, kToday,
                     HostLogger::Line{kLogError,
                                      "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein "
                                      "Echtfall übergeben werden."}},
        TestDateCase{"DateAlone", "20260115", true, util::VIMO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG, kToday, std::nullopt},
        TestDateCase{"SevenCharacters", "2026011", true, util::VIMO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG, kToday,
                     std::nullopt},
        TestDateCase{"NoDate", "morgen um zwei", true, util::VIMO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG, kToday,
                     std::nullopt}),
    [](const auto& test) { return test.param.name; });

TEST_F(ZymValidatorTest, UnreadableTestDateIsLoggedWithItsText) {
  settings.setString(testDateSettingKey(), "20260115");
  parameters.testCase = true;
  ASSERT_EQ(run(), util::VIMO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG);
  // Only the error lines are kept, so messages of other levels do not disturb the comparison.
  std::vector<std::string> errors;
  for (const auto& line : ownLines()) {
    if (line.level == kLogError) {
      errors.push_back(line.text);
    }
  }
  // Exactly one error line is expected. Its beginning names the rejected text; the reason that
  // follows the colon is left open, so its wording may change.
  EXPECT_THAT(errors, ElementsAre(StartsWith("Fehler beim Auswerten des Test-Datums '20260115': ")));
}

TEST_F(ZymValidatorTest, EmptyGroupIsAnErrorEvenWhenTheRulesFindNothing) {
  // The index 2 makes this a second /G1 beside the first one, which holds the fixture's field; an
  // empty value at index 1 would meet a group that has content.
  const ZYMIdentifier group(kGroup, {2});
  block.addWert(&group, "");
  ASSERT_EQ(run(true), util::VIMO_GLOBAL_PRUEF_FEHLER);

  // The expected path is taken from the block itself, so the test checks that field and message
  // use the block's own way of writing it.
  const std::string text = block.getIdentifierText(&group);
  ASSERT_EQ(sink.errors.size(), 1u);
  const auto& finding = sink.errors.front();
  EXPECT_EQ(finding.ticket, "T7");
  EXPECT_EQ(finding.field, text);
  // The group has a single index, which is reported as the first one; the last index then stays
  // empty instead of repeating the 2.
  EXPECT_EQ(finding.firstIndex, "2");
  EXPECT_EQ(finding.lastIndex, "");
  EXPECT_EQ(finding.ruleName, kFormalePruefung);
  EXPECT_EQ(finding.key, kKontextLeerKey);
  EXPECT_EQ(finding.text, "Der Kontext '" + text + "' ist leer.");
  EXPECT_THAT(ownLines(), Contains(HostLogger::Line{kLogInfo, finding.text}));
  EXPECT_THAT(ownLines(), Contains(HostLogger::Line{kLogInfo, "Es wurden 1 Plausibilisierungsfehler gefunden"}));
  // The finding does not end the step: the rules still run once, and the finding is added to their
  // count, which turns a run without rule errors into a failed one.
  EXPECT_EQ(validator.runs, 1);
}

// Uses the same block as the test before, so the flag alone makes the difference between an error
// and VIMO_OK.
TEST_F(ZymValidatorTest, WithoutTheCheckEmptyGroupsAreNotReported) {
  const ZYMIdentifier group(kGroup, {2});
  block.addWert(&group, "");
  EXPECT_EQ(run(false), util::VIMO_OK);
  EXPECT_TRUE(sink.errors.empty());
}

// The runtime checks the block itself while the result adapter reads index
// fields through the view, in which a group path holds "x".
TEST_F(ZymValidatorTest, ResultAdapterReadsGroupPathsThroughTheView) {
  // The model is extended after the validator was built, which works because the validator holds a
  // reference to it.
  meta.container("/G1/H").indexField("/G1/H");
  for (const bool check : {true, false}) {
    // The first pass leaves its finding in the sink, and the size of 1 expected below holds for
    // the second pass only after clearing.
    sink.errors.clear();
    validator.script = [&](rt::IDaten* data, const auto& conditions, rt::IErgebnis& result) {
      // With or without the check the rules must get the block itself, never the view around it.
      EXPECT_EQ(data, &block);
      const auto* condition = dynamic_cast<ZymApplikationsbedingung*>(conditions.at(kFreigabedatumPruefenName));
      // ASSERT_NE returns from the lambda, not from the test. The finding is then not reported, so
      // the comparison of the result code fails as well.
      ASSERT_NE(condition, nullptr);
      EXPECT_EQ(condition->getDaten(), &block);
      EXPECT_EQ(condition->getParameters(), &parameters);
      EXPECT_EQ(condition->getContext(), &context);
      EXPECT_EQ(condition->getErgebnis(), &result);
      result.addFehler("R1", "1", &fieldAt1, "Text");
    };
    ASSERT_EQ(run(check), util::VIMO_GLOBAL_PRUEF_FEHLER);
    ASSERT_EQ(sink.errors.size(), 1u);
    // No value is stored for /G1/H. The "x" therefore comes from the view, which is in place only
    // when the check is on; without it the index field is missing from the finding.
    if (check) {
      EXPECT_THAT(sink.errors.front().indexFields, ElementsAre(Pair("H", "x")));
    } else {
      EXPECT_THAT(sink.errors.front().indexFields, IsEmpty());
    }
  }
}

// A block whose iterator hands out one entry without identifier.
class BrokenIteratorBlock : public ZYMDaten {
 public:
  BrokenIteratorBlock() : ZYMDaten("/p") {}
  // The iterator is made with new and handed out as a raw pointer, so the caller has to delete it.
  rt::IDatenIterator* createIterator() const override {
    struct NullEntry : rt::IDatenIterator {
      // True until next is called once, so a loop over the block meets a single entry and would
      // end if it went past the null identifier.
      bool hasNext() const override { return !done; }
      void next() override { done = true; }
      const rt::IIdentifier* getIdentifier() const override { return nullptr; }
      std::string getWert() const override { return ""; }
      bool done = false;
    };
    return new NullEntry();
  }
};

// A model whose group lookup fails.
class FailingLookupModel : public FakeMetaModel {
 public:
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    // Just the question for the group fails; other questions go to the normal model, so the error
    // comes from the empty-group check and not from an earlier access.
    if (key == "MetaContainer") {
      throw std::runtime_error("Modell nicht geladen");
    }
    return FakeMetaModel::getWertParams(key, params);
  }
};

TEST_F(ZymValidatorTest, EmptyGroupCheckFailsOnBrokenIteratorOrModel) {
  BrokenIteratorBlock broken;
  ZymValidator step(validator, true);
  // A null identifier must end the step with the internal error code instead of being dereferenced
  // or skipped.
  EXPECT_EQ(step.execute(parameters, broken, context, sink), util::VIMO_GLOBAL_INTERNER_FEHLER);
  EXPECT_THAT(ownLines(), Contains(HostLogger::Line{kLogError, "Daten-Iterator liefert einen ungueltigen Identifier"}));

  FailingLookupModel failing;
  ScriptedValidator failingValidator(failing);
  ZymValidator failingStep(failingValidator, true);
  // This run uses the fixture's ordinary block, whose field /G1/F is the path named in the
  // expected message. The std::runtime_error of the model is caught here, unlike an exception of
  // that kind thrown by the rules.
  EXPECT_EQ(failingStep.execute(parameters, block, context, sink), util::VIMO_GLOBAL_INTERNER_FEHLER);
  EXPECT_THAT(ownLines(), Contains(HostLogger::Line{kLogError,
                                                    "Unerwarteter Fehler beim Zugriff auf die "
                                                    "Meta-Informationen zu \"/G1/F\" : Modell nicht geladen"}));
  // Neither validator was called: the empty-group check comes before the rules, and when it fails
  // the step ends there.
  EXPECT_EQ(validator.runs + failingValidator.runs, 0);
}

}  // namespace
}  // namespace vimo::zym2
