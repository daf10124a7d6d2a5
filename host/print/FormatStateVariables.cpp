#include "host/print/FormatStateVariables.hpp"

#include <utility>

namespace vimo::print2 {

FormatStateVariables::FormatStateVariables(unsigned contextId, BaseIntrusivePtr<FormatStateVariables> parent)
    : contextId_(contextId), parent_(std::move(parent)) {}

const FormatStateVariables::Value* FormatStateVariables::find(const std::string& name) const {
  for (const FormatStateVariables* store = this; store != nullptr; store = store->parent_.get()) {
    const auto found = store->variables_.find(name);
    if (found != store->variables_.end()) return &found->second;
  }
  return nullptr;
}

namespace {

template <typename T>
bool readAs(const FormatStateVariables::Value* value, T& out) {
  if (value == nullptr) return false;
  const T* typed = std::get_if<T>(value);
  if (typed == nullptr) return false;
  out = *typed;
  return true;
}

}  // namespace

bool FormatStateVariables::getStringVariable(const std::string& name, std::string& value) const {
  return readAs(find(name), value);
}

bool FormatStateVariables::getIntVariable(const std::string& name, int& value) const {
  return readAs(find(name), value);
}

bool FormatStateVariables::getUnsignedVariable(const std::string& name, unsigned& value) const {
  return readAs(find(name), value);
}

bool FormatStateVariables::hasVariable(const std::string& name) const { return find(name) != nullptr; }

}  // namespace vimo::print2
