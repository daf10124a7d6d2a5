// Guard of the verifiers that cannot work without tax-number definition data.
#pragma once

#include "rules-runtime/core/IDefdatenSteuernummer.hpp"

namespace kelbonrules_54_0::detail {

// The definition data; throws std::invalid_argument "Der Parameter
// IDefdatenSteuernummer ist nullptr." when it is null.
const IDefdatenSteuernummer& requireDefdaten(const IDefdatenSteuernummer* defdaten);

}  // namespace kelbonrules_54_0::detail
