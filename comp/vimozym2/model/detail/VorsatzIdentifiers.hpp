// The identifiers of the Vorsatz fields of a kind of declaration block.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"

namespace vimo::zym2::detail {

// prefix + name for each name, each at the indices 1, 1 without Usb.
template <std::size_t N>
std::array<ZYMIdentifier, N> vorsatzIdentifiers(const char* prefix, const std::array<const char*, N>& names) {
  std::array<ZYMIdentifier, N> identifiers;
  for (std::size_t i = 0; i < N; ++i) {
    identifiers[i] = ZYMIdentifier(std::string(prefix) + names[i], IndexPerLevel::no);
  }
  return identifiers;
}

}  // namespace vimo::zym2::detail
