// The request step that limits the number of payload blocks of a request.
#pragma once

#include <cstdint>

#include "comp/vimozym2/services/DataProcessingInfo.hpp"
#include "comp/vimozym2/steps/ProcessingStep.hpp"

namespace vimo::zym2 {

inline constexpr const char* kKeineNutzdatenVorhanden = "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden";

// The maximum is read once, at construction (getAllowMultipleData: its
// conversion failure passes). execute answers, in this order:
// VIMO_GLOBAL_ILLEGAL_STATE with kNutzdatenNichtImFormat logged (level 4) for a
// foreign or missing list; VIMO_GLOBAL_INTERNER_FEHLER with
// kKeineNutzdatenVorhanden logged for an empty one; 0 for at most the maximum
// of blocks; for more, VIMO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE when
// the maximum is 1, VIMO_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE when the
// message number is 0, else VIMO_GLOBAL_PRUEF_FEHLER after reporting the
// message number (without text) for the ticket of the first block beyond the
// limit.
class CheckMaxNumSammeldaten : public IProcessingStep {
 public:
  CheckMaxNumSammeldaten(const DataProcessingInfo& information, int messageNumber)
      : maximum_(information.getAllowMultipleData()), messageNumber_(messageNumber) {}

  int execute(vimo::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
              vimo::plugin2::iface::IHostErgebnis& sink) override;

 private:
  std::uint32_t maximum_;
  int messageNumber_;
};

}  // namespace vimo::zym2
