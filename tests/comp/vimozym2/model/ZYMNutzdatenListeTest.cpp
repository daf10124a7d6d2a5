// The payload list: owner of its blocks in document order, and its dump.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/ZYMNutzdatenListe.hpp"
#include "tests/support/LoggingFixture.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::HostLogger;
using ::testing::ElementsAre;

// A block that notes its ticket when it is deleted.
class NotingBlock : public ZYMDaten {
 public:
  // The list of tickets is kept by reference, because the block is gone by the time the test reads
  // it. The vector must outlive the block.
  NotingBlock(const std::string& ticket, std::vector<std::string>& deleted) : ZYMDaten(""), deleted_(deleted) {
    setTicket(ticket);
  }
  // The base part still exists while this body runs, so getTicket can be called. The override
  // needs a virtual destructor in ZYMDaten, and through it a deletion by base pointer arrives
  // here.
  ~NotingBlock() override { deleted_.push_back(getTicket()); }

 private:
  std::vector<std::string>& deleted_;
};

TEST(ZYMNutzdatenListe, HoldsItsBlocksInOrderAndDeletesThemFirstToLast) {
  // Declared outside the inner scope, since the destructors of the blocks write to it when the
  // list ends.
  std::vector<std::string> deleted;
  {
    ZYMNutzdatenListe list;
    for (const char* ticket : {"T1", "T2", "T3"}) {
      list.add(std::make_unique<NotingBlock>(ticket, deleted));
    }
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(1).getTicket(), "T2");
    // The cast selects the const overload of at.
    EXPECT_EQ(static_cast<const ZYMNutzdatenListe&>(list).at(2).getTicket(), "T3");
    EXPECT_TRUE(deleted.empty());
  }
  // First to last must be ensured by the list itself; the standard does not fix the order in which
  // a vector destroys its elements.
  EXPECT_THAT(deleted, ElementsAre("T1", "T2", "T3"));
}

TEST(ZYMNutzdatenListe, RejectsAnIndexAtTheEnd) {
  ZYMNutzdatenListe list;
  list.add(std::make_unique<ZYMDaten>(""));
  // 1 equals the size and is the first index refused; 99 lies far beyond it.
  for (std::size_t index : {std::size_t{1}, std::size_t{99}}) {
    try {
      list.at(index);
      ADD_FAILURE() << "no exception for " << index;
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
  }
  // In an empty list even index 0 is refused.
  EXPECT_THROW(ZYMNutzdatenListe().at(0), std::out_of_range);
}

class ZYMNutzdatenListeDump : public testing::LoggingTest {
 protected:
  // One empty block and one with a field, so the dump shows both counts.
  static std::unique_ptr<ZYMNutzdatenListe> twoBlocks() {
    auto list = std::make_unique<ZYMNutzdatenListe>();
    list->add(std::make_unique<ZYMDaten>(""));
    auto second = std::make_unique<ZYMDaten>("");
    const ZYMIdentifier field("/X", {1});
    // The identifier is passed by pointer and ends with this function, but the later dump still
    // names "/X (1)": the block keeps its own copy.
    second->addWert(&field, "1");
    list->add(std::move(second));
    return list;
  }
};

TEST_F(ZYMNutzdatenListeDump, CountsTheBlocksAndDumpsEachOne) {
  logWithThreshold(kLogTrace);
  twoBlocks()->dump();
  // Blocks are numbered from 1, although at counts from 0. Each heading comes directly before the
  // lines of its block.
  EXPECT_THAT(lines(),
              ElementsAre(HostLogger::Line{kLogInfo, "ZYMNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen"},
                          HostLogger::Line{kLogDetail, "ZYMNutzdatenListe  - 1. Nutzdatensatz:"},
                          HostLogger::Line{kLogDetail, "ZYMDaten  Nutzdaten mit 0 Feldern."},
                          HostLogger::Line{kLogDetail, "ZYMNutzdatenListe  - 2. Nutzdatensatz:"},
                          HostLogger::Line{kLogDetail, "ZYMDaten  Nutzdaten mit 1 Feldern."},
                          HostLogger::Line{kLogDetail, "ZYMDaten  /X (1), Usb: -2, Index Lieferung: DEFAULT"}));
}

// The count is logged at info level, headings and blocks at detail level, so this threshold leaves
// one line.
TEST_F(ZYMNutzdatenListeDump, WithoutDetailsGivesTheCountAlone) {
  logWithThreshold(kLogInfo);
  twoBlocks()->dump();
  EXPECT_THAT(texts(), ElementsAre("ZYMNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen"));
}

}  // namespace
}  // namespace vimo::zym2
