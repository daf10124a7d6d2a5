// The model adapters of substituted field names, built and read by many
// threads at once. Each test runs in a process of its own, so the first
// registration races here; the thread sanitizer build reports unguarded
// access and lock-order inversions.
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "rules-runtime/api/EBilanzMetaDatenartVZApp.hpp"
#include "rules-runtime/api/EBilanzMetaFeld.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "tests/rules-runtime/api/SubstitutedModel.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing;

constexpr std::size_t THREADS = 12;
constexpr int ROUNDS = 40;

// What one thread found through its adapters in the last round.
struct Seen {
  const IMetaFeld* wert = nullptr;
  const IMetaFeld* anteil = nullptr;
  const IMetaContainer* pos = nullptr;
  std::string wertPfad;
  std::string posName;
  bool listsAgree = false;
};

Seen walk(const IMetaDatenartVZApp& model) {
  const EBilanzMetaDatenartVZApp adapter(model);
  Seen seen;
  seen.wert = boost::any_cast<const IMetaFeld*>(
      adapter.getWertParams("MetaFeld", {boost::any(std::string(substituted::WERT_EXTERN))}));
  seen.anteil = boost::any_cast<const IMetaFeld*>(
      adapter.getWertParams("MetaFeldEindeutig", {boost::any(std::string("Anteil:B"))}));
  seen.pos = boost::any_cast<const IMetaContainer*>(
      adapter.getWertParams("MetaContainer", {boost::any(std::string(substituted::POS_EXTERN))}));
  seen.wertPfad = boost::any_cast<const std::string&>(seen.wert->getWert("PfadName"));
  seen.posName = seen.pos->getName();
  const auto& tops = boost::any_cast<const std::vector<const IMetaContainer*>&>(adapter.getWert("ContainerListe"));
  const auto& inner = boost::any_cast<const std::vector<const IMetaContainer*>&>(tops[0]->getWert("ContainerListe"));
  const auto& fields = boost::any_cast<const std::vector<const IMetaFeld*>&>(inner[0]->getWert("FelderListe"));
  seen.listsAgree = inner[0] == seen.pos && fields[1] == seen.anteil;
  return seen;
}

// Half the threads adapt one model while the other half adapt another, so
// registrations hold both cache locks while lookups share them.
TEST(EBilanzAdapterThreadTest, ConcurrentAdaptersOfTwoModelsShareOneAdapterPerObject) {
  const MetaDatenartVZApp* models[2] = {&substitutedModel(), &plainModel()};
  std::vector<Seen> seen(THREADS);
  std::latch start(THREADS);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int round = 0; round < ROUNDS; ++round) seen[t] = walk(*models[t % 2]);
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (std::size_t t = 0; t < THREADS; ++t) {
    const Seen& first = seen[t % 2];
    EXPECT_EQ(seen[t].wert, first.wert) << t;
    EXPECT_EQ(seen[t].anteil, first.anteil) << t;
    EXPECT_EQ(seen[t].pos, first.pos) << t;
    EXPECT_EQ(seen[t].wertPfad, substituted::WERT_EXTERN) << t;
    EXPECT_EQ(seen[t].posName, "Pos:A") << t;
    EXPECT_TRUE(seen[t].listsAgree) << t;
  }
  EXPECT_NE(seen[0].wert, seen[1].wert);
  for (std::size_t m = 0; m < 2; ++m) {
    const auto* wrapped = boost::any_cast<const IMetaFeld*>(
        models[m]->getWertParams("MetaFeld", {boost::any(std::string(substituted::WERT))}));
    EXPECT_EQ(&dynamic_cast<const EBilanzMetaFeld&>(*seen[m].wert).getWrapped(), wrapped);
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
