// The bytes this test program holds through operator new, so that tests can
// bound what a read allocates besides the parser's own memory.
#pragma once

#include <cstddef>

namespace kelbonrules_54_0::testing {

// Bytes held now through the replaced global operator new.
std::size_t heldHeapBytes();
// The most held at once since the last resetHeapPeak.
std::size_t peakHeapBytes();
// Starts a new peak at the bytes held now.
void resetHeapPeak();

}  // namespace kelbonrules_54_0::testing
