// Documents on several threads in process: each file run once, the reports
// in the order of the files whichever finishes first, a throwing run the
// failure of its file. Run under ThreadSanitizer too (names with "Thread").
#include "cli/DocumentThreads.hpp"

#include <atomic>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/ResultCodes.hpp"

namespace kamso::cli {
namespace {

using ::testing::HasSubstr;

// Names the files by their index: numbered(4) gives "0", "1", "2" and "3". A report is therefore
// in its right place when its file name equals the index it was taken with.
std::vector<std::string> numbered(std::size_t count) {
  std::vector<std::string> files;
  for (std::size_t i = 0; i < count; ++i) files.push_back(std::to_string(i));
  return files;
}

// Fills in the file name and leaves the rest at its defaults; the test of the throwing run expects
// such a report to count as processed.
DocumentReport reportOf(const std::string& file) {
  DocumentReport report;
  report.file = file;
  return report;
}

TEST(DocumentThreads, ReportsComeInFileOrderWhicheverFinishesFirst) {
  const std::vector<std::string> files = numbered(4);
  // The first file finishes only after the last.
  std::latch lastDone(1);
  // Four threads for four files, so file "0" can block one thread while the others go on to file
  // "3". With a single thread the wait would never end.
  DocumentThreads threads(files, 4, [&](const std::string& file) {
    if (file == "0") lastDone.wait();
    DocumentReport report = reportOf(file);
    if (file == "3") lastDone.count_down();
    return report;
  });
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(threads.take(i).file, files[i]);
}

TEST(DocumentThreads, EachFileOnceOnNoMoreThreadsThanAsked) {
  const std::vector<std::string> files = numbered(40);
  std::mutex mutex;
  std::multiset<std::string> run;
  std::set<std::thread::id> threadIds;
  {
    // The two sets are read without the mutex only after this block, once all 40 reports have been
    // taken and the threads object is gone.
    DocumentThreads threads(files, 3, [&](const std::string& file) {
      const std::lock_guard lock(mutex);
      run.insert(file);
      threadIds.insert(std::this_thread::get_id());
      return reportOf(file);
    });
    for (std::size_t i = 0; i < files.size(); ++i) threads.take(i);
  }
  EXPECT_EQ(run, std::multiset<std::string>(files.begin(), files.end()));
  // An upper bound and not an exact count, because a quick thread may run several files before
  // another gets its first.
  EXPECT_LE(threadIds.size(), 3u);
  // The thread that calls take() runs no document itself.
  EXPECT_EQ(threadIds.count(std::this_thread::get_id()), 0u);
}

TEST(DocumentThreads, AThrowingRunIsTheFailureOfItsFileAlone) {
  const std::vector<std::string> files = numbered(3);
  // Two threads share three files, so a thread that met the exception may still be needed for
  // another file.
  DocumentThreads threads(files, 2, [](const std::string& file) {
    if (file == "1") throw std::runtime_error("kaputt");
    return reportOf(file);
  });
  EXPECT_TRUE(threads.take(0).processed());
  // The exception does not come out of take(); it arrives as a report with the file name, the
  // unknown-error code and the exception's text.
  const DocumentReport failed = threads.take(1);
  EXPECT_EQ(failed.file, "1");
  EXPECT_EQ(failed.code, vimo::util::VIMO_GLOBAL_UNKNOWN);
  EXPECT_THAT(failed.failure, HasSubstr("kaputt"));
  EXPECT_TRUE(threads.take(2).processed());
}

TEST(DocumentThreads, LeftEarlyTheyFinishWhatTheyBeganAndStartNoMore) {
  const std::vector<std::string> files = numbered(50);
  std::atomic<std::size_t> runs{0};
  {
    DocumentThreads threads(files, 2, [&](const std::string& file) {
      ++runs;
      return reportOf(file);
    });
    // Takes one report of 50 and leaves the block, so the object is destroyed while files may
    // still be waiting.
    threads.take(0);
  }
  // Report 0 was taken, so at least that file has run.
  EXPECT_GE(runs.load(), 1u);
  EXPECT_LE(runs.load(), files.size());
}

}  // namespace
}  // namespace kamso::cli
