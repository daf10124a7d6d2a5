// The block step that refuses "Zusatz/Info" texts of the payload header which
// begin with the reserved prefix "#!".
#pragma once

#include "comp/vimozym2/steps/ProcessingStep.hpp"

namespace vimo::zym2 {

// Header version "12" admits the prefix; under every other version a block
// whose Zusatz/Info texts use it is refused. Keeps no state; the sink is not
// used.
class CheckNdhZusatzInfo : public INutzdatenProcessingStep {
 public:
  // 0 for header version "12" (IHeaderVersionInfo::getVersion, exactly),
  // otherwise check(block).
  int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
              const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) override;

  // VIMO_IO_PARSE_FEHLER with a level-4 line at the first Zusatz/Info text
  // (in document order) that begins with "#!"; 0 when none does.
  int check(const ZYMDaten& block) const;
};

}  // namespace vimo::zym2
