// The context of one formal check of one field value.
#pragma once

#include <string>
#include <utility>

namespace kelbonrules_54_0 {

class DarstellungsKonverter;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

// What a format definition's check needs besides the format: the value under
// check (as delivered, in display form) and the run's borrowed objects. The
// caller builds one per check; it owns only its value text, and every object
// it points to must outlive it. A copy shares the borrowed objects and owns
// a copy of the text. Not shared between threads.
class FormatCheckContext {
 public:
  // The presentation converter must not be null. The result sink may be
  // null only while reporting is suppressed; the master data may be null.
  FormatCheckContext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis, bool meldungUnterdrueckt,
                     const DarstellungsKonverter* darstellung, const IDefdatenSteuernummer* defdaten,
                     const ValidationLogger* logger, const IDaten* daten)
      : wert_(std::move(wert)),
        identifier_(identifier),
        ergebnis_(ergebnis),
        meldungUnterdrueckt_(meldungUnterdrueckt),
        darstellung_(darstellung),
        defdaten_(defdaten),
        logger_(logger),
        daten_(daten) {}
  FormatCheckContext(const FormatCheckContext&) = default;
  FormatCheckContext& operator=(const FormatCheckContext&) = default;

  const std::string& getValue() const { return wert_; }
  // The value for replacement, as a check that converts it first does on
  // its own copy of the context.
  std::string& getValue() { return wert_; }
  // The field occurrence the value belongs to.
  const IIdentifier* getIdentifier() const { return identifier_; }
  // The sink that receives findings.
  IErgebnis* getErgebnis() const { return ergebnis_; }
  // True: findings are answered but not added to the sink.
  bool isMeldungUnterdrueckt() const { return meldungUnterdrueckt_; }
  // The run's presentation settings; never null during a check.
  const DarstellungsKonverter* getPresentation() const { return darstellung_; }
  // The tax-number master data of the run, null when it has none.
  const IDefdatenSteuernummer* getDataPointer() const { return defdaten_; }
  const ValidationLogger* getLogger() const { return logger_; }
  // The block's data; gives the identifier text of messages.
  const IDaten* getDaten() const { return daten_; }

 private:
  std::string wert_;
  const IIdentifier* identifier_;
  IErgebnis* ergebnis_;
  bool meldungUnterdrueckt_;
  const DarstellungsKonverter* darstellung_;
  const IDefdatenSteuernummer* defdaten_;
  const ValidationLogger* logger_;
  const IDaten* daten_;
};

}  // namespace kelbonrules_54_0
