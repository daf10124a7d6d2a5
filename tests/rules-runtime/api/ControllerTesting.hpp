// A runtime controller for tests of the operations that need no data store,
// with the run objects it borrows.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/api/RuntimeController.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/ValidationLogger.hpp"
#include "tests/support/FakeValidierung.hpp"
#include "tests/support/RecordingLogger.hpp"

namespace kelbonrules_54_0::testing {

// The fake view with the settings the controller reads of a model: the
// period, "Q77DV" (true unless set) and the model texts of exceptions.
class ControllerView : public FakeValidierung {
 public:
  void setPeriod(int year, const boost::posix_time::ptime& start) {
    periodYear_ = year;
    periodStart_ = start;
  }
  void setQ77DV(bool q77dv) { q77dv_ = q77dv; }
  // What getMandatoryText answers for every field.
  void setMandatoryText(std::string text) { mandatoryText_ = std::move(text); }

  const boost::posix_time::ptime* getPeriodStart() const override { return &periodStart_; }
  int getPeriodYear() const override { return periodYear_; }
  bool isNotQ77DV() const override { return !q77dv_; }
  const std::string& getAnwendung() const override { return anwendung_; }
  const std::string& getAppVersion() const override { return appVersion_; }
  const std::string& getDatenart() const override { return datenart_; }
  std::string getMandatoryText(const std::string&) const override { return mandatoryText_; }

 private:
  boost::posix_time::ptime periodStart_;
  int periodYear_ = 2000;
  bool q77dv_ = true;
  std::string anwendung_ = "probe";
  std::string appVersion_ = "2026";
  std::string datenart_ = "Probe";
  std::string mandatoryText_;
};

// Records the reasons it is given instead of logging them.
class ReasonRecordingController : public RuntimeController {
 public:
  using RuntimeController::RuntimeController;

  void ruleNotEvaluated(const std::string& reason) const override { reasons.push_back(reason); }

  mutable std::vector<std::string> reasons;
};

// A controller over a model without fields and no store, whose reference
// time is the given one; tracing on when asked.
class StorelessController {
 public:
  explicit StorelessController(const boost::posix_time::ptime& referenceTime, bool tracing = false)
      : sink_(tracing ? std::set<std::string>{"trace"} : std::set<std::string>{}),
        logger_(&sink_),
        kontrolldaten_(withReferenceTime(referenceTime)),
        controller_(nullptr, nullptr, &logger_, kontrolldaten_, &model_) {}

  RuntimeController& operator*() { return controller_; }
  RuntimeController* operator->() { return &controller_; }
  RecordingLogger& sink() { return sink_; }
  ControllerView& model() { return model_; }

 private:
  static Kontrolldaten withReferenceTime(const boost::posix_time::ptime& time) {
    Kontrolldaten kontrolldaten;
    kontrolldaten.pruefzeitpunkt = time;
    return kontrolldaten;
  }

  RecordingLogger sink_;
  ValidationLogger logger_;
  ControllerView model_;
  Kontrolldaten kontrolldaten_;
  ReasonRecordingController controller_;
};

}  // namespace kelbonrules_54_0::testing
