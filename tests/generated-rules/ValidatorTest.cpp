// The validator's exports, properties, model and the handling of what
// escapes a run.
#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "generated-rules/Meta_vimo_kamso_2026.hpp"
#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Line = kelbonrules_54_0::testing::RecordingLogger::Line;

struct PropertyCase {
  std::string key;
  std::function<bool(const boost::any&)> holds;  // the value's type and content
};

void PrintTo(const PropertyCase& row, std::ostream* out) { *out << '"' << row.key << '"'; }

template <typename T>
std::function<bool(const boost::any&)> is(T expected) {
  return [expected](const boost::any& value) {
    const T* held = boost::any_cast<T>(&value);
    return held != nullptr && *held == expected;
  };
}

// The error-level lines of the runs' log ("Starte alleRegeln" comes through
// debug without being asked for).
std::vector<Line> errorLines(const RuleHarness& harness) {
  std::vector<Line> errors;
  for (const Line& line : harness.logger.lines) {
    if (line.first == "error") errors.push_back(line);
  }
  return errors;
}

class PropertyTest : public ::testing::TestWithParam<PropertyCase> {};

// Each on a validator that was never used: the properties need no set-up.
TEST_P(PropertyTest, AnswersTheRuleSetsValueWithItsType) {
  const ValidatorPointer validator = createValidator();
  EXPECT_TRUE(GetParam().holds(validator->getProperty(GetParam().key)));
}

INSTANTIATE_TEST_SUITE_P(NineKeys, PropertyTest,
                         ::testing::Values(PropertyCase{"Datenart", is<std::string>("Kamso")},
                                           PropertyCase{"AppVersion", is<std::string>("2026")},
                                           PropertyCase{"Version", is<std::string>("6.0")},
                                           PropertyCase{"Anwendung", is<std::string>("vimo")},
                                           PropertyCase{"BranchUrsprung", is<std::string>("")},
                                           PropertyCase{"Dezimaltrenner", is<char>('.')},
                                           PropertyCase{"VZbasiert", is<bool>(true)},
                                           PropertyCase{"Q77DV", is<bool>(true)},
                                           PropertyCase{"VZ", is<std::string>("2026")}));

TEST(ValidatorTest, RefusesEveryOtherKey) {
  const ValidatorPointer validator = createValidator();
  for (const std::string key : {"datenart", "Datenart ", "", "VZ\n", "MetaFeldEindeutig", "XMLReader"}) {
    try {
      validator->getProperty(key);
      ADD_FAILURE() << '"' << key << '"';
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Der Schlüssel wird nicht unterstützt!") << '"' << key << '"';
    }
  }
}

// The plug-in frame keeps a static instance: it must need no constructor
// to run (this does not compile otherwise), and it answers like any other.
constinit const TQValidator_vimo_kamso_2026 staticValidator;

TEST(ValidatorTest, AStaticInstanceIsConstantInitialised) {
  EXPECT_EQ(boost::any_cast<std::string>(staticValidator.getProperty("VZ")), "2026");
  EXPECT_EQ(staticValidator.getMeta(), Meta_vimo_kamso_2026::instance());
}

TEST(ValidatorTest, ReleasingNullDoesNothing) { ReleaseTQValidator_vimo_kamso_2026(nullptr); }

TEST(ValidatorTest, AnswersTheFormsModelBeforeAndAfterRuns) {
  RuleHarness harness;
  const kelbonrules_54_0::IMetaDatenartVZApp* before = harness.validator().getMeta();
  harness.run(kelbonrules_54_0::testing::validAdvanceReturn(), kelbonrules_54_0::REGELART_ALLE);
  harness.run(kelbonrules_54_0::testing::validAdvanceReturn(), kelbonrules_54_0::REGELART_ALLE);
  EXPECT_EQ(before, Meta_vimo_kamso_2026::instance());
  EXPECT_EQ(harness.validator().getMeta(), before);
}

// The rule kind 4 makes the dispatcher throw, after the formal check.
TEST(ValidatorTest, LogsAStandardExceptionOfTheRunOnceAndRethrowsIt) {
  RuleHarness harness({"error"});
  try {
    harness.run(kelbonrules_54_0::testing::validAdvanceReturn(), 4);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Regelart 4 wird nicht unterstuetzt.");
  }
  EXPECT_THAT(errorLines(harness),
              ElementsAre(Line{"error",
                               "Unerwarteter Fehler in Validator_vimo_kamso_2026::checkAll(): Regelart 4 wird nicht "
                               "unterstuetzt."}));
}

// A sink that throws something that is no std::exception: no rule catches
// it, so it leaves the run.
TEST(ValidatorTest, LogsAnyOtherExceptionOfTheRunAndRethrowsIt) {
  RuleHarness harness({"error"});
  harness.ergebnis.beforeAdd = [](const CopiedFinding&) { throw 7; };
  EXPECT_THROW(harness.run({}, kelbonrules_54_0::REGELART_FEHLER), int);
  EXPECT_THAT(errorLines(harness),
              ElementsAre(Line{"error", "Unbekannte exception in Validator_vimo_kamso_2026::checkAll()."}));
}

TEST(ValidatorTest, LogsNothingWhenErrorsAreNotLoggedButRethrowsAllTheSame) {
  RuleHarness harness;
  EXPECT_THROW(harness.run({}, -1), std::runtime_error);
  harness.ergebnis.beforeAdd = [](const CopiedFinding&) { throw 7; };
  EXPECT_THROW(harness.run({}, kelbonrules_54_0::REGELART_FEHLER), int);
  EXPECT_THAT(errorLines(harness), IsEmpty());
}

// Runs on eight threads at once through one validator that none has used
// before: the set-up happens once, and every run sees only its own block.
TEST(ValidatorTest, ServesConcurrentRunsFromItsFirstUse) {
  const ValidatorPointer validator = createValidator();
  auto runOnce = [&](bool withHints) {
    kelbonrules_54_0::testing::FakeDefdaten defdaten = kelbonrules_54_0::testing::oneStateDefdaten();
    kelbonrules_54_0::Kontrolldaten kontrolldaten;
    kontrolldaten.defdatenSteuernummer = &defdaten;
    kontrolldaten.pruefzeitpunkt = REFERENCE_TIME;
    kelbonrules_54_0::DatenImpl daten =
        kelbonrules_54_0::testing::datenOf(withHints ? kelbonrules_54_0::testing::advanceReturnWithManyHints()
                                                     : kelbonrules_54_0::testing::validAdvanceReturn());
    kelbonrules_54_0::testing::CopyingErgebnis ergebnis;
    kelbonrules_54_0::testing::RecordingLogger logger;
    validator->checkAll(&daten, {}, &ergebnis, kontrolldaten, &logger);
    return ergebnis.findings.size();
  };
  std::vector<std::future<std::size_t>> runs;
  for (int i = 0; i < 8; ++i) runs.push_back(std::async(std::launch::async, runOnce, i % 2 == 1));
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(runs[i].get(), i % 2 == 1 ? 36u : 0u) << i;
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
