// What one validation run owns, and the formal check of a payload block.
#pragma once

#include <cstdint>
#include <string>

#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/ValidationLogger.hpp"
#include "rules-runtime/engine/IFormalErrorReporter.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/formats/LegalCharTester.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"

namespace kelbonrules_54_0 {

class IDaten;
class IErgebnis;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class IValidatorIntern;

// The check command of one validation run: it owns the run's logger front,
// a copy of the control data, the resolved presentation settings, the data
// store and the allowed-character test, and performs the formal check of the
// whole block ("formale Pruefung"): index, Usb, length, blank, character and
// format checks of every entry, with the findings reported and the accepted
// values loaded into the store. The validation view and the log are
// borrowed, must not be null and must outlive the command; so must the data
// handed to the store and the master data of the control data. The rule
// dispatcher is only kept for the rules, which the validation command starts.
//
// Failure channels: every check failure is a finding (added to the sink only
// when the run reports formal findings, that is for REGELART_FEHLER and
// REGELART_ALLE) and keeps the value out of the store; it is never an
// exception. Exceptions of the data, the sink, the model and the format
// definitions are not caught: they end the run. One command serves one run on
// one thread.
class CheckCommand : public IFormalErrorReporter {
 public:
  // Builds, in this order, the logger front over logger, the copy of
  // kontrolldaten, the presentation settings (the model's decimal separator
  // and period year with the control data's settings; an invalid setting
  // throws UngueltigeDarstellungsInformationException), the store and the
  // allowed-character test of the model.
  CheckCommand(IValidatorIntern* regelwerk, const Kontrolldaten& kontrolldaten, IMetaDataValidierung* meta,
               ILogger* logger);
  // The same with default control data (no master data, no presentation
  // settings, PRUEFMODUS_FORMAL_UND_REGELN, REGELART_ALLE, the current legal
  // time) and daten handed to the store at once.
  CheckCommand(IValidatorIntern* regelwerk, IMetaDataValidierung* meta, ILogger* logger, IDaten* daten);
  CheckCommand(const CheckCommand&) = delete;
  CheckCommand& operator=(const CheckCommand&) = delete;
  ~CheckCommand() override;

  // The formal check of the store's data into result (which may be null
  // only when the run reports no formal findings). Walks the entries once;
  // afterwards the store holds every accepted value (Usb numbers
  // renumbered, containers above them marked present, index-field defaults
  // added), the rejected occurrences and the unrecognised entries, and
  // getToleriert counts the values kept although their format check
  // reported them ("testIDNummer").
  void checkFormal(IErgebnis* result);

  // Report one formal finding when the run reports formal findings: adds
  // ("formalePruefung", key, occurrence, text with every "<fieldName>"
  // replaced by the data's identifier text) to result. addFormalError first
  // writes "Feld <identifier text> hat formalen Fehler <key>: <text>"
  // through debug when debug is on; the untraced form writes nothing. The
  // occurrence is borrowed for the call.
  void addFormalError(IErgebnis* result, const IIdentifier* occurrence, const std::string& key,
                      const std::string& text) override;
  void addFormalErrorUntraced(IErgebnis* result, const IIdentifier* occurrence, const std::string& key,
                              const std::string& text);

  // Whether formal findings reach the sink ("meldeFormaleFehler").
  bool reportsFormalErrors() const { return meldeFormaleFehler_; }
  // The findings whose format check answered formatCheckResult::TEST_ID_NUMBER
  // ("toleriert": tolerated); it only grows during checkFormal.
  std::int32_t getToleriert() const { return toleriert_; }
  const Kontrolldaten& getKontrolldaten() const { return kontrolldaten_; }
  const DarstellungsKonverter& getDarstellung() const { return darstellung_; }
  RuntimeDataStore& getSpeicher() { return speicher_; }
  const RuntimeDataStore& getSpeicher() const { return speicher_; }

 protected:
  ValidationLogger& getLogger() { return logger_; }
  IValidatorIntern* getRegelwerk() const { return regelwerk_; }
  IMetaDataValidierung* getMeta() const { return meta_; }

 private:
  ValidationLogger logger_;
  Kontrolldaten kontrolldaten_;
  DarstellungsKonverter darstellung_;
  IValidatorIntern* regelwerk_;
  IMetaDataValidierung* meta_;
  RuntimeDataStore speicher_;
  LegalCharTester zeichenTester_;
  bool meldeFormaleFehler_;
  std::int32_t toleriert_ = 0;
};

}  // namespace kelbonrules_54_0
