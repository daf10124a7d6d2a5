// The memo of a step's model answers: one lookup per path, whether the path
// comes with its interned text or as text alone, and nothing kept of a
// lookup that throws.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/checks/PathMemo.hpp"
#include "rules-runtime/core/InternedName.hpp"

namespace vimo::zym2 {
namespace {

using kelbonrules_54_0::internName;
using ::testing::ElementsAre;

// A memo whose lookup answers the path's length and records each path it
// was asked for.
struct CountingMemo {
  int get(const std::string& path, bool interned) {
    return memo.get(path, interned ? internName(path) : nullptr, [this](const std::string& text) {
      asked.push_back(text);
      return static_cast<int>(text.size());
    });
  }

  PathMemo<int> memo;
  std::vector<std::string> asked;
};

TEST(PathMemo, AsksOncePerPathInternedOrNot) {
  CountingMemo memo;
  EXPECT_EQ(memo.get("/Kz81", true), 5);
  EXPECT_EQ(memo.get("/Kz81", true), 5);
  EXPECT_EQ(memo.get("/Kz8", true), 4);
  EXPECT_EQ(memo.get("/Kz66", false), 5);
  EXPECT_EQ(memo.get("/Kz66", false), 5);
  EXPECT_EQ(memo.get("/Kz8", true), 4);
  EXPECT_THAT(memo.asked, ElementsAre("/Kz81", "/Kz8", "/Kz66"));
}

TEST(PathMemo, AThrowingLookupKeepsNothingAndThrowsAgain) {
  for (const bool interned : {true, false}) {
    PathMemo<int> memo;
    const std::string path = "/Kz83";
    const auto* name = interned ? internName(path) : nullptr;
    int calls = 0;
    const auto failing = [&](const std::string&) -> int {
      ++calls;
      throw std::runtime_error("model failed");
    };
    EXPECT_THROW(memo.get(path, name, failing), std::runtime_error) << interned;
    EXPECT_THROW(memo.get(path, name, failing), std::runtime_error) << interned;
    EXPECT_EQ(memo.get(path, name, [](const std::string&) { return 1; }), 1) << interned;
    EXPECT_EQ(calls, 2) << interned;
  }
}

}  // namespace
}  // namespace vimo::zym2
