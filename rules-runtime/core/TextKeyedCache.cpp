#include "rules-runtime/core/TextKeyedCache.hpp"

#include <atomic>
#include <vector>

namespace kelbonrules_54_0 {

namespace {

using ThreadFront = std::unordered_map<std::string_view, const void*>;

// Indexed by cache identity. Identities are never reused, so the front of a
// cache that is gone is never consulted again.
thread_local std::vector<ThreadFront> threadFronts;

std::size_t nextCacheId() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

TextKeyedCacheBase::TextKeyedCacheBase() : id_(nextCacheId()) {}

const void* TextKeyedCacheBase::findInThreadFront(std::string_view key) const {
  const std::vector<ThreadFront>& fronts = threadFronts;
  if (id_ >= fronts.size()) return nullptr;
  const auto found = fronts[id_].find(key);
  return found == fronts[id_].end() ? nullptr : found->second;
}

void TextKeyedCacheBase::addToThreadFront(std::string_view key, const void* entry) const {
  std::vector<ThreadFront>& fronts = threadFronts;
  if (id_ >= fronts.size()) fronts.resize(id_ + 1);
  fronts[id_].emplace(key, entry);
}

}  // namespace kelbonrules_54_0
