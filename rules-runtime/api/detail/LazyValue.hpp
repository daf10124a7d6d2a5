// A property value built on first use and then only read.
#pragma once

#include <mutex>

#include <boost/any.hpp>

namespace kelbonrules_54_0::detail {

// Computed at most once, by the first caller, while other first callers
// wait; afterwards read without a lock. A copy starts empty: it computes its
// own value when first asked.
class LazyValue {
 public:
  LazyValue() = default;
  LazyValue(const LazyValue&) : LazyValue() {}
  LazyValue& operator=(const LazyValue&) = delete;

  // The value make() gave on the first call. When make throws, the value
  // stays unbuilt and the next call tries again.
  template <typename Make>
  const boost::any& get(Make&& make) const {
    std::call_once(once_, [&] { value_ = make(); });
    return value_;
  }

 private:
  mutable std::once_flag once_;
  mutable boost::any value_;
};

}  // namespace kelbonrules_54_0::detail
