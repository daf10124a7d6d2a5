/*
 * An open-addressing hash table with linear probing, shared by threads through atomics alone. A
 * new name takes a number from a counter, is stored under that number and only then published in a
 * slot, so whoever finds it by text can also read it by number. Filled slots are never emptied,
 * which lets a search stop at the first empty one.
 */
#include "host/print/detail/VariableNameTable.hpp"

#include <cstring>

namespace vimo::print2::detail {

namespace {

constexpr std::uint64_t kMultiplier = 0xff51afd7ed558ccdULL;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * kMultiplier;
  return hash ^ (hash >> 32);
}

}  // namespace

// Eight bytes a step: names are short, and every store access of a name
// given as text hashes it.
std::uint64_t variableNameHash(std::string_view text) {
  // Seeding with the length keeps a short tail apart from the same tail followed by zero bytes,
  // which fill up the last word alike.
  std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ text.size();
  const char* at = text.data();
  std::size_t left = text.size();
  for (; left >= sizeof(std::uint64_t); left -= sizeof(std::uint64_t), at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    hash = mixed(hash, word);
  }
  if (left > 0) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, left);
    hash = mixed(hash, word);
  }
  hash ^= hash >> 29;
  hash *= 0xc4ceb9fe1a85ec53ULL;
  return hash ^ (hash >> 32);
}

VariableNameTable::~VariableNameTable() {
  // Entries are owned through byId_ alone; the slots point to the same objects and must not be
  // deleted as well.
  for (auto& entry : byId_) delete entry.load();
}

VariableNameTable& VariableNameTable::process() {
  static VariableNameTable table;
  return table;
}

const VariableNameTable::Entry* VariableNameTable::probe(std::string_view text, std::uint64_t hash,
                                                         std::size_t& slot) const {
  // The mask works as a remainder because kSlots is a power of two: slot 8191 is followed by 0.
  // The loop ends because at most 4096 entries occupy the 8192 slots. On a miss, `slot` is left at
  // the empty place where intern continues.
  for (slot = hash & (kSlots - 1);; slot = (slot + 1) & (kSlots - 1)) {
    const Entry* entry = slots_[slot].load(std::memory_order_acquire);
    if (entry == nullptr) return nullptr;
    if (entry->hash == hash && entry->text == text) return entry;
  }
}

std::int32_t VariableNameTable::find(std::string_view text, std::uint64_t hash) const {
  std::size_t slot = 0;
  const Entry* entry = probe(text, hash, slot);
  return entry == nullptr ? kNone : entry->id;
}

std::int32_t VariableNameTable::intern(std::string_view text, std::uint64_t hash) {
  if (text.size() > kMaxLength) return kNone;
  std::size_t slot = 0;
  if (const Entry* entry = probe(text, hash, slot)) return entry->id;
  std::uint32_t id = next_.load(std::memory_order_acquire);
  do {
    if (id >= kCapacity) return kNone;
  } while (!next_.compare_exchange_weak(id, id + 1, std::memory_order_acq_rel));
  auto* mine = new Entry{std::string(text), hash, static_cast<std::int32_t>(id)};
  byId_[id].store(mine, std::memory_order_release);
  // Another thread may add the same name meanwhile: the first in the slots
  // keeps its number, and this one's stays unused.
  for (;; slot = (slot + 1) & (kSlots - 1)) {
    const Entry* at = slots_[slot].load(std::memory_order_acquire);
    // This needs the strong exchange: a spurious failure would step past a slot still empty, and
    // later searches would stop there before reaching the entry. After a real failure `at` holds
    // the winner, which the next test compares.
    if (at == nullptr && slots_[slot].compare_exchange_strong(at, mine, std::memory_order_acq_rel)) {
      return mine->id;
    }
    if (at != nullptr && at->hash == hash && at->text == text) {
      // Cleared before the delete, otherwise the destructor would free the entry a second time.
      byId_[id].store(nullptr, std::memory_order_release);
      delete mine;
      return at->id;
    }
  }
}

const std::string& VariableNameTable::text(std::int32_t id) const {
  // Takes only numbers that intern or find returned; kNone would index far outside the array.
  return byId_[static_cast<std::size_t>(id)].load(std::memory_order_acquire)->text;
}

}  // namespace vimo::print2::detail
