/*
 * Turns a signed position into an index or throws with a German message.
 */
#include "rules-runtime/engine/detail/Positions.hpp"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace kelbonrules_54_0::detail {

std::size_t checkedPosition(long long position, std::size_t size, const char* what) {
  if (position >= 0 && static_cast<unsigned long long>(position) < size) return static_cast<std::size_t>(position);
  std::ostringstream message;
  // The classic locale keeps digit grouping of the global locale out of both numbers.
  message.imbue(std::locale::classic());
  message << "Die Position " << position << " liegt ausserhalb der " << size << " Positionen " << what << '.';
  throw std::runtime_error(message.str());
}

}  // namespace kelbonrules_54_0::detail
