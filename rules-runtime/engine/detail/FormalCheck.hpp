// The formal check of a block: one walk over the data's entries that checks
// each and, at its end, stores the accepted values in identifier order.
#pragma once

#include <cstdint>

namespace kelbonrules_54_0 {
class CheckCommand;
class DarstellungsKonverter;
class IErgebnis;
class IMetaDataValidierung;
class LegalCharTester;
class RuntimeDataStore;
class ValidationLogger;
struct Kontrolldaten;
}  // namespace kelbonrules_54_0

namespace kelbonrules_54_0::detail {

// What the walk reads, reports through and counts into: all of it borrowed
// from the run's check command, which outlives the walk.
struct FormalCheckRun {
  const IMetaDataValidierung& meta;
  // Holds the data the walk reads; takes the accepted values, the rejected
  // and the unrecognised entries.
  RuntimeDataStore& speicher;
  const ValidationLogger& logger;
  const Kontrolldaten& kontrolldaten;
  const DarstellungsKonverter& darstellung;
  const LegalCharTester& zeichenTester;
  // Takes the findings (addFormalError, addFormalErrorUntraced).
  CheckCommand& reporter;
  // Whether the run reports formal findings: without, not even a catalogue
  // text is looked up.
  bool meldeFormaleFehler;
  // Counts the values kept although their format check reported them
  // (formatCheckResult::TEST_ID_NUMBER).
  std::int32_t& toleriert;
};

// Walks the entries of the store's data once: index, Usb, length, blank,
// character and format checks of every field, index checks of every
// container (of a model that is no H-model), each failure a finding into
// result (which may be null only when the run reports none) and the entry
// handed to the store as invalid. Then stores the first accepted value of
// each identifier in identifier order (Usb numbers renumbered by the store's
// index numbering) with the containers above them marked present, the
// index-field defaults and the rejected entries, and reports every
// unrecognised entry. One walk on one thread; exceptions of the data,
// the sink, the model and the format definitions pass.
void checkFormally(const FormalCheckRun& run, IErgebnis* result);

}  // namespace kelbonrules_54_0::detail
