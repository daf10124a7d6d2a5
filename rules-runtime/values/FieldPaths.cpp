/*
 * Cuts and compares field paths by their '/' bytes and copies index ranges. The path helpers work
 * on plain text and don't check that a path is well formed.
 */
#include "rules-runtime/values/FieldPaths.hpp"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

std::int64_t countSlashes(const std::string& path) { return std::count(path.begin(), path.end(), '/'); }

int pathDepth(const std::string& path) { return static_cast<int>(countSlashes(path)) - 1; }

std::string pathPrefix(const std::string& path, std::uint64_t n) {
  std::string::size_type pos = 0;
  for (std::uint64_t seen = 0;; ++seen) {
    // Searching from pos + 1 skips the first byte at the start and the previous hit later. For
    // "/a/b/c" and n = 1 the hits are 2 and 4, giving "/a/b".
    pos = path.find('/', pos + 1);
    if (pos == std::string::npos) return path;
    if (seen == n) return path.substr(0, pos);
  }
}

std::string firstPathSegment(const std::string& path) {
  if (path.empty()) throw std::out_of_range("invalid string position");
  const std::string::size_type end = path.find('/', 1);
  // The segment starts at byte 1, so its length is end - 1; "/" alone gives "".
  return path.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

std::string prependSlash(std::string path) { return path.insert(0, 1, '/'); }

bool isBelowPath(const std::string& path, const std::string& other) {
  if (!path.empty() && path.back() == '/') return startsWith(other, path);
  // The added '/' stops "/a" from matching "/ab"; "/a" isn't below itself either.
  return startsWith(other, path + '/');
}

void copyRange(const std::vector<int>& source, std::uint64_t from, std::uint64_t to, std::vector<int>& target) {
  const std::uint64_t n = source.size();
  if (from > n || from > to) {
    std::ostringstream message;
    message.imbue(std::locale::classic());
    message << "Value for params i_from (" << from << "), i_to (" << to << ") and the size of input vector i_source ("
            << n << ") are incompatible.";
    throw std::invalid_argument(message.str());
  }
  // This comes before the zero filling: with n = 3, from 3 to 5 gives an empty target, not two
  // zeros.
  if (from == n || from == to) {
    target.clear();
    return;
  }
  // Built apart so that source and target may be the same vector.
  std::vector<int> range(source.begin() + static_cast<std::ptrdiff_t>(from),
                         source.begin() + static_cast<std::ptrdiff_t>(std::min(to, n)));
  // Fills up past the source's end: {5, 6, 7} from 1 to 5 gives {6, 7, 0, 0}.
  range.resize(to - from);
  target.swap(range);
}

}  // namespace kelbonrules_54_0
