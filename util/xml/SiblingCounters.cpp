#include "util/xml/SiblingCounters.hpp"

namespace vimo::util::xml {

std::int64_t SiblingCounters::count(std::uint32_t name, std::uint64_t parent) {
  if (name >= byName_.size()) {
    byName_.resize(name + 1);
  }
  auto& counters = byName_[name];
  // The parent is the innermost open element, so its counter is on top.
  if (!counters.empty() && counters.back().first == parent) {
    return ++counters.back().second;
  }
  counters.emplace_back(parent, 1);
  counted_[depth_].push_back(name);
  return 1;
}

void SiblingCounters::open() {
  if (++depth_ == counted_.size()) {
    counted_.emplace_back();
  }
}

void SiblingCounters::close() {
  if (depth_ == 0) {
    return;
  }
  for (const std::uint32_t name : counted_[depth_]) {
    byName_[name].pop_back();
  }
  counted_[depth_].clear();
  --depth_;
}

}  // namespace vimo::util::xml
