// The order of the elements of one level of the written document.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelbonrules_54_0::detail {

class Entity;

// "Less" of one level: values before groups; values by the position of
// their full name in the field order, groups in the container order (the
// first equal entry counts; a name missing from its list comes before every
// listed one); equal positions by the indices, level by level. Two entities
// that agree in all of this are equivalent, so a stable sort keeps them in
// creation order.
class EntityComparator {
 public:
  // Both lists are borrowed and must outlive the comparator.
  EntityComparator(const std::vector<std::string>* containerOrder, const std::vector<std::string>* fieldOrder);
  virtual ~EntityComparator() = default;

  // What of an entity's place in the order does not depend on the other
  // entity: its kind and the position of its name in its list (-1: absent).
  struct Rank {
    bool value;
    std::ptrdiff_t position;
  };
  Rank rank(const Entity& entity) const;

  // a before b. Compares a's indices with b's over a's length; when b has
  // fewer and all of its are equal, std::out_of_range "invalid vector
  // subscript" is thrown rather than read past b's indices.
  bool operator()(const Entity& a, const Entity& b) const { return less(a, rank(a), b, rank(b)); }
  bool less(const Entity& a, const Rank& rankA, const Entity& b, const Rank& rankB) const;

  // Stable sort into this order, each entity ranked once. When a comparison
  // throws, the entities stay as they were.
  void sort(std::vector<Entity*>& entities) const;

 private:
  const std::vector<std::string>* containerOrder_;
  const std::vector<std::string>* fieldOrder_;
};

}  // namespace kelbonrules_54_0::detail
