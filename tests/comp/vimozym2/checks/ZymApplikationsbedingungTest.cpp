// The release-date condition, the vendor test behind it, the registry that
// owns the conditions, and the model's choice of the empty-group check.
#include "comp/vimozym2/checks/ZymApplikationsbedingung.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/checks/ZymValidator.hpp"
#include "host/HostRequest.hpp"
#include "tests/support/FakeMetaModel.hpp"
#include "tests/support/LoggingFixture.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::HostLogger;
using kelbonrules_54_0::testing::FakeMetaModel;
using kelbonrules_54_0::testing::FakeModelSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Taken from the production list rather than written out, so the cases below keep naming a vendor
// without release date when the list's first number changes.
const std::string kOhneFreigabedatum = std::to_string(kHerstellerOhneFreigabedatum[0]);

struct ConditionCase {
  std::string name;
  // False leaves out init, so the condition has to decide without control data.
  bool withParameters;
  bool releaseDateCheck;
  bool vendorDependent;
  std::string herstellerId;
  // The expected answer of evaluate: true lets the release-date rules run, false switches them
  // off.
  bool evaluated;
  std::vector<HostLogger::Line> lines;
};

void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.name; }

class CheckFreigabedatumTest : public testing::LoggingTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(CheckFreigabedatumTest, DecidesWhetherTheReleaseDateRulesRun) {
  const ConditionCase& c = GetParam();
  // Has to come before the condition runs, so that its info lines are recorded as well as its
  // errors.
  logWithThreshold(0);
  kamso::host::HostParameters parameters;
  parameters.releaseDateCheck = c.releaseDateCheck;
  parameters.vendorDependent = c.vendorDependent;
  parameters.headerVersionInfo.herstellerId = c.herstellerId;
  CheckFreigabedatumPruefen condition;
  if (c.withParameters) {
    condition.init(&parameters, nullptr, nullptr, nullptr);
  }
  // The condition decides from the parameters given to init, so null data, identifier and logger
  // and empty sets are enough here.
  std::set<const kelbonrules_54_0::IIdentifier*> touched;
  EXPECT_EQ(condition.evaluate(nullptr, nullptr, touched, {}, nullptr), c.evaluated);
  // The whole log is compared, so an additional line or a changed order fails the test too.
  EXPECT_EQ(lines(), c.lines);
}

const HostLogger::Line kOff{kLogInfo, "Pruefungen zum Freigabedatum werden deaktiviert"};
const HostLogger::Line kOn{kLogWarning, "Pruefungen zum Freigabedatum werden nicht deaktiviert"};

// The flags are decided before the vendor number. Without releaseDateCheck the rules run and
// nothing is logged, even for a vendor on the list; vendor-independent checking switches them off
// without reading the number. Otherwise the leading digits count: "12ab" is read as 12, which is
// not on the list, so the rules run. A text that starts with letters or exceeds the range of int
// is logged as not numeric, and the rules run as for an unlisted vendor.
INSTANTIATE_TEST_SUITE_P(
    Parameters, CheckFreigabedatumTest,
    ::testing::Values(
        ConditionCase{"NoParameters", false, true, true, "", true, {{kLogError, "Kontrolldaten nicht verfuegbar"}}},
        ConditionCase{"NoReleaseDateCheck", true, false, false, kOhneFreigabedatum, true, {}},
        ConditionCase{"VendorIndependent", true, true, false, "12345", false, {kOff}},
        ConditionCase{"VendorWithoutReleaseDate", true, true, true, kOhneFreigabedatum, false, {kOff}},
        ConditionCase{"VendorNumberBeforeLetters", true, true, true, kOhneFreigabedatum + "ab", false, {kOff}},
        ConditionCase{"OtherVendor", true, true, true, "12ab", true, {kOn}},
        ConditionCase{"LettersBeforeDigits",
                      true,
                      true,
                      true,
                      "ab12",
                      true,
                      {{kLogError, "Die Hersteller-ID ab12 ist nicht numerisch"}, kOn}},
        ConditionCase{"BeyondInt",
                      true,
                      true,
                      true,
                      "99999999999",
                      true,
                      {{kLogError, "Die Hersteller-ID 99999999999 ist nicht numerisch"}, kOn}}),
    [](const auto& test) { return test.param.name; });

