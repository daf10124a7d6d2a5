/*
 * Both lookups reject over-long texts before hashing, then share one search routine; the only
 * difference is whether a miss may add an entry.
 */
#include "rules-runtime/core/InternedName.hpp"

#include <atomic>
#include <memory>

#include "rules-runtime/core/FillOnlyTable.hpp"
#include "rules-runtime/core/detail/Fnv1aHash.hpp"

namespace kelbonrules_54_0 {

namespace {

class NameTable {
 public:
  const InternedName* find(std::string_view text, bool make) {
    const std::uint64_t hash = detail::hashText(text);
    // The stored hash is compared first, so the character comparison runs only for entries whose
    // hashes agree; the text still decides, since different texts can share a hash.
    return table_.find(
        slotOf(hash), [&](const InternedName& held) { return held.hash == hash && held.text == text; },
        [&] {
          return std::make_unique<const InternedName>(
              InternedName{std::string(text), hash, nextId_.fetch_add(1, std::memory_order_relaxed)});
        },
        make);
  }

 private:
  // FNV-1a's low bits mix poorly for texts that differ only at their end.
  static std::size_t slotOf(std::uint64_t hash) {
    // The multiplication carries low-bit differences upwards, and the shift keeps the top 24 of 64
    // bits, so the result lies below 16777216.
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> 40);
  }

  FillOnlyTable<InternedName, 2 * MOST_INTERNED_NAMES> table_;
  std::atomic<std::uint32_t> nextId_{0};
};

NameTable& table() {
  // Built on the first call, so lookups made during another file's static initialisation also find
  // a constructed table.
  static NameTable names;
  return names;
}

}  // namespace

const InternedName* internName(std::string_view text) {
  if (text.size() > LONGEST_INTERNED_NAME) return nullptr;
  return table().find(text, true);
}

const InternedName* findInternedName(std::string_view text) {
  if (text.size() > LONGEST_INTERNED_NAME) return nullptr;
  return table().find(text, false);
}

}  // namespace kelbonrules_54_0
