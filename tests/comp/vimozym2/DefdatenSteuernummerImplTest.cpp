// The tax-number definition data over the host's master data: what the
// verifiers read arrives unchanged, the host's objects are copied and
// released, and the runtime's tax-number check works through it.
#include "comp/vimozym2/DefdatenSteuernummerImpl.hpp"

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

namespace vimo::zym2 {
namespace {

namespace iface = vimo::plugin2::iface;
using ::testing::ElementsAre;

// Plays the host for the tax-number adapter and watches what becomes of the objects it hands out.
// TableMasterData answers from a small table and creates a new format or procedure object per
// request; these raise a shared counter when constructed and lower it when destroyed. The adapter
// has to copy their values and delete them, so the counter must be back at 0 after its calls. The
// tests ask the adapter directly first and then let the runtime's SteuernummerVerifier read
// through it.
struct HostFormat final : iface::IHostFormatierung {
  int finanzamt = 2;
  std::string praefix;
  std::string trenner = "/";
  // Points to the counter in TableMasterData and is not owned. The destructor writes through it,
  // so the master data must outlive the object.
  int* alive = nullptr;

  HostFormat(int finanzamtStellen, std::string prefix, int* counter)
      : finanzamt(finanzamtStellen), praefix(std::move(prefix)), alive(counter) {
    ++*alive;
  }
  ~HostFormat() override { --*alive; }
  int getStellenBezirk() const override { return 3; }
  int getStellenFinanzamt() const override { return finanzamt; }
  int getStellenPruefziffer() const override { return 1; }
  int getStellenUnterscheidungsnummer() const override { return 4; }
  std::string getPraefix() const override { return praefix; }
  std::string getTrennerFinanzamtBezirk() const override { return trenner; }
  std::string getTrennerBezirkUnterscheidungsnummer() const override { return trenner; }
  // Empty, so the check digit follows directly: 6789 and 0 are shown as 67890.
  std::string getTrennerPruefziffer() const override { return ""; }
};

// Holds name, factors and summands by value, so a copy the adapter takes stays valid after this
// object is deleted. It shares the live counter with HostFormat.
struct HostVerfahren final : iface::IHostPruefziffernverfahren {
  std::string name;
  std::vector<int> faktoren;
  std::vector<int> summanden;
  int* alive = nullptr;

  HostVerfahren(std::string n, std::vector<int> f, std::vector<int> s, int* counter)
      : name(std::move(n)), faktoren(std::move(f)), summanden(std::move(s)), alive(counter) {
    ++*alive;
  }
  ~HostVerfahren() override { --*alive; }
  std::string getName() const override { return name; }
  std::vector<int> getFaktoren() const override { return faktoren; }
  std::vector<int> getSummanden() const override { return summanden; }
};

// Master data of two states, 28 and 91, that records what it was asked.
class TableMasterData final : public iface::IDefdatenService {
 public:
  int toLandesform(const std::string&, std::string&) const override { return 1; }
  int getFinanzamt(const std::string&, std::string&, std::string&, std::string&, std::string&, std::string&,
                   bool) const override {
    return 1;
  }
  bool isBundesfinanzamtsnummer(int nummer) const override { return finanzaemter.count(nummer) != 0; }
  // Both arguments show in the answer: 9 and 2 give "Land 92", while swapped ones would give "Land
  // 29".
  std::string getLand(int nummer, int art) const override { return "Land " + std::to_string(nummer * 10 + art); }
  // The caller owns the returned object and has to delete it. The two states differ in digits and
  // prefix, so a value left over from the previous call would be noticed; other states get
  // nullptr.
  iface::IHostFormatierung* getFormatierung(int bundesland) const override {
    switch (bundesland) {
      case 28:
        return new HostFormat(2, "", &alive);
      case 91:
        return new HostFormat(3, "F", &alive);
      default:
        return nullptr;
    }
  }
  iface::IHostPruefziffernverfahren* getPruefziffernverfahren(int bundesland, int finanzamt,
                                                              int bezirk) const override {
    // Recorded before the state is looked at, so requests answered with nullptr are kept as well.
    // The list is mutable because the interface's method is const.
    verfahrensAnfragen.emplace_back(bundesland, finanzamt, bezirk);
    if (bundesland != 28) {
      return nullptr;
    }
    return new HostVerfahren("11er-Verfahren", {0, 0, 0, 0, 0, 2, 9, 8, 7, 6, 5, 4}, {1, 2}, &alive);
  }
  Negativmuster getNegativmuster(int bundesland) const override {
    if (bundesland == 28) {
      // The pattern covers 13 digits: 2812099 and six more. Other states have an empty list.
      return {{"2812099[0-9]{6}", "Bezirk 099 ist gesperrt"}};
    }
    return {};
  }
  bool isLaenderkuerzel(const std::string& kuerzel) const override { return kuerzel == "BW"; }
  int convertToBescheidEWAz(const std::string&, std::string&) const override { return 1; }
  // Accepts the single pair 27 and 0, so a lost or changed second argument would show.
  bool isGueltigeNummer(int nummer, int art) const override { return nummer == 27 && art == 0; }

