/*
 * Folds the codes of successive steps into one by rank and tells whether the sequence may go on.
 */
#include "comp/vimozym2/base/ResultCodeMerge.hpp"

#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

using vimo::util::VIMO_GLOBAL_HINWEISE;
using vimo::util::VIMO_GLOBAL_PRUEF_FEHLER;
using vimo::util::VIMO_OK;

int mergeResultCode(int previous, int latest) noexcept {
  switch (previous) {
    case VIMO_OK:
      return latest;
    case VIMO_GLOBAL_HINWEISE:
      return latest != VIMO_OK ? latest : previous;
    case VIMO_GLOBAL_PRUEF_FEHLER:
      // Only a harder code displaces errors: hints, errors, hints in turn stay at errors, and a
      // harder code after them is then kept by the default branch.
      return latest != VIMO_OK && latest != VIMO_GLOBAL_HINWEISE ? latest : previous;
    default:
      return previous;
  }
}

bool isContinuable(int code) noexcept {
  return code == VIMO_OK || code == VIMO_GLOBAL_PRUEF_FEHLER || code == VIMO_GLOBAL_HINWEISE;
}

}  // namespace vimo::zym2
