// A whole validation run over the run form: control data, block data, a
// recording result sink and log, and a rule dispatcher whose rules the test
// gives.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/api/ValidationCommand.hpp"
#include "rules-runtime/core/IApplikationsBed.hpp"
#include "rules-runtime/core/IValidatorIntern.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "tests/rules-runtime/api/ControllerFixture.hpp"
#include "tests/rules-runtime/api/RunModel.hpp"
#include "tests/support/RecordingLogger.hpp"

namespace kelbonrules_54_0::testing {

// A rule dispatcher that runs the rules it is given, in order, and records
// how the run called it.
class ScriptedRegelwerk : public IValidatorIntern {
 public:
  using Rule = std::function<void(MainValidatorController&)>;

  void prepare(MainValidatorController& controller) const override {
    calls.push_back("prepare");
    preparedWith = &controller;
  }
  void alleRegeln(MainValidatorController& controller, const Kontrolldaten& kontrolldaten) const override {
    calls.push_back("alleRegeln");
    ranWith = &controller;
    regelart = kontrolldaten.regelart;
    for (const Rule& rule : rules) rule(controller);
  }

  std::vector<Rule> rules;
  mutable std::vector<std::string> calls;
  mutable const MainValidatorController* preparedWith = nullptr;
  mutable const MainValidatorController* ranWith = nullptr;
  mutable std::int32_t regelart = -1;
};

// The objects of one run; run() builds the command over them and executes
// it once with daten.
class RunFixture {
 public:
  explicit RunFixture(std::set<std::string> enabledLevels = {}) : logger(std::move(enabledLevels)) {}

  ValidationCommand& run(MetaDatenartVZApp& model = runModel()) {
    command = std::make_unique<ValidationCommand>(&regelwerk, kontrolldaten, &model.getValidierung(), &logger);
    command->execute(&daten, conditions, &ergebnis);
    return *command;
  }

  // The delivered text the run stored for the occurrence (a unique name or
  // container path, internal Usb), or null when it stored none.
  const std::string* stored(const std::string& name, std::vector<int> indices, int usb = -2) const {
    const RtInternalIdentifier occurrence(std::string(name), std::move(indices), usb);
    const RuntimeDataStore& store = command->getSpeicher();
    return store.hasValue(occurrence) ? &store.getDeliveredText(occurrence) : nullptr;
  }
  bool rejected(const std::string& name, std::vector<int> indices, int usb = -2) const {
    return command->getSpeicher().isInvalid(RtInternalIdentifier(std::string(name), std::move(indices), usb), false);
  }
  // The texts of the log lines of level, in order.
  std::vector<std::string> lines(const std::string& level) const {
    std::vector<std::string> texts;
    for (const auto& [lineLevel, text] : logger.lines) {
      if (lineLevel == level) texts.push_back(text);
    }
    return texts;
  }

  Kontrolldaten kontrolldaten;
  RunDaten daten;
  ApplikationsBedRegistry conditions;
  CopyingErgebnis ergebnis;
  RecordingLogger logger;
  ScriptedRegelwerk regelwerk;
  std::unique_ptr<ValidationCommand> command;
};

}  // namespace kelbonrules_54_0::testing
