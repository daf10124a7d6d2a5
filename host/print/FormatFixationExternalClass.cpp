/*
 * Gives fixations their access to the format state and the export of one field into a variable.
 * The export fetches the service from the state, reads the field's value through it and writes the
 * prefixed text.
 */
#include "host/print/FormatFixationExternalClass.hpp"

namespace vimo::print2 {

FormatFixationExternalClass::~FormatFixationExternalClass() = default;

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& fieldId,
                                                  SimplyTypedMap* exports, const std::string& name, bool optional,
                                                  const std::string& prefix) {
  BaseIntrusivePtr<DataSetServiceViMoDataImpl> service;
  if (!getDataSetService(state, service)) return false;
  std::string value;
  // A missing optional field answers true although nothing was exported, so true alone does not
  // prove that the variable is set.
  if (fieldId.empty() || !service->findDataFieldValue(fieldId, value)) return optional;
  // Prefix "A-" and value "7" give "A-7"; with null exports the answer is still true.
  if (exports != nullptr) exports->setStringVariable(name, prefix + value);
  return true;
}

bool FormatFixationExternalClass::getVariables(FormatState* state, int scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) const {
  return state != nullptr && state->findVariables(variables, scope);
}

bool FormatFixationExternalClass::getDataSetService(FormatState* state,
                                                    BaseIntrusivePtr<DataSetServiceViMoDataImpl>& service) const {
  return state != nullptr && state->findService(DataSetServiceViMoDataImpl::getDataSetServiceName(), service);
}

}  // namespace vimo::print2
