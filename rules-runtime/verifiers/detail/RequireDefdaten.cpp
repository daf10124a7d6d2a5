/*
 * Turns a pointer that may be null into a reference, throwing before it is dereferenced; the data
 * stays owned by others.
 */
#include "rules-runtime/verifiers/detail/RequireDefdaten.hpp"

#include <stdexcept>

namespace kelbonrules_54_0::detail {

const IDefdatenSteuernummer& requireDefdaten(const IDefdatenSteuernummer* defdaten) {
  if (defdaten == nullptr) {
    throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
  }
  return *defdaten;
}

}  // namespace kelbonrules_54_0::detail
