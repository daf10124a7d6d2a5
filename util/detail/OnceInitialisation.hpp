// Process-wide set-up that must run exactly once, whichever threads ask first.
#pragma once

#include <mutex>

namespace vimo::util::detail {

// Runs `initialise` on the first call of ensure(), exactly once however many
// threads call at the same time; every call returns only once it has finished.
// If `initialise` throws, the next call tries again.
class OnceInitialisation {
 public:
  explicit OnceInitialisation(void (*initialise)()) : initialise_(initialise) {}
  OnceInitialisation(const OnceInitialisation&) = delete;
  OnceInitialisation& operator=(const OnceInitialisation&) = delete;

  void ensure() { std::call_once(flag_, initialise_); }

 private:
  std::once_flag flag_;
  void (*initialise_)();
};

}  // namespace vimo::util::detail
