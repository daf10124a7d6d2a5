// The plausibility step: one payload block validated by the generated rule
// set, with its empty groups reported.
#pragma once

#include <string>

#include "comp/vimozym2/checks/PathMemo.hpp"
#include "comp/vimozym2/checks/ZymApplikationsbedingung.hpp"
#include "comp/vimozym2/steps/ProcessingStep.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/ITQValidator.hpp"

namespace vimo::zym2 {

// The key and rule name of the finding of an empty group ("Kontext").
inline constexpr const char* kKontextLeerKey = "kontextLeer";
inline constexpr const char* kFormalePruefung = "formalePruefung";

// Whether a model calls for the empty-group check: false for a qXML schema
// version beginning "1." and for a model whose
// "qXMLSchemaSpecificationVersion" is no text, true otherwise. Logs the
// decision at level 1.
bool emptyContextCheckForModel(const kelbonrules_54_0::IMetaDatenartVZApp& meta);

// Runs the validator over one block with the master data of the context, the
// rules chosen by the parameters' hint and all-rules switches, and today's
// legal time or, in a test case, the test date of the host settings (text
// yyyyMMddHHmmss under testDateSettingKey). With the empty-group check every
// group entry of the block without content is reported to the sink as a
// kKontextLeerKey finding, and the result adapter reads the block through a
// view that answers "x" for group paths. Result codes:
// - VIMO_GLOBAL_PRUEF_FEHLER: errors or empty groups were found;
// - VIMO_GLOBAL_HINWEISE: only hints;
// - VIMO_OK: nothing;
// - VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT: a test date is set in a real case;
// - VIMO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG: the test date does not read;
// - VIMO_GLOBAL_INTERNER_FEHLER: a kelbonrules_54_0::ValidatorException of the
//   run, a null identifier in the block, or a std::runtime_error of the model
//   during the empty-group lookups.
// Each failure is logged at level 4. Other exceptions pass; findings already
// reported stay in the sink. Holds the one release-date condition, which it
// initialises for every block, and the model's group answer per path, so one
// object must not run two blocks at once.
class ZymValidator : public INutzdatenProcessingStep {
 public:
  // Borrows the validator, which must outlive the step.
  ZymValidator(const kelbonrules_54_0::ITQValidator& validator, bool emptyContextCheck);
  // The empty-group check as emptyContextCheckForModel of the validator's model.
  explicit ZymValidator(const kelbonrules_54_0::ITQValidator& validator);
  ~ZymValidator() override;

  [[nodiscard]] int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
                            const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) override;

 private:
  ApplikationsbedingungRegistry registry_;
  const kelbonrules_54_0::ITQValidator& validator_;
  bool emptyContextCheck_;
  PathMemo<bool> groups_;
};

}  // namespace vimo::zym2
