/*
 * Gives print conditions their access to the format state: one lookup for a variable store by
 * scope, one for the data-set service by its registered name. Both report a failure in the log and
 * by returning false, leaving the caller to decide whether to give up.
 */
#include "comp/vimozym2/print/expressions/Basic_Bedingung.hpp"

#include "comp/vimozym2/base/HostLog.hpp"

namespace vimo::print2 {

bool Basic_Bedingung::findVariables(FormatState* state, int scope,
                                    BaseIntrusivePtr<FormatStateVariables>& variables) const {
  // The null test must come first, as it keeps the call off a missing state; both failures share
  // one log line.
  if (state != nullptr && state->findVariables(variables, scope)) {
    return true;
  }
  vimo::zym2::hostLog(vimo::zym2::kLogError,
                      vimo::zym2::classicText("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", scope,
                                              " nicht zugreifen - Bedingung wird ignoriert!"));
  return false;
}

bool Basic_Bedingung::findDataSetService(FormatState* state,
                                         BaseIntrusivePtr<DataSetServiceViMoDataImpl>& service) const {
  const std::string& name = DataSetServiceViMoDataImpl::getDataSetServiceName();
  if (state != nullptr && state->findService(name, service)) {
    return true;
  }
  vimo::zym2::hostLog(vimo::zym2::kLogError,
                      "Kann Service " + name + " zum Zugriff auf ViMoData nicht auffinden - Bedingung wird ignoriert");
  return false;
}

}  // namespace vimo::print2
