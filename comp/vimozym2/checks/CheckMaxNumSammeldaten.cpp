/*
 * Compares the number of payload blocks in a request with a limit fixed at construction. Missing
 * and empty lists are turned away first, so the surplus block reported to the sink is sure to
 * exist.
 */
#include "comp/vimozym2/checks/CheckMaxNumSammeldaten.hpp"

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/RequestNutzdaten.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using namespace vimo::util;

int CheckMaxNumSammeldaten::execute(iface::IProcessingRequest& request, const ProcessingContext&,
                                    iface::IHostErgebnis& sink) {
  const ZYMNutzdatenListe* liste = requireOwnNutzdaten(request);
  if (liste == nullptr) {
    return VIMO_GLOBAL_ILLEGAL_STATE;
  }
  if (liste->size() == 0) {
    hostLog(kLogError, kKeineNutzdatenVorhanden);
    return VIMO_GLOBAL_INTERNER_FEHLER;
  }
  if (liste->size() <= maximum_) {
    return VIMO_OK;
  }
  if (maximum_ == 1) {
    return VIMO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE;
  }
  if (messageNumber_ == 0) {
    return VIMO_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE;
  }
  // Blocks count from 0, so the limit itself is the index of the first surplus block: with a
  // maximum of 3 and 5 blocks, at(3) is the fourth.
  sink.addCheckMessageNumber(liste->at(maximum_).getTicket(), messageNumber_);
  return VIMO_GLOBAL_PRUEF_FEHLER;
}

}  // namespace vimo::zym2
