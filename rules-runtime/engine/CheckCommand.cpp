/*
 * Sets up a validation run and performs its formal check. The constructor derives the presentation
 * settings, the store and the character test from the model and the control data; checkFormal then
 * hands them on to detail::checkFormally, with the command itself as the reporter. A finding
 * passed to addFormalError is dropped when the rule kind asks for none; otherwise its field name
 * is filled in and it goes to the result.
 */
#include "rules-runtime/engine/CheckCommand.hpp"

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/engine/detail/FormalCheck.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/values/LegalTime.hpp"

namespace kelbonrules_54_0 {

namespace {

// The check time is read once, here, so the whole run works with the same moment.
Kontrolldaten defaultKontrolldaten() {
  Kontrolldaten kontrolldaten;
  kontrolldaten.pruefmodus = PRUEFMODUS_FORMAL_UND_REGELN;
  kontrolldaten.regelart = REGELART_ALLE;
  kontrolldaten.pruefzeitpunkt = currentLocalTime();
  return kontrolldaten;
}

}  // namespace

// Members are initialised in the order the class declares them, and later ones use earlier ones:
// darstellung_ and speicher_ read the copy kontrolldaten_, not the caller's object, and speicher_
// also takes darstellung_. Reordering the declarations could make one of them read a member that
// is not built yet.
CheckCommand::CheckCommand(IValidatorIntern* regelwerk, const Kontrolldaten& kontrolldaten, IMetaDataValidierung* meta,
                           ILogger* logger)
    : logger_(logger),
      kontrolldaten_(kontrolldaten),
      darstellung_(meta->getDezimalTrenner(), kontrolldaten_.darstellungsInformation, meta->getPeriodYear()),
      regelwerk_(regelwerk),
      meta_(meta),
      speicher_(*meta, kontrolldaten_, darstellung_),
      zeichenTester_(AllowedCharRanges{meta->getLegalCharRanges().first, meta->getLegalCharRanges().second},
                     meta->getLegalSequences(), meta->isLegalCharCheckDeactivated()),
      meldeFormaleFehler_(kontrolldaten_.regelart == REGELART_FEHLER || kontrolldaten_.regelart == REGELART_ALLE) {}

CheckCommand::CheckCommand(IValidatorIntern* regelwerk, IMetaDataValidierung* meta, ILogger* logger, IDaten* daten)
    : CheckCommand(regelwerk, defaultKontrolldaten(), meta, logger) {
  // The delegated constructor has finished by now, so the store exists and can take the data.
  speicher_.setDaten(daten);
}

CheckCommand::~CheckCommand() = default;

void CheckCommand::checkFormal(IErgebnis* result) {
  if (logger_.isInfoEnabled()) logger_.info("Starte die formale Pruefung");
  const ValidationLogger::TimeValue start = logger_.startTime();
  detail::checkFormally({*meta_, speicher_, logger_, kontrolldaten_, darstellung_, zeichenTester_, *this,
                         meldeFormaleFehler_, toleriert_},
                        result);
  if (logger_.isTraceEnabled()) logger_.logElapsed("Die formale Pruefung benoetigt ", start);
}

void CheckCommand::addFormalError(IErgebnis* result, const IIdentifier* occurrence, const std::string& key,
                                  const std::string& text) {
  // Leaving before anything else is touched is what allows a null result in a run that reports no
  // formal findings.
  if (!meldeFormaleFehler_) return;
  const IDaten* daten = speicher_.getDaten();
  if (logger_.isDebugEnabled()) {
    // The log shows the text as it came in, with any placeholder for the field name still in it;
    // only the reported finding has it replaced.
    logger_.debug("Feld <" + daten->getIdentifierText(occurrence) + "> hat formalen Fehler " + key + ": " + text);
  }
  reportFormalErrorText(result, key, occurrence, fillFieldName(text, daten, occurrence), false);
}

void CheckCommand::addFormalErrorUntraced(IErgebnis* result, const IIdentifier* occurrence, const std::string& key,
                                          const std::string& text) {
  if (!meldeFormaleFehler_) return;
  const IDaten* daten = speicher_.getDaten();
  reportFormalErrorText(result, key, occurrence, fillFieldName(text, daten, occurrence), false);
}

}  // namespace kelbonrules_54_0
