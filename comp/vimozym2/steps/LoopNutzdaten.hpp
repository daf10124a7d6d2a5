// The request step that runs a list of block steps over every payload block
// of the request, reporting progress to the host.
#pragma once

#include <memory>
#include <string>

#include "comp/vimozym2/steps/ProcessingStep.hpp"
#include "comp/vimozym2/steps/ProcessingSteps.hpp"
#include "host/IProgressReporter.hpp"

namespace vimo::zym2 {

// The progress phase of the loop over the blocks.
inline constexpr int kProgressPhaseNutzdaten = vimo::plugin2::iface::kProgressPhaseBlocks;

// Owns its block steps. execute: when the request holds no payload list of the
// plug-in's own, logs kNutzdatenNichtImFormat at level 4 and answers
// VIMO_GLOBAL_ILLEGAL_STATE without running or reporting anything. Otherwise
// runs the block steps over blocks 0, 1, ... in order under the merge and go-on
// rules, reporting progress (30, i, n) before block i and (30, n, n) at the end
// (also after a stop and for no block) through a reporter of the host's
// progress factory; without factory or reporter it runs without reports.
// Returns the merged code.
class LoopNutzdaten : public IProcessingStep {
 public:
  explicit LoopNutzdaten(std::unique_ptr<NutzdatenProcessingSteps> steps) : steps_(std::move(steps)) {}

  [[nodiscard]] int execute(vimo::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                            vimo::plugin2::iface::IHostErgebnis& sink) override;

  // The block steps' answer, plus 1 for the loop's own class.
  int countByClassName(const std::string& name) const override;

 private:
  std::unique_ptr<NutzdatenProcessingSteps> steps_;
};

}  // namespace vimo::zym2
