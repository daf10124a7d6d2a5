// Small cuts of '/'-separated paths that the model's classes share.
#pragma once

#include <string>

namespace kelbonrules_54_0::detail {

// The path after its last '/'; the whole path when it has none.
inline std::string lastPathSegment(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace kelbonrules_54_0::detail
