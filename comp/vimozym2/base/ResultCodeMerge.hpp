// How the result codes of a sequence of steps become one, and whether the
// sequence goes on after a code.
#pragma once

namespace vimo::zym2 {

// The running code after `latest`: errors found (VIMO_GLOBAL_PRUEF_FEHLER)
// outrank hints found (VIMO_GLOBAL_HINWEISE), any other non-zero code outranks
// both, and the first such code stays. Start the running code at 0. Never
// fails.
int mergeResultCode(int previous, int latest) noexcept;

// True for 0, VIMO_GLOBAL_PRUEF_FEHLER and VIMO_GLOBAL_HINWEISE, the codes
// after which the next step still runs; false for every other code.
bool isContinuable(int code) noexcept;

}  // namespace vimo::zym2
