// The named application conditions that the plausibility step hands to a
// validation run, and the registry that owns them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/model/ZymErgebnisAdapter.hpp"
#include "comp/vimozym2/steps/ProcessingContext.hpp"
#include "host/IProcessingParameters.hpp"
#include "rules-runtime/core/IApplikationsBed.hpp"

namespace vimo::zym2 {

// A condition that sees the objects of the run it serves: the processing
// parameters, the block, the processing context and the result adapter. All
// null until the first init; init sets them before every run and they stay
// pointing at the last run's objects, so one condition serves one run at a
// time. None is owned.
class ZymApplikationsbedingung : public kelbonrules_54_0::IApplikationsBed {
 public:
  void init(vimo::plugin2::iface::IProcessingParameters* parameters, ZYMDaten* block, const ProcessingContext* context,
            ZymErgebnisAdapter* result) {
    parameters_ = parameters;
    block_ = block;
    context_ = context;
    result_ = result;
  }

  vimo::plugin2::iface::IProcessingParameters* getParameters() const { return parameters_; }
  ZYMDaten* getDaten() const { return block_; }
  const ProcessingContext* getContext() const { return context_; }
  ZymErgebnisAdapter* getErgebnis() const { return result_; }

 private:
  vimo::plugin2::iface::IProcessingParameters* parameters_ = nullptr;
  ZYMDaten* block_ = nullptr;
  const ProcessingContext* context_ = nullptr;
  ZymErgebnisAdapter* result_ = nullptr;
};

// The conditions by name, as a run receives them, and their owner.
struct ApplikationsbedingungRegistry {
  // Sets the entry of the name (replacing one of that name) and keeps the
  // condition.
  void add(const std::string& name, std::unique_ptr<ZymApplikationsbedingung> condition) {
    conditions[name] = condition.get();
    owned.push_back(std::move(condition));
  }
  // ZymApplikationsbedingung::init of every condition, in registration order.
  void initAll(vimo::plugin2::iface::IProcessingParameters* parameters, ZYMDaten* block,
               const ProcessingContext* context, ZymErgebnisAdapter* result) {
    for (const auto& condition : owned) {
      condition->init(parameters, block, context, result);
    }
  }

  kelbonrules_54_0::ApplikationsBedRegistry conditions;
  std::vector<std::unique_ptr<ZymApplikationsbedingung>> owned;
};

// The name under which the release-date condition is registered.
inline constexpr const char* kFreigabedatumPruefenName = "VIMO_DV_Freigabedatum_pruefen";

// Whether the rules bound to it, the checks of the release date
// ("Freigabedatum"), are evaluated: true without parameters (logged at level
// 4) and when the parameters do not ask for the release-date check; false
// (logged at level 2) when the check is vendor-independent or the vendor is
// one of kHerstellerOhneFreigabedatum; else true (logged at level 3). The
// runtime's arguments are not used.
class CheckFreigabedatumPruefen : public ZymApplikationsbedingung {
 public:
  bool evaluate(kelbonrules_54_0::IDaten* data, const kelbonrules_54_0::IIdentifier* occurrence,
                std::set<const kelbonrules_54_0::IIdentifier*>& touched,
                const std::set<const kelbonrules_54_0::IIdentifier*>& rejected,
                kelbonrules_54_0::ILogger* logger) override;
};

// The vendors ("Hersteller") whose releases carry no release date.
inline constexpr int kHerstellerOhneFreigabedatum[] = {90001, 90002};

// Whether the vendor number, read as std::stoi reads it (leading blanks, a
// sign, the longest run of digits), is one of kHerstellerOhneFreigabedatum.
// A text that does not begin with a number in the int range gives false and
// a level-4 log line.
bool isHerstellerOhneFreigabedatum(const std::string& herstellerId);

}  // namespace vimo::zym2