// A condition that shows which run it was last set up for.
class MarkerCondition : public ZymApplikationsbedingung {
 public:
  // The registry test does not evaluate the condition; it looks at what init left in the inherited
  // getters.
  bool evaluate(kelbonrules_54_0::IDaten*, const kelbonrules_54_0::IIdentifier*,
                std::set<const kelbonrules_54_0::IIdentifier*>&, const std::set<const kelbonrules_54_0::IIdentifier*>&,
                kelbonrules_54_0::ILogger*) override {
    return true;
  }
};

TEST(ApplikationsbedingungRegistryTest, LaterEntryOfANameWinsAndAllAreInitialised) {
  ApplikationsbedingungRegistry registry;
  auto first = std::make_unique<MarkerCondition>();
  auto second = std::make_unique<MarkerCondition>();
  // The raw pointers are taken before the moves, which leave the unique_ptrs empty. They stay
  // valid because the registry keeps both objects until it is destroyed.
  MarkerCondition* firstPtr = first.get();
  MarkerCondition* secondPtr = second.get();
  registry.add("A", std::move(first));
  registry.add("A", std::move(second));
  // The second add replaces the map entry, not the object: one name leads to the later condition,
  // while owned holds both.
  EXPECT_EQ(registry.conditions.size(), 1u);
  EXPECT_EQ(registry.conditions.at("A"), secondPtr);
  ASSERT_EQ(registry.owned.size(), 2u);

  kamso::host::HostParameters parameters;
  ZYMDaten block("/p");
  registry.initAll(&parameters, &block, nullptr, nullptr);
  // The replaced condition is set up as well, so initAll has to go through the owned objects and
  // not just through the names.
  for (const MarkerCondition* condition : {firstPtr, secondPtr}) {
    EXPECT_EQ(condition->getParameters(), &parameters);
    EXPECT_EQ(condition->getDaten(), &block);
  }
}

struct SchemaVersionCase {
  std::string version;
  bool check;
};

class EmptyContextCheckTest : public testing::LoggingTest {};

// The check is off when the version starts with "1.", so "1." is enough, whereas "1" lacks the dot
// and "11.0" has another digit before it. An empty version leaves the check on.
TEST_F(EmptyContextCheckTest, SchemaVersionOneSwitchesTheCheckOff) {
  logWithThreshold(0);
  for (const SchemaVersionCase& c :
       {SchemaVersionCase{"1.0", false}, SchemaVersionCase{"1.", false}, SchemaVersionCase{"1", true},
        SchemaVersionCase{"11.0", true}, SchemaVersionCase{"2.0", true}, SchemaVersionCase{"", true}}) {
    FakeModelSettings settings;
    settings.schemaSpecificationVersion = c.version;
    EXPECT_EQ(emptyContextCheckForModel(FakeMetaModel(settings)), c.check) << c.version;
  }
  // The log grows over the loop, so the first line belongs to "1.0" and the last to the empty
  // version; reordering the cases would break both comparisons.
  EXPECT_EQ(lines().front(),
            (HostLogger::Line{kLogDetail, "Q-XML Schemaversion 1.0, Pruefung auf leere Kontexte inaktiv"}));
  EXPECT_EQ(lines().back(), (HostLogger::Line{kLogDetail, "Q-XML Schemaversion , Pruefung auf leere Kontexte aktiv"}));
}

TEST_F(EmptyContextCheckTest, VersionThatIsNoTextSwitchesTheCheckOff) {
  logWithThreshold(0);
  FakeMetaModel numericVersion;
  // The property is present but holds a long. It is treated like a missing version, which switches
  // the check off, unlike an empty text.
  numericVersion.modelProperty("qXMLSchemaSpecificationVersion", 2L);
  EXPECT_FALSE(emptyContextCheckForModel(numericVersion));
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{
                           kLogDetail, "Keine Q-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv"}));
}

}  // namespace
}  // namespace vimo::zym2
