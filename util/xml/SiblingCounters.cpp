#include "util/xml/SiblingCounters.hpp"

namespace vimo::util::xml {

std::int64_t SiblingCounters::count(std::uint32_t name, std::uint64_t parent) {
  if (name >= byName.size()) {
    byName.resize(name + 1);
  }
  auto& counters = byName[name];
  // The parent is the innermost open element, so its counter is on top.
  if (!counters.empty() && counters.back().first == parent) {
    return ++counters.back().second;
  }
  counters.emplace_back(parent, 1);
  counted[depth].push_back(name);
  return 1;
}

void SiblingCounters::open() {
  if (++depth == counted.size()) {
    counted.emplace_back();
  }
}

void SiblingCounters::close() {
  if (depth == 0) {
    return;
  }
  for (const std::uint32_t name : counted[depth]) {
    byName[name].pop_back();
  }
  counted[depth].clear();
  --depth;
}

}  // namespace vimo::util::xml