  std::set<int> finanzaemter{2812};
  mutable std::vector<std::tuple<int, int, int>> verfahrensAnfragen;
  // Host objects not yet deleted.
  mutable int alive = 0;
};

class DefdatenSteuernummerImplTest : public ::testing::Test {
 protected:
  // Declared before the adapter, which is constructed from it, and therefore destroyed after it.
  TableMasterData master;
  DefdatenSteuernummerImpl defdaten{master};
};

TEST_F(DefdatenSteuernummerImplTest, EveryFormatCallRefillsTheSameObject) {
  const kelbonrules_54_0::IFormatierung& first = defdaten.getFormatierung(28);
  EXPECT_EQ(first.getStellenFinanzamt(), 2);
  EXPECT_EQ(first.getPraefix(), "");
  const kelbonrules_54_0::IFormatierung& second = defdaten.getFormatierung(91);
  // Both references name the same object, so after the second call the first one also shows state
  // 91, with 3 digits where it had 2. A caller that needs two formats at once must copy the first.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.getStellenFinanzamt(), 3);
  EXPECT_EQ(second.getStellenBezirk(), 3);
  EXPECT_EQ(second.getStellenPruefziffer(), 1);
  EXPECT_EQ(second.getStellenUnterscheidungsnummer(), 4);
  EXPECT_EQ(second.getPraefix(), "F");
  EXPECT_EQ(second.getTrennerFinanzamtBezirk(), "/");
  EXPECT_EQ(second.getTrennerBezirkUnterscheidungsnummer(), "/");
  EXPECT_EQ(second.getTrennerPruefziffer(), "");
  EXPECT_EQ(master.alive, 0);
}

TEST_F(DefdatenSteuernummerImplTest, ProcedureIsCopiedWithTheArgumentsUnchanged) {
  // The unsigned district 0xFFFFFFFF must reach the host as the int with the same 32 bits, which
  // is the -1 recorded below.
  const auto& verfahren = defdaten.getPruefziffernverfahren(28, 2812, 0xFFFFFFFFu);
  EXPECT_EQ(verfahren.getName(), "11er-Verfahren");
  EXPECT_THAT(verfahren.getFaktoren(), ElementsAre(0, 0, 0, 0, 0, 2, 9, 8, 7, 6, 5, 4));
  EXPECT_THAT(verfahren.getSummanden(), ElementsAre(1, 2));
  EXPECT_THAT(master.verfahrensAnfragen, ElementsAre(std::make_tuple(28, 2812, -1)));
  EXPECT_EQ(master.alive, 0);
}

TEST_F(DefdatenSteuernummerImplTest, QueriesPassTheHostsAnswers) {
  EXPECT_TRUE(defdaten.isFinanzamtBekannt(2812));
  EXPECT_FALSE(defdaten.isFinanzamtBekannt(2813));
  EXPECT_EQ(defdaten.getLand(9, 2), "Land 92");
  EXPECT_TRUE(defdaten.isLaenderkuerzelBekannt("BW"));
  EXPECT_FALSE(defdaten.isLaenderkuerzelBekannt("XX"));
  EXPECT_TRUE(defdaten.isGueltigesEinheitswertFinanzamt(27, 0));
  EXPECT_FALSE(defdaten.isGueltigesEinheitswertFinanzamt(27, 1));
  const auto& patterns = defdaten.getNegativmuster(28);
  ASSERT_EQ(patterns.size(), 1u);
  EXPECT_EQ(patterns.front().second, "Bezirk 099 ist gesperrt");
  // The pattern list is reused as well: after the request for 91 the reference taken for 28 sees
  // an empty list.
  EXPECT_EQ(&defdaten.getNegativmuster(91), &patterns);
  EXPECT_TRUE(patterns.empty());
}

// State 5 has no format in the table, and 91 has a format but no procedure. A null from the host
// must become an exception, because the adapter returns references and has nothing to refer to.
TEST_F(DefdatenSteuernummerImplTest, MissingHostObjectsAreRuntimeErrors) {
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
  // For the first number the factors give 3*2 + 4*9 + 5*8 + 6*7 + 7*6 + 8*5 + 9*4 = 242 = 22 * 11,
  // with no remainder, which agrees with its last digit 0; the second number differs in that digit
  // alone. The third matches the negative pattern of state 28, and the fourth has the district
  // 000.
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
  // The digits 2812034567890 split into state 28, office 12, a 0 that is not shown, district 345,
  // number 6789 and check digit 0.
  EXPECT_EQ(shown.first, "12/345/67890@28");
  EXPECT_EQ(master.alive, 0);
}

}  // namespace
}  // namespace vimo::zym2
