/*
 * Turns the rule kind of a run into calls of generated rules. alleRegeln picks the lists, runList
 * calls and times their entries one by one, and runPerRoot first asks the controller whether the
 * root group is present. Nothing is stored on the dispatcher on the way, and an exception from a
 * rule passes through all three methods to the caller.
 */
#include "generated-rules/R_vimo_kamso_2026.hpp"

#include <sstream>
#include <stdexcept>
#include <string>

#include "generated-rules/generated/RegelListen.hpp"
#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/values/ValidationResult.hpp"

namespace vimo_kamso_2026 {

using kelbonrules_54_0::MainValidatorController;

namespace {

// The root group, named as the store records a top group.
const std::string WURZEL = "Anmeldungssteuern";
const std::vector<int> DOKUMENT_INDEX{0};

}  // namespace

void R_vimo_kamso_2026::alleRegeln(MainValidatorController& controller,
                                   const kelbonrules_54_0::Kontrolldaten& kontrolldaten) const {
  switch (kontrolldaten.getRegelart()) {
    case kelbonrules_54_0::REGELART_FEHLER:
      // The document-level list has to return before the per-root list starts, so an exception in
      // it means no per-root rule is called.
      runList(DOKUMENT_FEHLER_REGEL_LISTE, controller, DOKUMENT_INDEX);
      runPerRoot(FEHLER_REGEL_LISTE, controller);
      return;
    case kelbonrules_54_0::REGELART_HINWEISE:
      runPerRoot(HINWEIS_REGEL_LISTE, controller);
      return;
    case kelbonrules_54_0::REGELART_KEINE:
      return;
    case kelbonrules_54_0::REGELART_ALLE:
      runList(DOKUMENT_ALLE_REGEL_LISTE, controller, DOKUMENT_INDEX);
      runPerRoot(ALLE_REGEL_LISTE, controller);
      return;
    default: {
      std::ostringstream text;
      text << "Regelart " << kontrolldaten.getRegelart() << " wird nicht unterstuetzt.";
      throw std::runtime_error(text.str());
    }
  }
}

void R_vimo_kamso_2026::runList(std::span<const RegelEintrag> list, MainValidatorController& controller,
                                const std::vector<int>& index) const {
  for (const RegelEintrag& entry : list) {
    const MainValidatorController::TimeValue start = controller.startTimer();
    entry.regel(*this, controller, index);
    // Reached only when the rule returns, so a rule that throws gets no time entry. The index must
    // hold at least one element, because front() is read here.
    controller.logRuleTime(entry.name, index.front(), start);
  }
}

void R_vimo_kamso_2026::runPerRoot(std::span<const RegelEintrag> list, MainValidatorController& controller) const {
  using kelbonrules_54_0::INDEX_ANY;
  // Only a definite false ends the visit here; an undetermined answer goes on to the count.
  if (controller.groupExists(WURZEL, INDEX_ANY, INDEX_ANY) == kelbonrules_54_0::VALIDATION_FALSE) return;
  // Every container of the form occurs at most once: a positive count visits
  // the first occurrence only.
  const int count = controller.getRepetitionCount(0);
  // A count of 3 gives 1; a count of 0 or below is kept, and the loop body is then not entered.
  const int visited = count >= 1 ? 1 : count;
  for (int repetition = 1; repetition <= visited; ++repetition) {
    if (controller.groupExists(WURZEL, repetition, INDEX_ANY) == kelbonrules_54_0::VALIDATION_FALSE) continue;
    runList(list, controller, std::vector<int>{repetition});
  }
}

}  // namespace vimo_kamso_2026
