// A value computed on first request, once, for objects that several threads
// share read-only.
#pragma once

#include <mutex>
#include <utility>

namespace kelbonrules_54_0 {

// The first caller of get computes the value; concurrent callers wait for it
// and every caller then reads the same value without a lock. A computation
// that throws leaves the value unset, and the next request tries again. A
// copy starts empty: it computes its own value when first asked.
template <typename T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(const Lazy&) : Lazy() {}
  Lazy& operator=(const Lazy&) = delete;

  template <typename Compute>
  const T& get(Compute&& compute) const {
    std::call_once(flag_, [&] { value_ = std::forward<Compute>(compute)(); });
    return value_;
  }

 private:
  mutable std::once_flag flag_;
  mutable T value_{};
};

}  // namespace kelbonrules_54_0
