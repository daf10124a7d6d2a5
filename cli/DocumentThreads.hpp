// Documents run on several threads at once, their reports handed back in
// the order of the files.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/DocumentReport.hpp"

namespace kamso::cli {

// Starts up to `threads` threads (at least one, no more than files) that
// run `run` over the files, each file once, from the first on. `run` is
// called from those threads at once and must be safe for that; an exception
// it throws becomes the failure of that file's report (code
// VIMO_GLOBAL_UNKNOWN). The destructor waits for the threads, which finish
// the files already begun and start no other. take() is for one thread.
// The files are borrowed and must outlive the object.
class DocumentThreads {
 public:
  using Run = std::function<DocumentReport(const std::string& file)>;

  DocumentThreads(const std::vector<std::string>& files, unsigned threads, Run run);
  ~DocumentThreads();
  DocumentThreads(const DocumentThreads&) = delete;
  DocumentThreads& operator=(const DocumentThreads&) = delete;

  // The report of file i, waiting for it; each i once. Reports are held
  // only until they are taken.
  DocumentReport take(std::size_t i);

 private:
  void work();

  const std::vector<std::string>& files_;
  const Run run_;
  std::mutex mutex_;  // guards next_, stopping_ and reports_
  std::condition_variable ready_;
  std::size_t next_ = 0;
  bool stopping_ = false;
  std::vector<std::optional<DocumentReport>> reports_;
  // Last: the threads end before the members they use.
  std::vector<std::jthread> threads_;
};

}  // namespace kamso::cli
