#include "comp/vimozym2/model/detail/StoredOccurrence.hpp"

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"

namespace vimo::zym2::detail {

namespace {

using kelbonrules_54_0::IIdentifier;

// An open-addressing table whose slots are only ever filled, never cleared
// or moved, so a reader needs no lock: a slot read non-null stays valid.
// At most half of the slots are filled, which keeps probes short and bounds
// what documents with made-up names can pin in memory; beyond that the
// blocks keep their own copies.
class OccurrenceTable {
 public:
  OccurrenceTable() = default;
  OccurrenceTable(const OccurrenceTable&) = delete;
  OccurrenceTable& operator=(const OccurrenceTable&) = delete;
  ~OccurrenceTable() {
    for (std::atomic<const StoredOccurrence*>& slot : slots_) delete slot.load(std::memory_order_relaxed);
  }

  const StoredOccurrence* find(const IIdentifier& identifier) {
    for (std::size_t probe = 0, at = hashOf(identifier) & kMask; probe < kSlots; ++probe, at = (at + 1) & kMask) {
      const StoredOccurrence* held = slots_[at].load(std::memory_order_acquire);
      if (held == nullptr) {
        if (filled_.load(std::memory_order_relaxed) >= kSlots / 2) return nullptr;
        auto made = std::make_unique<const StoredOccurrence>(identifier);
        if (slots_[at].compare_exchange_strong(held, made.get(), std::memory_order_acq_rel,
                                               std::memory_order_acquire)) {
          filled_.fetch_add(1, std::memory_order_relaxed);
          return made.release();
        }
        // Another thread filled the slot first; `held` is its occurrence.
      }
      if (compareOccurrences(*held, identifier) == 0) return held;
    }
    return nullptr;
  }

 private:
  static constexpr std::size_t kSlots = std::size_t{1} << 14;
  static constexpr std::size_t kMask = kSlots - 1;

  static std::size_t hashOf(const IIdentifier& identifier) {
    std::size_t hash = std::hash<std::string_view>{}(identifier.getName());
    hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(identifier.getUsb()));
    for (const int index : identifier.getIndices()) {
      hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(index));
    }
    return hash ^ (hash >> 29);
  }

  std::array<std::atomic<const StoredOccurrence*>, kSlots> slots_{};
  std::atomic<std::size_t> filled_{0};
};

constexpr std::size_t kLongestSharedPath = 1024;
constexpr std::size_t kMostSharedIndices = 64;

}  // namespace

StoredOccurrence::StoredOccurrence(const IIdentifier& identifier)
    : path_(identifier.getName()), indices_(identifier.getIndices()), usb_(identifier.getUsb()) {}

IIdentifier* StoredOccurrence::clone() const { return new ZYMIdentifier(*this); }

const std::string& StoredOccurrence::getIndexLieferung() const {
  static const ZYMIdentifier any;
  return any.getIndexLieferung();
}

int compareOccurrences(const IIdentifier& a, const IIdentifier& b) {
  if (&a == &b) return 0;
  if (const int byPath = a.getName().compare(b.getName()); byPath != 0) return byPath;
  if (a.getUsb() != b.getUsb()) return a.getUsb() < b.getUsb() ? -1 : 1;
  const std::vector<int>& indices = a.getIndices();
  const std::vector<int>& others = b.getIndices();
  if (indices == others) return 0;
  return indices < others ? -1 : 1;
}

const StoredOccurrence* sharedOccurrence(const IIdentifier& identifier) {
  static OccurrenceTable table;
  if (identifier.getName().size() > kLongestSharedPath || identifier.getIndices().size() > kMostSharedIndices) {
    return nullptr;
  }
  return table.find(identifier);
}

}  // namespace vimo::zym2::detail
