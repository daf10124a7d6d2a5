// Range tests of index positions that come from outside the object that
// reads them: a selector's level, a caller's level, a row to pin.
#pragma once

#include <cstddef>
#include <string>

namespace kelbonrules_54_0::detail {

// position as an index into a sequence of size entries. Throws
// std::runtime_error naming what and both numbers when position is negative
// or not below size, so that a rule reports the failure as its finding.
std::size_t checkedPosition(long long position, std::size_t size, const char* what);

}  // namespace kelbonrules_54_0::detail
