/*
 * Keeps the map it makes on demand, so entries added through one returned pointer show in later
 * ones.
 */
#include "host/print/XMLConfigComponent.hpp"

namespace vimo::print2 {

XMLConfigComponent::~XMLConfigComponent() = default;

BaseIntrusivePtr<SimplyTypedMap> XMLConfigComponent::getConfigVariables() {
  if (!variables_) variables_ = makeIntrusive<SimplyTypedMap>();
  return variables_;
}

}  // namespace vimo::print2
