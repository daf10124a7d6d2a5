/*
 * Turns the platform's performance counter into nanoseconds, so that the difference of two
 * readings is a time span.
 */
#include "rules-runtime/core/detail/MonotonicClock.hpp"

#include "platform/Clock.hpp"

namespace kelbonrules_54_0::detail {

CounterReading readHighResolutionCounter() {
  return {kamso::platform::performanceCounter(), kamso::platform::performanceFrequency()};
}

std::int64_t counterToNanoseconds(std::int64_t count, std::int64_t frequency) {
  constexpr std::int64_t nanosPerSecond = 1'000'000'000;
  // At 10 MHz a tick is exactly 100 ns, so one multiplication replaces the divisions.
  if (frequency == 10'000'000) {
    return count * 100;
  }
  // Multiplying the whole count first would overflow much sooner. With 7 ticks at 3 per second
  // this gives 2 s plus 1 * 10^9 / 3, that is 2,333,333,333 ns.
  return (count / frequency) * nanosPerSecond + (count % frequency) * nanosPerSecond / frequency;
}

std::int64_t monotonicNanoseconds() {
  const CounterReading reading = readHighResolutionCounter();
  return counterToNanoseconds(reading.count, reading.frequency);
}

}  // namespace kelbonrules_54_0::detail
