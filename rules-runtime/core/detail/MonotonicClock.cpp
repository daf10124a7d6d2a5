#include "rules-runtime/core/detail/MonotonicClock.hpp"

#include <chrono>

namespace kelbonrules_54_0::detail {

CounterReading readHighResolutionCounter() {
    // The platform layer has no counter of its own yet; the steady clock is
    // the same kind of counter.
    using Clock = std::chrono::steady_clock;
    static_assert(Clock::period::num == 1);
    return {static_cast<std::int64_t>(Clock::now().time_since_epoch().count()),
            static_cast<std::int64_t>(Clock::period::den)};
}

std::int64_t counterToNanoseconds(std::int64_t count, std::int64_t frequency) {
    constexpr std::int64_t nanosPerSecond = 1'000'000'000;
    if (frequency == 10'000'000) {
        return count * 100;
    }
    return (count / frequency) * nanosPerSecond + (count % frequency) * nanosPerSecond / frequency;
}

std::int64_t monotonicNanoseconds() {
    const CounterReading reading = readHighResolutionCounter();
    return counterToNanoseconds(reading.count, reading.frequency);
}

}  // namespace kelbonrules_54_0::detail
