/*
 * Orders the entities of one level in two stages. Each entity is first ranked by its kind and the
 * position of its name in the borrowed list for that kind; the index vectors are compared only
 * between entities of equal rank. The sort works on a separate list of ranks and pointers and
 * writes the result back at the end.
 */
#include "rules-runtime/xml/detail/EntityComparator.hpp"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "rules-runtime/xml/detail/Entity.hpp"

namespace kelbonrules_54_0::detail {

namespace {

std::ptrdiff_t positionIn(const std::vector<std::string>& order, const std::string& name) {
  const auto found = std::find(order.begin(), order.end(), name);
  // -1 lies below every real position, which puts unlisted names first.
  return found == order.end() ? -1 : found - order.begin();
}

}  // namespace

EntityComparator::EntityComparator(const std::vector<std::string>* containerOrder,
                                   const std::vector<std::string>* fieldOrder)
    : containerOrder_(containerOrder), fieldOrder_(fieldOrder) {}

EntityComparator::Rank EntityComparator::rank(const Entity& entity) const {
  const std::vector<std::string>& order = entity.isValueEntity() ? *fieldOrder_ : *containerOrder_;
  return Rank{entity.isValueEntity(), positionIn(order, entity.fullName())};
}

bool EntityComparator::less(const Entity& a, const Rank& rankA, const Entity& b, const Rank& rankB) const {
  if (rankA.value != rankB.value) {
    // With differing kinds, a comes first exactly when it is the value.
    return rankA.value;
  }
  if (rankA.position != rankB.position) {
    return rankA.position < rankB.position;
  }
  const std::vector<int>& left = a.indices();
  const std::vector<int>& right = b.indices();
  for (std::size_t level = 0; level < left.size(); ++level) {
    if (level >= right.size()) {
      throw std::out_of_range("invalid vector subscript");
    }
    // The first differing level decides: {1, 2} comes before {1, 3}, and {2, 1} after both.
    if (left[level] != right[level]) {
      return left[level] < right[level];
    }
  }
  return false;
}

void EntityComparator::sort(std::vector<Entity*>& entities) const {
  // The position lookup compares whole paths; once per entity instead of
  // twice per comparison.
  std::vector<std::pair<Rank, Entity*>> ranked;
  ranked.reserve(entities.size());
  for (Entity* entity : entities) {
    ranked.emplace_back(rank(*entity), entity);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [this](const auto& a, const auto& b) { return less(*a.second, a.first, *b.second, b.first); });
  // Reached only when no comparison has thrown, so a failed sort leaves the caller's vector
  // untouched.
  for (std::size_t at = 0; at < ranked.size(); ++at) {
    entities[at] = ranked[at].second;
  }
}

}  // namespace kelbonrules_54_0::detail
