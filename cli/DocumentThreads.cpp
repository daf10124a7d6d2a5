/*
 * Runs documents on workers that draw file indexes from one shared counter. Each report lands in
 * the slot of its file, so take() can follow file order whichever finishes first. The lock is
 * dropped while a document runs; holding it there would make the runs serial.
 */
#include "cli/DocumentThreads.hpp"

#include <algorithm>
#include <exception>

#include "util/ResultCodes.hpp"

namespace kamso::cli {

DocumentThreads::DocumentThreads(const std::vector<std::string>& files, unsigned threads, Run run)
    : files_(files), run_(std::move(run)), reports_(files.size()) {
  // 8 threads for 3 files start 3, 0 threads start 1, and no files start none.
  const std::size_t count = std::min<std::size_t>(std::max(threads, 1u), files.size());
  for (std::size_t t = 0; t < count; ++t) threads_.emplace_back([this] { work(); });
}

DocumentThreads::~DocumentThreads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Joins the threads; the lock must be free by now, as a worker needs it to store its report.
  threads_.clear();
}

DocumentReport DocumentThreads::take(std::size_t i) {
  std::unique_lock lock(mutex_);
  ready_.wait(lock, [&] { return reports_[i].has_value(); });
  DocumentReport report = std::move(*reports_[i]);
  // The slot is never refilled, so a second take of i would wait forever.
  reports_[i].reset();
  return report;
}

void DocumentThreads::work() {
  while (true) {
    std::size_t i = 0;
    {
      const std::lock_guard lock(mutex_);
      if (stopping_ || next_ == files_.size()) return;
      i = next_++;
    }
    DocumentReport report;
    try {
      report = run_(files_[i]);
    } catch (const std::exception& error) {
      report.file = files_[i];
      report.code = vimo::util::VIMO_GLOBAL_UNKNOWN;
      report.failure = std::string("the run failed: ") + error.what() + " (" + std::to_string(report.code) + " " +
                       resultCodeName(report.code) + ")";
    }
    const std::lock_guard lock(mutex_);
    reports_[i] = std::move(report);
    ready_.notify_all();
  }
}

}  // namespace kamso::cli
