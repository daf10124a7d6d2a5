// The monotonic clock behind the timing lines of the validation logger.
#pragma once

#include <cstdint>

namespace kelbonrules_54_0::detail {

// A reading of the high-resolution counter: ticks and ticks per second.
struct CounterReading {
  std::int64_t count;
  std::int64_t frequency;
};

// Reads the high-resolution counter. Never fails.
CounterReading readHighResolutionCounter();

// Ticks converted to nanoseconds without overflowing for counts that the
// counter reaches in practice: whole and partial seconds are converted apart.
// The frequency must be positive.
std::int64_t counterToNanoseconds(std::int64_t count, std::int64_t frequency);

// The current time of the monotonic clock in nanoseconds.
std::int64_t monotonicNanoseconds();

}  // namespace kelbonrules_54_0::detail
