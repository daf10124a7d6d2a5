// Element access that fails with the runtime's fixed messages, so that callers
// and tests see the same text whatever the standard library says.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace kelbonrules_54_0::detail {

inline constexpr const char* INVALID_MAP_KEY = "invalid map<K, T> key";
inline constexpr const char* INVALID_VECTOR_SUBSCRIPT = "invalid vector subscript";

// The element of key; std::out_of_range INVALID_MAP_KEY when there is none.
template <class Map, class Key>
const typename Map::mapped_type& mapAt(const Map& map, const Key& key) {
  const auto found = map.find(key);
  if (found == map.end()) {
    throw std::out_of_range(INVALID_MAP_KEY);
  }
  return found->second;
}

// Element index; std::out_of_range INVALID_VECTOR_SUBSCRIPT past the end.
template <class T>
const T& vectorAt(const std::vector<T>& vector, std::size_t index) {
  if (index >= vector.size()) {
    throw std::out_of_range(INVALID_VECTOR_SUBSCRIPT);
  }
  return vector[index];
}

}  // namespace kelbonrules_54_0::detail
