// The host side of the factory lookup: what our small host offers under each
// factory id.
#pragma once

#include "host/HostFactories.hpp"

namespace kamso::host {

// Factory ids below this bound can be offered; getFactoryFuncById answers
// null for every other id.
inline constexpr unsigned kFactoryIdLimit = 16;

// Offers `factory` under `id` from now on (null withdraws it). The table is
// process-wide and shared with every loaded plug-in; safe from any thread.
// Throws std::out_of_range for an id not below kFactoryIdLimit.
__attribute__((visibility("default"))) void offerFactory(unsigned id, vimo::plugin2::iface::FactoryFunc factory);

}  // namespace kamso::host
