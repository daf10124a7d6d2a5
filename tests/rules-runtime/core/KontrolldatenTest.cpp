/*
 * Checks the settings that steer a validation run: their defaults, the accessors for the check
 * mode and the rule kind, and what a copy owns. The fields are public and written directly, and
 * the accessors return whatever stands in them. A run can therefore work on its own copy while the
 * caller goes on changing the original settings.
 */
#include "rules-runtime/core/Kontrolldaten.hpp"

#include <cstdint>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

TEST(KontrolldatenTest, DefaultIsAFullCheckWithoutMasterDataOrReferenceTime) {
  const Kontrolldaten kontrolldaten;
  EXPECT_EQ(kontrolldaten.getPruefmodus(), PRUEFMODUS_FORMAL_UND_REGELN);
  EXPECT_EQ(kontrolldaten.getRegelart(), REGELART_ALLE);
  EXPECT_EQ(kontrolldaten.defdatenSteuernummer, nullptr);
  EXPECT_TRUE(kontrolldaten.darstellungsInformation.empty());
  // An unset time is the special value not_a_date_time, which has to be told apart from a real
  // time before calculating with it.
  EXPECT_TRUE(kontrolldaten.pruefzeitpunkt.is_not_a_date_time());
}

struct ModeCase {
  std::int32_t pruefmodus;
  std::int32_t regelart;
};

class KontrolldatenModeTest : public ::testing::TestWithParam<ModeCase> {};

// The accessors pass every value through, also those the dispatcher rejects:
// rejecting them is the reader's task.
TEST_P(KontrolldatenModeTest, AccessorsReadTheFields) {
  Kontrolldaten kontrolldaten;
  kontrolldaten.pruefmodus = GetParam().pruefmodus;
  kontrolldaten.regelart = GetParam().regelart;
  EXPECT_EQ(kontrolldaten.getPruefmodus(), GetParam().pruefmodus);
  EXPECT_EQ(kontrolldaten.getRegelart(), GetParam().regelart);
}

// The last pair uses plain numbers instead of the named constants and must come back unchanged,
// neither clamped nor replaced by a default.
INSTANTIATE_TEST_SUITE_P(Modes, KontrolldatenModeTest,
                         ::testing::Values(ModeCase{PRUEFMODUS_NUR_FORMAL, REGELART_FEHLER},
                                           ModeCase{PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER, REGELART_HINWEISE},
                                           ModeCase{PRUEFMODUS_FORMAL_UND_REGELN, REGELART_KEINE}, ModeCase{-1, 4}));

TEST(KontrolldatenTest, CopyOwnsItsPresentationSettings) {
  Kontrolldaten caller;
  caller.darstellungsInformation.setWert("DezimalTrenner", ",");
  // Built from a date alone, the time is midnight of that day.
  caller.pruefzeitpunkt = boost::posix_time::ptime(boost::gregorian::date(2026, 3, 10));
  const Kontrolldaten run(caller);
  // Changed after the copy was made: if both shared their settings, the run would now read ".".
  caller.darstellungsInformation.setWert("DezimalTrenner", ".");
  EXPECT_EQ(run.darstellungsInformation.getWert("DezimalTrenner"), ",");
  EXPECT_EQ(run.pruefzeitpunkt, boost::posix_time::ptime(boost::gregorian::date(2026, 3, 10)));
}

}  // namespace
}  // namespace kelbonrules_54_0
