/*
 * Walks a FeldWerteIteratorWrapper over a two-entry DatenImpl and checks both the entries it hands
 * out and the lines it logs. The wrapper takes ownership of the iterator, and its messages contain
 * the iterator's address, so a test that compares text notes the address before handing the
 * iterator over.
 */
#include "rules-runtime/formats/FeldWerteIteratorWrapper.hpp"

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "tests/support/RecordingLogger.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using testing::RecordingLogger;

// Pointer text differs between platforms and runs, so expected messages are built through a stream
// instead of being written out.
std::string address(const void* pointer) {
  std::ostringstream text;
  text << pointer;
  return text.str();
}

class FeldWerteIteratorWrapperTest : public ::testing::Test {
 protected:
  FeldWerteIteratorWrapperTest() {
    const RtExternalIdentifier first("/A/Kz09", 1, 1, -2);
    const RtExternalIdentifier second("/A/Kz10", 1, 1, -2);
    daten_.addWert(&first, "1");
    daten_.addWert(&second, "2");
  }

  // Passes the raw pointer from createIterator straight to a unique_ptr. The iterators are locals
  // of the test body and therefore die before daten_.
  std::unique_ptr<IDatenIterator> iterator() const { return std::unique_ptr<IDatenIterator>(daten_.createIterator()); }

  DatenImpl daten_;
};

TEST_F(FeldWerteIteratorWrapperTest, WalksEveryEntryAndTracesEachStep) {
  RecordingLogger logger({"trace"});
  auto owned = iterator();
  // Read before the move, because owned is null afterwards.
  const IDatenIterator* raw = owned.get();
  FeldWerteIteratorWrapper wrapper(&logger, std::move(owned));

  std::vector<std::string> names;
  std::vector<const IIdentifier*> seen;
  while (wrapper.hasNext()) {
    // Call current() just once per step: each call writes a trace line, and ElementsAre accepts no
    // extra ones. Two entries give one construction line plus two lines each, five in all;
    // hasNext() leaves none.
    seen.push_back(wrapper.current());
    names.push_back(seen.back()->getName());
    wrapper.next();
  }

  EXPECT_THAT(names, ElementsAre("/A/Kz09", "/A/Kz10"));
  const std::string at = "@" + address(raw);
  EXPECT_THAT(
      logger.lines,
      ElementsAre(
          Pair("trace", "Neuer FeldWerteIteratorWrapper fuer iterator " + at),
          Pair("trace", "Aktuelles Element des FeldWerteIterators " + at + " liefert <" + address(seen[0]) + ">."),
          Pair("trace", "FeldWerteIterator " + at + " wird weitergeschaltet."),
          Pair("trace", "Aktuelles Element des FeldWerteIterators " + at + " liefert <" + address(seen[1]) + ">."),
          Pair("trace", "FeldWerteIterator " + at + " wird weitergeschaltet.")));
}

TEST_F(FeldWerteIteratorWrapperTest, WritesNothingWhenTracingIsOffOrThereIsNoLogger) {
  // No level is named here, in contrast to the other tests, and the list must stay empty even
  // though the wrapper is fully walked.
  RecordingLogger silent;
  FeldWerteIteratorWrapper quiet(&silent, iterator());
  FeldWerteIteratorWrapper unlogged(nullptr, iterator());
  for (auto* wrapper : {&quiet, &unlogged}) {
    int count = 0;
    for (; wrapper->hasNext(); wrapper->next()) {
      ASSERT_NE(wrapper->current(), nullptr);
      ++count;
    }
    EXPECT_EQ(count, 2);
  }
  EXPECT_TRUE(silent.lines.empty());
}

TEST_F(FeldWerteIteratorWrapperTest, CurrentPastTheEndLogsAndThrows) {
  RecordingLogger logger({"error"});
  auto owned = iterator();
  const std::string expected = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                               address(owned.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
  FeldWerteIteratorWrapper wrapper(&logger, std::move(owned));
  // Two steps pass both entries, so the next current() has no element. The trace messages of these
  // steps do not reach a recorder set to "error".
  wrapper.next();
  wrapper.next();

  try {
    wrapper.current();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    // Comparing with a std::string compares the characters, not the pointers.
    EXPECT_EQ(e.what(), expected);
  }
  EXPECT_THAT(logger.lines, ElementsAre(Pair("error", expected)));

  // Without entries the iterator is invalid from the start, so current() throws without a
  // preceding next(), and a null logger must not get in the way.
  const DatenImpl empty;
  FeldWerteIteratorWrapper unlogged(nullptr, std::unique_ptr<IDatenIterator>(empty.createIterator()));
  EXPECT_THROW(unlogged.current(), std::runtime_error);
}

}  // namespace
}  // namespace kelbonrules_54_0
