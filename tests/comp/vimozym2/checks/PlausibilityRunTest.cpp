// The plausibility step with the generated rule set over whole advance
// returns: the rules' findings and empty groups reach the host's sink and
// decide the step's code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "comp/vimozym2/base/HostSettingKeys.hpp"
#include "comp/vimozym2/checks/ZymValidator.hpp"
#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/steps/ProcessingContext.hpp"
#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "host/HostContext.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostRequest.hpp"
#include "host/HostSettings.hpp"
#include "tests/support/HostMasterData.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

using kelbonrules_54_0::testing::FieldValues;
namespace form = kelbonrules_54_0::testing::kamso;

// Each test builds a block with blockOf, runs the step on it through run and then reads the
// findings from sink. GoogleTest makes a fresh fixture for every test, so a changed setting or a
// collected finding does not reach the next one.
class PlausibilityRunTest : public ::testing::Test {
 protected:
  PlausibilityRunTest() {
    // A reference date after the period of the blocks.
    settings.setString(testDateSettingKey(), "20260601120000");
    // A configured test date is refused with VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT when the run is
    // not a test case, so this flag has to go with the date set above.
    parameters.testCase = true;
  }

  // The block of the values, as the reader would have made it.
  static ZYMDaten blockOf(const FieldValues& values) {
    ZYMDaten block("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    block.setTicket("1");
    for (const auto& entry : values) {
      std::vector<int> indices = entry.indices;
      // An entry without indices means the first occurrence on every level: the slashes of the
      // path are counted and as many ones are filled in, so "/A/B" gets {1, 1}.
      if (indices.empty()) {
        indices.assign(static_cast<std::size_t>(std::count(entry.path.begin(), entry.path.end(), '/')), 1);
      }
      const ZYMIdentifier identifier(entry.path, indices, entry.usb);
      block.addWert(&identifier, entry.value);
    }
    return block;
  }

  int run(ZYMDaten& block) { return step.execute(parameters, block, context, sink); }

  const vimo_kamso_2026::TQValidator_vimo_kamso_2026 validator;
  // The step is built from the validator and the context from hostContext and master, so these
  // members must stay declared in this order. The true switches the empty-group check on.
  ZymValidator step{validator, true};
  ::kamso::host::HostSettings settings;
  ::kamso::host::HostContext hostContext{&settings};
  testsupport::HostMasterData master = testsupport::oneStateMasterData();
  ProcessingContext context{hostContext, master};
  ::kamso::host::HostParameters parameters;
  ::kamso::host::HostErgebnis sink;
};

TEST_F(PlausibilityRunTest, ValidReturnPassesWithoutFinding) {
  ZYMDaten block = blockOf(kelbonrules_54_0::testing::validAdvanceReturn());
  EXPECT_EQ(run(block), util::VIMO_OK);
  EXPECT_THAT(sink.errors, ::testing::IsEmpty());
  EXPECT_THAT(sink.hints, ::testing::IsEmpty());
  EXPECT_EQ(master.alive, 0);
}

TEST_F(PlausibilityRunTest, HintsAloneGiveTheHintCode) {
  ZYMDaten block = blockOf(kelbonrules_54_0::testing::advanceReturnWithManyHints());
  // Replaces the constructor's 1 June 2026 by 15 May 2026; the step reads the setting when it
  // executes, so changing it before run is early enough.
  settings.setString(testDateSettingKey(), "20260515120000");
  EXPECT_EQ(run(block), util::VIMO_GLOBAL_HINWEISE);
  EXPECT_EQ(sink.hints.size(), 36u);
  EXPECT_THAT(sink.errors, ::testing::IsEmpty());
  for (const auto& hint : sink.hints) {
    EXPECT_EQ(hint.ticket, "1");
  }
}

TEST_F(PlausibilityRunTest, WrongTaxNumberAndEmptyGroupAreErrors) {
  // The tax number is the one value changed in an otherwise valid return, so it is the one finding
  // expected from the rules.
  FieldValues values = kelbonrules_54_0::testing::with(kelbonrules_54_0::testing::validAdvanceReturn(),
                                                       {{form::BOGEN + "/Steuernummer", "2812034567891"}});
  ZYMDaten block = blockOf(values);
  // A group identifier stored with an empty value stands for a group without content, which the
  // step reports itself before it calls the rules.
  const ZYMIdentifier emptyGroup(form::DAUERFRIST, {1, 1, 1});
  block.addWert(&emptyGroup, "");
  EXPECT_EQ(run(block), util::VIMO_GLOBAL_PRUEF_FEHLER);
  // The keys are gathered in the order of arrival, because ElementsAre below compares the order as
  // well as the content.
  std::vector<std::string> keys;
  for (const auto& error : sink.errors) {
    keys.push_back(error.key);
  }
  // The empty group comes first, before the run.
  EXPECT_THAT(keys, ::testing::ElementsAre(kKontextLeerKey, "ungueltigeSteuernummer"));
  EXPECT_EQ(master.alive, 0);
}

}  // namespace
}  // namespace vimo::zym2
