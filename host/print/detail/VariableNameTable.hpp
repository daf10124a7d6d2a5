// The process's table of print variable names: each name gets a number once,
// which the variable stores index their slots by.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vimo::print2::detail {

// The hash of a variable name the table and the stores use; the same in
// every part of the program that is built from this source.
std::uint64_t variableNameHash(std::string_view text);

// Thread-safe without a lock: names are only ever added (compare-and-swap),
// never changed or removed, so a reader needs none. At most kCapacity names
// of at most kMaxLength bytes get a number; any other name stays without
// (the stores keep such names by their text), so that outside input cannot
// make the table grow without bound.
class VariableNameTable {
 public:
  static constexpr std::size_t kCapacity = 4096;
  static constexpr std::size_t kMaxLength = 256;
  // The answer for a name without number.
  static constexpr std::int32_t kNone = -1;

  VariableNameTable() = default;
  VariableNameTable(const VariableNameTable&) = delete;
  VariableNameTable& operator=(const VariableNameTable&) = delete;
  ~VariableNameTable();

  // The table of this part of the program (one per library that carries this
  // code), made on first use.
  static VariableNameTable& process();

  // The number of the name (`hash` its variableNameHash), given now when it
  // has none yet; kNone when it cannot have one.
  std::int32_t intern(std::string_view text, std::uint64_t hash);
  // The number of the name, kNone when it has none.
  std::int32_t find(std::string_view text, std::uint64_t hash) const;
  // The text of a number intern gave.
  const std::string& text(std::int32_t id) const;
  // One past the highest number given so far.
  std::size_t size() const { return std::min<std::size_t>(next_.load(std::memory_order_acquire), kCapacity); }

 private:
  struct Entry {
    std::string text;
    std::uint64_t hash;
    std::int32_t id;
  };
  static constexpr std::size_t kSlots = 2 * kCapacity;

  const Entry* probe(std::string_view text, std::uint64_t hash, std::size_t& slot) const;

  std::array<std::atomic<const Entry*>, kSlots> slots_{};
  std::array<std::atomic<const Entry*>, kCapacity> byId_{};
  std::atomic<std::uint32_t> next_{0};
};

}  // namespace vimo::print2::detail
