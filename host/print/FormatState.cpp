/*
 * Keeps the variable stores and services in two maps, each entry holding a counted reference.
 */
#include "host/print/FormatState.hpp"

#include <utility>

namespace vimo::print2 {

bool FormatState::findVariables(BaseIntrusivePtr<FormatStateVariables>& variables, int scope) const {
  const auto found = scopes_.find(scope);
  if (found == scopes_.end()) return false;
  variables = found->second;
  return true;
}

void FormatState::getVariablesOfScope(int scope, BaseIntrusivePtr<FormatStateVariables>& variables) const {
  const auto found = scopes_.find(scope);
  // Unlike findVariables, this overwrites the caller's pointer with null when the scope is
  // missing.
  variables = found == scopes_.end() ? BaseIntrusivePtr<FormatStateVariables>() : found->second;
}

void FormatState::setVariables(int scope, BaseIntrusivePtr<FormatStateVariables> variables) {
  if (!variables) {
    scopes_.erase(scope);
    return;
  }
  scopes_[scope] = std::move(variables);
}

void FormatState::registerService(const std::string& name, BaseIntrusivePtr<BaseObject> service) {
  // A null service can be registered, but findService answers false for it because its cast yields
  // null.
  services_[name] = std::move(service);
}

}  // namespace vimo::print2
