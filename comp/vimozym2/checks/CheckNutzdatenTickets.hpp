// The request step that requires unique tickets, and with several blocks
// tickets that are safe as part of a file name.
#pragma once

#include "comp/vimozym2/steps/ProcessingStep.hpp"

namespace vimo::zym2 {

inline constexpr const char* kKeineNutzdatenIntern = "Interner Fehler: Es liegen keine Nutzdaten vor";
// The characters a ticket may not hold when several blocks are printed into
// files named after their tickets.
inline constexpr const char kTicketZeichenUnzulaessig[] = "<>?\":|\\/*";

// With several blocks each ticket becomes part of a PDF file path, so besides
// the characters above it may hold no control character (bytes below 0x20
// and 0x7F) and may not be "." or "..", which would name a directory.
//
// execute answers VIMO_GLOBAL_ILLEGAL_STATE (kNutzdatenNichtImFormat logged)
// for a foreign or missing list and VIMO_GLOBAL_INTERNER_FEHLER
// (kKeineNutzdatenIntern) for an empty one; then, block by block,
// VIMO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG for a ticket seen before
// (byte-wise, the empty one included) and, with several blocks,
// VIMO_IO_READER_FORMALE_FEHLER for a ticket that is not file-safe, each with
// its level-4 line; else 0. The first offending block decides.
class CheckNutzdatenTickets : public IProcessingStep {
 public:
  int execute(vimo::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
              vimo::plugin2::iface::IHostErgebnis& sink) override;
};

}  // namespace vimo::zym2
