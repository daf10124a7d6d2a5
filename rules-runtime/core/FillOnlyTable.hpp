// A process-wide table of shared objects that is only ever filled: the form
// of the tables that intern names and payload occurrences once per process.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>

namespace kelbonrules_54_0 {

// Open addressing over kSlots slots (a power of two) that are only ever
// filled, never cleared or moved, so a reader needs no lock: a slot read
// non-null stays valid until the table is destroyed. At most half of the
// slots are filled, which keeps probes short and bounds what outside input
// can pin in memory. Lock-free: any thread may ask at any time.
template <typename Entry, std::size_t kSlots>
class FillOnlyTable {
  static_assert((kSlots & (kSlots - 1)) == 0, "the slots are a power of two");

 public:
  // How many entries the table takes at most.
  static constexpr std::size_t MOST_ENTRIES = kSlots / 2;

  FillOnlyTable() = default;
  FillOnlyTable(const FillOnlyTable&) = delete;
  FillOnlyTable& operator=(const FillOnlyTable&) = delete;
  ~FillOnlyTable() {
    for (std::atomic<const Entry*>& slot : slots_) delete slot.load(std::memory_order_relaxed);
  }

  // The entry that matches(entry) accepts, probing from the slot of hash.
  // When there is none and create is set: make() (a std::unique_ptr<const
  // Entry> that matches accepts) in the first free slot, unless the table
  // is full; when two threads make one at once, one of them is kept. Null
  // when there is none and none was made.
  template <typename Matches, typename Make>
  const Entry* find(std::size_t hash, Matches&& matches, Make&& make, bool create) {
    for (std::size_t probe = 0, at = hash & kMask; probe < kSlots; ++probe, at = (at + 1) & kMask) {
      const Entry* held = slots_[at].load(std::memory_order_acquire);
      if (held == nullptr) {
        if (!create || filled_.load(std::memory_order_relaxed) >= MOST_ENTRIES) return nullptr;
        std::unique_ptr<const Entry> made = make();
        if (slots_[at].compare_exchange_strong(held, made.get(), std::memory_order_acq_rel,
                                               std::memory_order_acquire)) {
          filled_.fetch_add(1, std::memory_order_relaxed);
          return made.release();
        }
        // Another thread filled the slot first; `held` is its entry.
      }
      if (matches(*held)) return held;
    }
    return nullptr;
  }

 private:
  static constexpr std::size_t kMask = kSlots - 1;

  std::array<std::atomic<const Entry*>, kSlots> slots_{};
  std::atomic<std::size_t> filled_{0};
};

}  // namespace kelbonrules_54_0
