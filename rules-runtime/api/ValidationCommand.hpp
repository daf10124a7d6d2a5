// One validation run of a payload block: the formal check, the gate after
// it and the rules of the rule set.
#pragma once

#include "rules-runtime/core/IApplikationsBed.hpp"
#include "rules-runtime/engine/CheckCommand.hpp"

namespace kelbonrules_54_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDataValidierung;
class IValidatorIntern;
struct Kontrolldaten;

// One thread at a time: a generated validator's checkAll builds one on its
// stack for each run, so runs on several threads have one each. The validation
// run ("ValidationCommand") executes once. It adds to the check command the
// hand-over of the block's data and conditions, the gate of the control data's
// pruefmodus after the formal check, and the start of the rules through a
// MainValidatorController handed to the rule dispatcher.
//
// Catches nothing: exceptions of the formal check, the dispatcher and the
// rules (those a rule does not turn into a finding itself) leave execute.
class ValidationCommand : public CheckCommand {
 public:
  // As CheckCommand's; all four are borrowed and must not be null.
  ValidationCommand(IValidatorIntern* regelwerk, const Kontrolldaten& kontrolldaten, IMetaDataValidierung* meta,
                    ILogger* logger);

  // One run: hands the store a copy of the condition registry and the data
  // (both borrowed, like the result sink, until execute returns), then
  // validate; with tracing on it writes "Die Validierung der neuen
  // Schnittstelle benoetigt : <µs> microsec" through trace.
  void execute(IDaten* daten, const ApplikationsBedRegistry& conditions, IErgebnis* result);
  // The formal check; then, when rulesAllowed, "Starte alleRegeln" through
  // debug (without asking isDebugEnabled) and the dispatcher's prepare and
  // alleRegeln with a controller over result that lives for this call.
  void validate(IErgebnis* result);
  // The gate after the formal check, by pruefmodus: PRUEFMODUS_NUR_FORMAL
  // answers false; PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER true while the
  // sink's error count does not exceed getToleriert; any other value true.
  // When it answers false it says why through debug, if debug is on.
  bool rulesAllowed(IErgebnis* result);
};

}  // namespace kelbonrules_54_0
