// A step that holds an ordered list of steps of its own kind, and the run of
// such a list under the merge and go-on rules.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/vimozym2/base/ResultCodeMerge.hpp"

namespace vimo::zym2 {

// Runs `run(i)` for i = 0, 1, ... below `count`, merging each code into the
// running code (which starts at 0) and stopping after the first merged code
// that is not continuable. Returns the merged code, 0 for count 0. What `run`
// throws passes through.
template <typename Run>
int runSequence(std::size_t count, Run&& run) {
  int merged = 0;
  for (std::size_t i = 0; i < count; ++i) {
    merged = mergeResultCode(merged, run(i));
    if (!isContinuable(merged)) {
      break;
    }
  }
  return merged;
}

// `I` is one of the three step interfaces (ProcessingStep.hpp), which is also
// the base. The children are owned and deleted first to last with the
// composite; how they are run stays with the derived class.
template <typename I>
class Composite : public I {
 public:
  Composite() = default;
  Composite(const Composite&) = delete;
  Composite& operator=(const Composite&) = delete;
  ~Composite() override {
    for (auto& child : children_) {
      child.reset();
    }
  }

  // Appends the child at the end; the composite owns it from now on.
  void add(std::unique_ptr<I> child) { children_.push_back(std::move(child)); }

  // The sum of the children's answers; the composite's own class is not
  // counted.
  int countByClassName(const std::string& name) const override {
    int count = 0;
    for (const auto& child : children_) {
      count += child->countByClassName(name);
    }
    return count;
  }

 protected:
  std::size_t childCount() const { return children_.size(); }
  I& child(std::size_t index) const { return *children_[index]; }

  // The children run in order under the merge and go-on rules.
  template <typename Run>
  int runChildren(Run&& run) const {
    return runSequence(children_.size(), [&](std::size_t i) { return run(*children_[i], i); });
  }

 private:
  std::vector<std::unique_ptr<I>> children_;
};

}  // namespace vimo::zym2
