// The generated data behind the character table (util/generated/CharacterTableData.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "util/CharacterTable.hpp"

namespace vimo::util::detail {

using utf8str::CharacterInfo;
using utf8str::TransitionRow;

inline constexpr std::size_t kCharacterTableRows = 921;
inline constexpr std::size_t kDirectRows = 512;

extern const CharacterInfo kCharacterTable[kCharacterTableRows];

// Run-length value of a cell that takes the start state's cell of the same byte.
inline constexpr std::uint8_t kSameAsStart = 254;

// Expands (value, count) pairs over the cells of all states in order, then
// resolves kSameAsStart. Evaluated at compile time; a run list of the wrong total
// length does not compile.
template <std::size_t States, std::size_t Runs>
constexpr std::array<TransitionRow, States> expandAllowedSequences(const std::uint8_t (&runs)[Runs][2]) {
  std::array<TransitionRow, States> table{};
  std::size_t cell = 0;
  for (const auto& run : runs) {
    for (std::size_t i = 0; i < run[1]; ++i, ++cell) {
      if (cell >= States * 256) {
        throw "allowed-sequence runs exceed the table";
      }
      table[cell / 256][cell % 256] = run[0];
    }
  }
  if (cell != States * 256) {
    throw "allowed-sequence runs do not fill the table";
  }
  for (std::size_t state = 1; state < States; ++state) {
    for (std::size_t byte = 0; byte < 256; ++byte) {
      if (table[state][byte] == kSameAsStart) {
        table[state][byte] = table[0][byte];
      }
    }
  }
  return table;
}

std::span<const TransitionRow> allowedSequenceRows();

}  // namespace vimo::util::detail
