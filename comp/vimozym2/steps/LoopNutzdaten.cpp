/*
 * Applies one list of block steps to each payload block in turn and tells the host how far it has
 * come. The blocks come from the request's payload list, the stepping and stopping from
 * runSequence, and the reporter is optional.
 */
#include "comp/vimozym2/steps/LoopNutzdaten.hpp"

#include <cstdint>

#include "comp/vimozym2/model/RequestNutzdaten.hpp"
#include "host/HostFactories.hpp"
#include "host/IProgressReporter.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;

namespace {

std::unique_ptr<iface::IProgressReporter> progressReporter(const ProcessingContext& context) {
  const auto factory = iface::factoryById<iface::ProgressFactory>(iface::kFactoryProgress);
  return std::unique_ptr<iface::IProgressReporter>(factory == nullptr ? nullptr : factory(&context.getContext()));
}

}  // namespace

int LoopNutzdaten::execute(iface::IProcessingRequest& request, const ProcessingContext& context,
                           iface::IHostErgebnis& sink) {
  ZYMNutzdatenListe* liste = requireOwnNutzdaten(request);
  if (liste == nullptr) {
    return vimo::util::VIMO_GLOBAL_ILLEGAL_STATE;
  }
  iface::IProcessingParameters& parameters = request.getParameters();
  const std::size_t count = liste->size();
  // The host counts in 32 bits.
  const auto total = static_cast<std::int32_t>(count);
  const std::unique_ptr<iface::IProgressReporter> reporter = progressReporter(context);
  // The inner list starts its merge at 0 for each block; its result is merged again here across
  // blocks. With three blocks and a stop after the second, the reports are (0, 3), (1, 3) and
  // finally (3, 3).
  const int merged = runSequence(count, [&](std::size_t i) {
    if (reporter) {
      reporter->report(kProgressPhaseNutzdaten, static_cast<std::int32_t>(i), total);
    }
    return steps_->execute(parameters, liste->at(i), context, sink);
  });
  if (reporter) {
    reporter->report(kProgressPhaseNutzdaten, total, total);
  }
  return merged;
}

// Counts the inner steps once, however many blocks a run would visit.
int LoopNutzdaten::countByClassName(const std::string& name) const {
  return steps_->countByClassName(name) + countIfClassName(typeid(*this), name);
}

}  // namespace vimo::zym2
