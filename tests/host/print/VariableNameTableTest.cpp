// The process's table of print variable names: one number per name, for good,
// from any thread, and none past its bounds.
#include "host/print/detail/VariableNameTable.hpp"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace vimo::print2::detail {
namespace {

// The table takes the hash from its caller; computing it here from the same text keeps intern and
// the find calls, which hash the same way, on one entry.
std::int32_t internText(VariableNameTable& table, const std::string& text) {
  return table.intern(text, variableNameHash(text));
}

TEST(VariableNameTable, GivesEachNameOneNumberAndKeepsItsText) {
  VariableNameTable table;
  const std::int32_t first = internText(table, "ausgabe.feld.wert");
  const std::int32_t second = internText(table, "ausgabe.feld.kz");
  EXPECT_NE(first, second);
  EXPECT_EQ(internText(table, "ausgabe.feld.wert"), first);
  EXPECT_EQ(table.find("ausgabe.feld.kz", variableNameHash("ausgabe.feld.kz")), second);
  // A miss: find adds nothing, so size() below still counts 2.
  EXPECT_EQ(table.find("ausgabe.feld.sb", variableNameHash("ausgabe.feld.sb")), VariableNameTable::kNone);
  EXPECT_EQ(table.text(first), "ausgabe.feld.wert");
  EXPECT_EQ(table.size(), 2u);
}

TEST(VariableNameTable, TakesNoNameBeyondItsBounds) {
  VariableNameTable table;
  EXPECT_EQ(internText(table, std::string(VariableNameTable::kMaxLength + 1, 'x')), VariableNameTable::kNone);
  // Takes the first of kCapacity places, so the loop from 1 fills exactly the rest.
  EXPECT_NE(internText(table, std::string(VariableNameTable::kMaxLength, 'x')), VariableNameTable::kNone);
  for (std::size_t i = 1; i < VariableNameTable::kCapacity; ++i) {
    ASSERT_NE(internText(table, "name." + std::to_string(i)), VariableNameTable::kNone) << i;
  }
  // A full table refuses a new name but still answers the number of one it holds, by intern as by
  // find.
  EXPECT_EQ(internText(table, "one.too.many"), VariableNameTable::kNone);
  EXPECT_EQ(internText(table, "name.1"), table.find("name.1", variableNameHash("name.1")));
  EXPECT_EQ(table.size(), VariableNameTable::kCapacity);
}

// Eight threads adding the same new names at once agree on every number.
TEST(VariableNameTableThreads, AgreeOnTheNumbersOfNamesAddedAtOnce) {
  constexpr int kThreads = 8;
  constexpr int kNames = 500;
  VariableNameTable table;
  // Built in full before the threads start: thread t writes only to seen[t], so the results need
  // no lock and the table is what the threads contend for.
  std::vector<std::vector<std::int32_t>> seen(kThreads, std::vector<std::int32_t>(kNames, VariableNameTable::kNone));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&table, &seen, t] {
      for (int i = 0; i < kNames; ++i) {
        // Thread t steps by t + 1, so the threads meet the names in different orders. A step that
        // shares a factor with 500 repeats some names and leaves others out: step 2 visits the 250
        // even ones twice, step 3 visits all 500.
        const int name = (i * (t + 1)) % kNames;
        seen[static_cast<std::size_t>(t)][static_cast<std::size_t>(name)] =
            internText(table, "feld." + std::to_string(name));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int name = 0; name < kNames; ++name) {
    const std::string text = "feld." + std::to_string(name);
    const std::int32_t id = table.find(text, variableNameHash(text));
    ASSERT_NE(id, VariableNameTable::kNone) << text;
    EXPECT_EQ(table.text(id), text);
    for (int t = 0; t < kThreads; ++t) {
      const auto& mine = seen[static_cast<std::size_t>(t)];
      // kNone stays from construction where this thread's step left the name out.
      if (mine[static_cast<std::size_t>(name)] != VariableNameTable::kNone) {
        EXPECT_EQ(mine[static_cast<std::size_t>(name)], id) << text;
      }
    }
  }
}

}  // namespace
}  // namespace vimo::print2::detail
