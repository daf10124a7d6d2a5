/*
 * Wraps the format state's lookups so that callers get a plain text or a yes/no answer with the
 * log line already written. The three find functions fill the caller's intrusive pointer and
 * differ in what they look up and how the failure is worded; variableText builds on the same store
 * lookup but stays silent.
 */
#include "comp/vimozym2/print/detail/StateLookups.hpp"

#include "comp/vimozym2/base/HostLog.hpp"

namespace vimo::print2::detail {

// The result of getStringVariable is not needed: text starts out empty, which is also the answer
// for a missing variable.
std::string variableText(const FormatState& state, int scope, const std::string& name) {
  BaseIntrusivePtr<FormatStateVariables> store;
  std::string text;
  if (state.findVariables(store, scope)) {
    store->getStringVariable(name, text);
  }
  return text;
}

bool findLocalStore(const FormatState& state, BaseIntrusivePtr<FormatStateVariables>& store) {
  if (state.findVariables(store, kScopeLocal)) {
    return true;
  }
  vimo::zym2::hostLog(vimo::zym2::kLogError,
                      vimo::zym2::classicText("Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", kScopeLocal,
                                              " nicht zugreifen - wird ignoriert!"));
  return false;
}

// Stopping is left to the caller: this function itself just logs and returns false.
bool findLocalStoreOrAbort(const FormatState& state, BaseIntrusivePtr<FormatStateVariables>& store) {
  if (state.findVariables(store, kScopeLocal)) {
    return true;
  }
  vimo::zym2::hostLog(vimo::zym2::kLogError, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
  return false;
}

bool findDataSetService(const FormatState& state, BaseIntrusivePtr<DataSetServiceViMoDataImpl>& service) {
  const std::string& name = DataSetServiceViMoDataImpl::getDataSetServiceName();
  if (state.findService(name, service)) {
    return true;
  }
  vimo::zym2::hostLog(vimo::zym2::kLogError, vimo::zym2::classicText("Kann Service ", name,
                                                                     " zum Zugriff auf ViMoData nicht auffinden - "
                                                                     "wird ignoriert"));
  return false;
}

}  // namespace vimo::print2::detail
