// The renderer's state while it renders one payload block: its variable
// stores by scope and its services by name.
#pragma once

#include <map>
#include <string>

#include "host/print/BaseObject.hpp"
#include "host/print/FormatStateVariables.hpp"

namespace vimo::print2 {

// The scopes of the variable stores.
inline constexpr int kScopeGlobal = 1;
inline constexpr int kScopeLocal = 2;

// Made by the renderer for one block; print classes borrow it during an
// event or a call and never keep it.
class FormatState {
 public:
  FormatState() = default;
  FormatState(const FormatState&) = delete;
  FormatState& operator=(const FormatState&) = delete;

  // True and `variables` set to the store of the scope; false and
  // `variables` untouched when the state has none.
  bool findVariables(BaseIntrusivePtr<FormatStateVariables>& variables, int scope) const;
  // The same store; null when the state has none.
  void getVariablesOfScope(int scope, BaseIntrusivePtr<FormatStateVariables>& variables) const;
  // True and `service` set to the service registered under the name when it
  // is a T; false and `service` untouched otherwise.
  template <typename T>
  bool findService(const std::string& name, BaseIntrusivePtr<T>& service) const {
    const auto found = services_.find(name);
    if (found == services_.end()) return false;
    auto typed = dynamicPointerCast<T>(found->second);
    if (!typed) return false;
    service = std::move(typed);
    return true;
  }

  // The renderer's side: a null store removes the scope.
  void setVariables(int scope, BaseIntrusivePtr<FormatStateVariables> variables);
  void registerService(const std::string& name, BaseIntrusivePtr<BaseObject> service);
  void removeService(const std::string& name) { services_.erase(name); }

 private:
  std::map<int, BaseIntrusivePtr<FormatStateVariables>> scopes_;
  std::map<std::string, BaseIntrusivePtr<BaseObject>> services_;
};

}  // namespace vimo::print2
