// The one kind of lazily filled, process-wide cache of the rules runtime: a
// value built once per key text and then read by every thread without a lock.
#pragma once

#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace kelbonrules_54_0 {

// What every TextKeyedCache shares whatever its value type: an identity and,
// per thread, a front of the entries that thread has already been given.
class TextKeyedCacheBase {
 public:
  TextKeyedCacheBase(const TextKeyedCacheBase&) = delete;
  TextKeyedCacheBase& operator=(const TextKeyedCacheBase&) = delete;

 protected:
  TextKeyedCacheBase();
  ~TextKeyedCacheBase() = default;

  // The entry this thread's front holds for key, or null. Takes no lock.
  const void* findInThreadFront(std::string_view key) const;
  // Adds key -> entry to this thread's front. key must view a text that stays
  // alive and unchanged as long as the thread may ask for it (a key of the
  // cache's own map). Throws std::bad_alloc.
  void addToThreadFront(std::string_view key, const void* entry) const;

 private:
  std::size_t id_;
};

// Values of type Value keyed by a text, each built on the first request of its
// text and kept, at the same address, as long as the cache lives; nothing is
// ever removed or replaced. Meant for function-local statics and members of
// process-wide objects.
//
// Any number of threads may call get at once. A thread that has been given an
// entry before finds it again in a front of its own and takes no lock; the
// first request of a text on a thread reads the shared map under a shared
// lock; only a text new to the process takes the exclusive lock, for the
// build and the insert. What a thread's front holds lives until the thread
// ends, and a front entry is never read again once its cache is gone.
template <typename Value>
class TextKeyedCache : private TextKeyedCacheBase {
 public:
  TextKeyedCache() : entries_(8) { entries_.max_load_factor(1.0f); }

  // The value kept under key. When there is none, build(key) makes it (a Value
  // or something a Value is constructed from) while the exclusive lock is
  // held, so a text is built once however many threads ask together; build
  // must therefore not use this cache and should take no lock of its own. An
  // exception from build passes to the caller with the lock released and
  // nothing kept: the next request of key builds again. The reference stays
  // valid as long as the cache.
  template <typename Build>
  const Value& get(const std::string& key, Build&& build) {
    if (const void* known = findInThreadFront(key)) {
      return *static_cast<const Value*>(known);
    }
    const Entry& entry = findOrBuild(key, build);
    addToThreadFront(entry.first, &entry.second);
    return entry.second;
  }

 private:
  using Map = std::unordered_map<std::string, Value>;
  using Entry = typename Map::value_type;

  template <typename Build>
  const Entry& findOrBuild(const std::string& key, Build& build) {
    {
      const std::shared_lock<std::shared_mutex> reading(mutex_);
      const auto found = entries_.find(key);
      if (found != entries_.end()) return *found;
    }
    const std::unique_lock<std::shared_mutex> writing(mutex_);
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      // Built before the insert: a failing build leaves the map unchanged.
      Value value(build(key));
      found = entries_.emplace(key, std::move(value)).first;
    }
    return *found;
  }

  std::shared_mutex mutex_;
  // Node-based: entries and their keys stay put when the map rehashes.
  Map entries_;
};

}  // namespace kelbonrules_54_0
