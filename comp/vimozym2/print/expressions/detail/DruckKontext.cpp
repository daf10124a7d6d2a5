/*
 * Collects the global print variables that conditions test into one plain struct, so that evaluate
 * can compare values without further lookups. A missing global store ends the evaluation by an
 * exception instead of a false verdict.
 */
#include "comp/vimozym2/print/expressions/detail/DruckKontext.hpp"

#include "comp/vimozym2/print/FixationVariables.hpp"
#include "host/print/PrintException.hpp"
#include "host/print/PrintVariableNames.hpp"

namespace vimo::print2::detail {

DruckKontext readDruckKontext(const Basic_Bedingung& bedingung, FormatState* state, const std::string& abbruchMeldung,
                              const char* quelldatei) {
  BaseIntrusivePtr<FormatStateVariables> globals;
  if (!bedingung.findVariables(state, kScopeGlobal, globals)) {
    throw PrintException(abbruchMeldung, quelldatei, kBedingungAbbruchZeile);
  }
  // These starting values are the answers for missing variables, which is why the results of the
  // getters below are not checked.
  DruckKontext kontext{"", "", kPrintModeUnknown, ""};
  globals->getStringVariable(businesslogic::kVarBetriebsmodusDruck, kontext.betriebsmodus);
  globals->getStringVariable(businesslogic::kVarDokumentTyp, kontext.dokumentTyp);
  globals->getIntVariable(getVIMOPRINT2_CONTEXT_PRINT_MODE(), kontext.druckmodus);
  globals->getStringVariable(businesslogic::kVarIstSigniert, kontext.istSigniert);
  return kontext;
}

}  // namespace vimo::print2::detail
