// The stand-in of the host's print framework: what the print classes rely on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/print/BaseObject.hpp"
#include "host/print/FormatState.hpp"
#include "host/print/FormatStateVariables.hpp"
#include "host/print/ObjectFactory.hpp"
#include "host/print/PrintUtil_splitStringX.hpp"
#include "host/print/SimplyTypedMap.hpp"

namespace vimo::print2 {
namespace {

class Watched : public BaseObject {
 public:
  // The counter belongs to the test and must outlive the object; without one the deletion goes
  // uncounted.
  explicit Watched(int* deletions = nullptr) : deletions_(deletions) {}
  ~Watched() override {
    if (deletions_ != nullptr) ++*deletions_;
  }

 private:
  int* deletions_;
};

TEST(BaseIntrusivePtr, DeletesWithTheLastReference) {
  int deletions = 0;
  BaseIntrusivePtr<Watched> first(new Watched(&deletions));
  {
    // The copy through the base type raises the one count held in the object to 2. Resetting the
    // first leaves 1, and the end of this block brings it to 0, which deletes the object once.
    BaseIntrusivePtr<BaseObject> second = first;
    EXPECT_EQ(first->getRefCount(), 2);
    first.reset();
    EXPECT_EQ(deletions, 0);
  }
  EXPECT_EQ(deletions, 1);
}

TEST(BaseIntrusivePtr, CastSharesTheObject) {
  BaseIntrusivePtr<BaseObject> object(new Watched());
  const BaseIntrusivePtr<Watched> watched = dynamicPointerCast<Watched>(object);
  EXPECT_EQ(watched.get(), object.get());
  EXPECT_EQ(object->getRefCount(), 2);
  EXPECT_FALSE(dynamicPointerCast<FormatStateVariables>(object));
}

TEST(FormatStateVariables, ReadsAreTypedAndReachTheParent) {
  auto global = makeIntrusive<FormatStateVariables>(1u);
  global->setStringVariable("g", "global");
  global->setIntVariable("mode", 2);
  FormatStateVariables local(2, global);
  local.setUnsignedVariable("u", 7u);

  std::string text;
  int number = 0;
  unsigned count = 0;
  EXPECT_TRUE(local.getStringVariable("g", text));
  EXPECT_EQ(text, "global");
  EXPECT_TRUE(local.getIntVariable("mode", number));
  EXPECT_EQ(number, 2);
  // "mode" is found in the parent but holds an int, and a read of another type fails instead of
  // converting. The unsigned "u" is likewise not readable as an int.
  EXPECT_FALSE(local.getStringVariable("mode", text));
  EXPECT_FALSE(local.getIntVariable("u", number));
  EXPECT_TRUE(local.getUnsignedVariable("u", count));
  EXPECT_TRUE(local.hasVariable("g"));
  // A write stays in the store it is made on: the local "g" hides the parent's without changing
  // it.
  local.setStringVariable("g", "local");
  EXPECT_TRUE(global->getStringVariable("g", text));
  EXPECT_EQ(text, "global");
  EXPECT_EQ(local.getContextId(), 2u);
}

TEST(FormatState, AnswersStoresAndServicesItHolds) {
  FormatState state;
  BaseIntrusivePtr<FormatStateVariables> store;
  EXPECT_FALSE(state.findVariables(store, kScopeLocal));
  state.setVariables(kScopeLocal, makeIntrusive<FormatStateVariables>(5u));
  ASSERT_TRUE(state.findVariables(store, kScopeLocal));
  EXPECT_EQ(store->getContextId(), 5u);

  state.registerService("dienst", makeIntrusive<Watched>());
  BaseIntrusivePtr<Watched> watched;
  // "dienst" exists but is a Watched, so a lookup with this pointer type must fail just as one for
  // an unknown name does.
  BaseIntrusivePtr<FormatStateVariables> wrongKind;
  EXPECT_TRUE(state.findService("dienst", watched));
  EXPECT_FALSE(state.findService("dienst", wrongKind));
  EXPECT_FALSE(state.findService("anderer", watched));
}

TEST(ObjectFactory, FirstRegistrationStays) {
  ObjectFactory factory;
  EXPECT_TRUE(factory.registerClass<Watched>("Klasse"));
  EXPECT_FALSE(factory.registerClass<SimplyTypedMap>("Klasse"));
  // A null allocator is refused, and its name does not enter the list of registered names checked
  // at the end.
  EXPECT_FALSE(factory.registerAllocator("Leer", nullptr));

  const BaseIntrusivePtr<BaseObject> made = factory.createInstance("Klasse");
  EXPECT_TRUE(dynamicPointerCast<Watched>(made));
  // The factory keeps no reference to what it made, so the caller's pointer is the only one.
  EXPECT_EQ(made->getRefCount(), 1);
  EXPECT_FALSE(factory.createInstance("Unbekannt"));
  EXPECT_EQ(factory.getRegisteredNames(), std::vector<std::string>{"Klasse"});
}

struct SplitCase {
  std::string text;
  std::string separator;
  std::vector<std::string> parts;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, KeepsBlanksAndEmptyPieces) {
  // Filled beforehand to show that the split replaces the old content; for an empty text the
  // result is an empty list, not "alt".
  std::vector<std::string> parts = {"alt"};
  PrintUtil_splitStringX(GetParam().text, GetParam().separator, parts);
  EXPECT_EQ(parts, GetParam().parts);
}

// A separator at the end yields a last empty piece, but an empty text yields no piece at all. An
// empty separator splits nowhere and returns the whole text as one piece.
INSTANTIATE_TEST_SUITE_P(Lists, SplitTest,
                         ::testing::Values(SplitCase{"a,b", ",", {"a", "b"}},
                                           SplitCase{" a,,b ", ",", {" a", "", "b "}}, SplitCase{"a,", ",", {"a", ""}},
                                           SplitCase{"", ",", {}}, SplitCase{"a::b", "::", {"a", "b"}},
                                           SplitCase{"a,b", "", {"a,b"}}));

}  // namespace
}  // namespace vimo::print2
