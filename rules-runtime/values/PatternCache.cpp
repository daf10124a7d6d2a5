#include "rules-runtime/values/PatternCache.hpp"

#include <unordered_map>

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>

namespace kelbonrules_54_0 {

namespace {

struct PatternCacheState {
  PatternCacheState() : patterns(8) { patterns.max_load_factor(1.0f); }

  boost::mutex mutex;
  // Node-based: an entry never moves when the map rehashes.
  std::unordered_map<std::string, Pattern> patterns;
};

PatternCacheState& cacheState() {
  static PatternCacheState state;
  return state;
}

}  // namespace

const Pattern& compileCachedPattern(const std::string& expression) {
  PatternCacheState& cache = cacheState();
  boost::lock_guard<boost::mutex> lock(cache.mutex);
  auto found = cache.patterns.find(expression);
  if (found == cache.patterns.end()) {
    // Compiled under the lock: a text is compiled once even when several
    // threads ask for it together. compilePattern takes no lock of its own.
    found = cache.patterns.emplace(expression, compilePattern(expression)).first;
  }
  return found->second;
}

}  // namespace kelbonrules_54_0
