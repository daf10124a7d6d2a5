/*
 * Answers a condition's parameters by exact name; one set to an empty text still counts as
 * present.
 */
#include "host/print/FormatConditionalAssignmentPredicate.hpp"

namespace vimo::print2::formatting::finder {

bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& value) const {
  const auto found = parameters_.find(name);
  if (found == parameters_.end()) return false;
  value = found->second;
  return true;
}

}  // namespace vimo::print2::formatting::finder
