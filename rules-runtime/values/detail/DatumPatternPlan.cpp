#include "rules-runtime/values/detail/DatumPatternPlan.hpp"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "rules-runtime/values/DatumPattern.hpp"

namespace kelbonrules_54_0::detail {

namespace {

struct Plans {
  std::shared_mutex lock;
  std::unordered_map<std::string, DatumPatternPlan> byPattern;
};

Plans& plans() {
  static Plans instance;
  return instance;
}

}  // namespace

const DatumPatternPlan& datumPatternPlan(const std::string& pattern) {
  Plans& all = plans();
  {
    const std::shared_lock<std::shared_mutex> reading(all.lock);
    const auto found = all.byPattern.find(pattern);
    if (found != all.byPattern.end()) {
      return found->second;
    }
  }
  // Made outside the lock: the pattern cache takes a lock of its own.
  DatumPatternPlan plan{&cachedDatumRegex(pattern), datumPatternLetters(pattern), separatorsOfPattern(pattern)};
  const std::unique_lock<std::shared_mutex> writing(all.lock);
  // Another thread may have made the same plan meanwhile; the first one stays.
  return all.byPattern.try_emplace(pattern, std::move(plan)).first->second;
}

}  // namespace kelbonrules_54_0::detail
