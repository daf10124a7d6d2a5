// RuntimeController: construction, the run operations and the tests of the
// presence of values and groups.
#include "rules-runtime/api/RuntimeController.hpp"

#include "rules-runtime/core/Kontrolldaten.hpp"

namespace kelbonrules_54_0 {

RuntimeController::RuntimeController(IErgebnis* result, RuntimeDataStore* store, ValidationLogger* logger,
                                     const Kontrolldaten& kontrolldaten, IMetaDataValidierung* model)
    : model_(model),
      result_(result),
      logger_(logger),
      kontrolldaten_(&kontrolldaten),
      store_(store),
      referenceTime_(kontrolldaten.pruefzeitpunkt) {}

RuntimeController::TimeValue RuntimeController::startTimer() const { return logger_->startTime(); }

RuntimeController::TimeValue RuntimeController::startTimer(TimeValue& slot) const { return slot = startTimer(); }

void RuntimeController::logRuleTime(const std::string& rule, int repetition, const TimeValue& start) const {
  logger_->logRuleTime(rule, repetition, start);
}

}  // namespace kelbonrules_54_0
