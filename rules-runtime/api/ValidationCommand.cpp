/*
 * Runs the formal check on one block of data and then, if the control data allow it, the rules.
 * execute fills the store before calling validate, because the controller built there is handed
 * that same store. The result sink joins the two stages: its error count after the formal check
 * can decide whether the rules start.
 */
#include "rules-runtime/api/ValidationCommand.hpp"

#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/core/IErgebnis.hpp"
#include "rules-runtime/core/IValidatorIntern.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"

namespace kelbonrules_54_0 {

ValidationCommand::ValidationCommand(IValidatorIntern* regelwerk, const Kontrolldaten& kontrolldaten,
                                     IMetaDataValidierung* meta, ILogger* logger)
    : CheckCommand(regelwerk, kontrolldaten, meta, logger) {}

void ValidationCommand::execute(IDaten* daten, const ApplikationsBedRegistry& conditions, IErgebnis* result) {
  const ValidationLogger::TimeValue start = getLogger().startTime();
  getSpeicher().setApplicationConditions(conditions);
  getSpeicher().setDaten(daten);
  validate(result);
  // Reached only when validate returns normally; a run ended by an exception writes no elapsed
  // time.
  if (getLogger().isTraceEnabled()) getLogger().logElapsed("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::validate(IErgebnis* result) {
  checkFormal(result);
  if (!rulesAllowed(result)) return;
  MainValidatorController controller(result, &getSpeicher(), &getLogger(), getKontrolldaten(), getMeta(), this);
  getLogger().debug("Starte alleRegeln");
  // Both calls get the one controller on this stack frame, so a reference to it must not be kept
  // past alleRegeln.
  getRegelwerk()->prepare(controller);
  getRegelwerk()->alleRegeln(controller, getKontrolldaten());
}

bool ValidationCommand::rulesAllowed(IErgebnis* result) {
  const ValidationLogger& logger = getLogger();
  switch (getKontrolldaten().pruefmodus) {
    case PRUEFMODUS_NUR_FORMAL:
      if (logger.isDebugEnabled()) logger.debug("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
      return false;
    case PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER:
      // The limit itself still passes: with 2 tolerated, two errors let the rules run and a third
      // stops them.
      if (result->getAnzahlFehler() <= getToleriert()) return true;
      if (logger.isDebugEnabled())
        logger.debug("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
      return false;
    default:
      return true;
  }
}

}  // namespace kelbonrules_54_0
