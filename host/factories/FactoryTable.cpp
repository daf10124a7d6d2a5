#include <array>
#include <atomic>
#include <stdexcept>
#include <string>

#include "host/HostFactories.hpp"
#include "host/HostFactoryTable.hpp"

namespace {

using vimo::plugin2::iface::FactoryFunc;

// Constant-initialised, so a plug-in may look up factories from its own
// static initialisers.
std::array<std::atomic<FactoryFunc>, kamso::host::kFactoryIdLimit> factories{};

}  // namespace

namespace vimo::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned id) noexcept {
  return id < factories.size() ? factories[id].load(std::memory_order_acquire) : nullptr;
}

}  // namespace vimo::plugin2::iface

namespace kamso::host {

void offerFactory(unsigned id, FactoryFunc factory) {
  if (id >= factories.size()) {
    throw std::out_of_range("factory id " + std::to_string(id) + " is out of range");
  }
  factories[id].store(factory, std::memory_order_release);
}

}  // namespace kamso::host
