// The tax-number definition data over the host's master data: what the
// verifiers read arrives unchanged, the host's objects are copied and
// released, and the runtime's tax-number check works through it.
#include "comp/vimozym2/model/DefdatenSteuernummerImpl.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/verifiers/SteuernummerVerifier.hpp"
#include "tests/support/HostMasterData.hpp"

namespace vimo::zym2 {
namespace {

using ::testing::ElementsAre;

// States 28 and 91; only 28 has a procedure and negative patterns.
testsupport::HostMasterData masterData() {
  // Format 91 differs from format 28 in the digits of the tax office and in the prefix, which
  // makes it visible when one object is filled anew.
  testsupport::HostMasterData master = testsupport::oneStateMasterData();
  master.formate[91].stellenFinanzamt = 3;
  master.formate[91].praefix = "F";
  master.negativmuster[28] = {{"2812099[0-9]{6}", "Bezirk 099 ist gesperrt"}};
  // The procedure by eleven reads no summands; they are there to be copied.
  master.verfahren[28].summanden = {1, 2};
  master.laenderkuerzel = {"BW"};
  master.gueltigeNummern = {{27, 0}};
  return master;
}

class DefdatenSteuernummerImplTest : public ::testing::Test {
 protected:
  // The adapter works on this object and not on a copy, as the tests read its counters after calls
  // to defdaten. It has to be declared first so that it is built before the adapter and destroyed
  // after it.
  testsupport::HostMasterData master = masterData();
  DefdatenSteuernummerImpl defdaten{master};
};

TEST_F(DefdatenSteuernummerImplTest, EveryFormatCallRefillsTheSameObject) {
  const kelbonrules_54_0::IFormatierung& first = defdaten.getFormatierung(28);
  // These values must be read before the next getFormatierung call, because first and second are
  // the same object and that call overwrites it.
  EXPECT_EQ(first.getStellenFinanzamt(), 2);
  EXPECT_EQ(first.getPraefix(), "");
  const kelbonrules_54_0::IFormatierung& second = defdaten.getFormatierung(91);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.getStellenFinanzamt(), 3);
  EXPECT_EQ(second.getStellenBezirk(), 3);
  EXPECT_EQ(second.getStellenPruefziffer(), 1);
  EXPECT_EQ(second.getStellenUnterscheidungsnummer(), 4);
  EXPECT_EQ(second.getPraefix(), "F");
  EXPECT_EQ(second.getTrennerFinanzamtBezirk(), "/");
  EXPECT_EQ(second.getTrennerBezirkUnterscheidungsnummer(), "/");
  EXPECT_EQ(second.getTrennerPruefziffer(), "");
  // No object handed out by the master data is left unreleased, although the format is still
  // readable: the adapter keeps a copy.
  EXPECT_EQ(master.alive, 0);
}

TEST_F(DefdatenSteuernummerImplTest, ProcedureIsCopiedWithTheArgumentsUnchanged) {
  const auto& verfahren = defdaten.getPruefziffernverfahren(28, 2812, 0xFFFFFFFFu);
  EXPECT_EQ(verfahren.getName(), "11er-Verfahren");
  EXPECT_THAT(verfahren.getFaktoren(), ElementsAre(0, 0, 0, 0, 0, 2, 9, 8, 7, 6, 5, 4));
  EXPECT_THAT(verfahren.getSummanden(), ElementsAre(1, 2));
  // The host takes the last argument as a signed number. 0xFFFFFFFF has all 32 bits set, which
  // arrives as -1 with the same bits.
  EXPECT_THAT(master.verfahrensAnfragen, ElementsAre(std::make_tuple(28, 2812, -1)));
  EXPECT_EQ(master.alive, 0);
}

TEST_F(DefdatenSteuernummerImplTest, QueriesPassTheHostsAnswers) {
  EXPECT_TRUE(defdaten.isFinanzamtBekannt(2812));
  EXPECT_FALSE(defdaten.isFinanzamtBekannt(2813));
  // The two digits are joined to one number: 9 and 2 ask for Land 92.
  EXPECT_EQ(defdaten.getLand(9, 2), "Land 92");
  EXPECT_TRUE(defdaten.isLaenderkuerzelBekannt("BW"));
  EXPECT_FALSE(defdaten.isLaenderkuerzelBekannt("XX"));
  EXPECT_TRUE(defdaten.isGueltigesEinheitswertFinanzamt(27, 0));
  EXPECT_FALSE(defdaten.isGueltigesEinheitswertFinanzamt(27, 1));
  const auto& patterns = defdaten.getNegativmuster(28);
  ASSERT_EQ(patterns.size(), 1u);
  EXPECT_EQ(patterns.front().second, "Bezirk 099 ist gesperrt");
  // The list is shared between calls like the format object. Asking for state 91, which has no
  // patterns, empties the list that patterns still refers to.
  EXPECT_EQ(&defdaten.getNegativmuster(91), &patterns);
  EXPECT_TRUE(patterns.empty());
}

TEST_F(DefdatenSteuernummerImplTest, MissingHostObjectsAreRuntimeErrors) {
  // State 5 has no format. State 91 has one but lacks a procedure, so the second call fails for
  // the procedure alone.
  EXPECT_THROW(defdaten.getFormatierung(5), std::runtime_error);
  EXPECT_THROW(defdaten.getPruefziffernverfahren(91, 9116, 1), std::runtime_error);
}

struct TaxNumberCase {
  std::string value;
  int expected;
};

// The runtime's tax-number check reads format, negative patterns and
// procedure of the state through the adapter.
TEST_F(DefdatenSteuernummerImplTest, TaxNumberCheckOfTheRuntimeReadsThroughIt) {
  using namespace kelbonrules_54_0::feldtypfehler;
  // In the first value the factors 2, 9, 8, 7, 6, 5, 4 meet the digits 3 to 9 and add up to 242,
  // which is 22 times 11, so the check digit is 0 and the 1 of the second value is wrong. The last
  // two values do not fit their sums of 179 and 138 either, yet the negative pattern and the
  // district are what the check reports.
  const std::vector<TaxNumberCase> cases = {
      {"2812034567890", 0},
      {"2812034567891", STNR_PRUEFZIFFER},
      {"2812099123456", STNR_NEGATIVMUSTER},
      {"2812000056789", STNR_BEZIRK},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kelbonrules_54_0::SteuernummerVerifier::getInstance().check(c.value, &defdaten), c.expected) << c.value;
  }
  const auto shown =
      kelbonrules_54_0::SteuernummerVerifier::getInstance().convertToExternal("2812034567890", &defdaten);
  // The state moves behind the "@", and the 0 between tax office and district is dropped: 28, 12,
  // 0, 345, 67890 becomes "12/345/67890@28".
  EXPECT_EQ(shown.first, "12/345/67890@28");
  EXPECT_EQ(master.alive, 0);
}

}  // namespace
}  // namespace vimo::zym2
