// The hash functions of identifiers and index paths: 64-bit FNV-1a over the
// bytes of a text or a number, and the classic hash_combine step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelbonrules_54_0::detail {

inline constexpr std::uint64_t FNV_OFFSET_BASIS = 0xcbf29ce484222325ULL;
inline constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;
// The golden-ratio constant that hash_combine and the semantic index hash add.
inline constexpr std::uint64_t HASH_GOLDEN = 0x9e3779b9ULL;

inline constexpr std::uint64_t fnv1aStep(std::uint64_t hash, unsigned char byte) { return (hash ^ byte) * FNV_PRIME; }

// H: over the bytes of a text.
inline std::uint64_t hashText(std::string_view text) {
  std::uint64_t hash = FNV_OFFSET_BASIS;
  for (const char c : text) hash = fnv1aStep(hash, static_cast<unsigned char>(c));
  return hash;
}

// The first count bytes of value, least significant first: the memory order
// of the little-endian targets the hashes were fixed on.
inline constexpr std::uint64_t fnv1aLittleEndian(std::uint64_t value, int count) {
  std::uint64_t hash = FNV_OFFSET_BASIS;
  for (int i = 0; i < count; ++i) hash = fnv1aStep(hash, static_cast<unsigned char>(value >> (8 * i)));
  return hash;
}

inline constexpr std::uint64_t computeHashInt32(std::int32_t value) {
  return fnv1aLittleEndian(static_cast<std::uint32_t>(value), 4);
}

// H4 of the values that indices and Usb numbers mostly take, so that the
// hash of an identifier costs a load per index instead of four dependent
// multiplications.
inline constexpr std::int32_t SMALL_INT32_FIRST = -8;
inline constexpr std::int32_t SMALL_INT32_COUNT = 512;
struct SmallInt32Hashes {
  std::uint64_t hashes[SMALL_INT32_COUNT];
};
inline constexpr SmallInt32Hashes SMALL_INT32_HASHES = [] {
  SmallInt32Hashes table{};
  for (std::int32_t i = 0; i < SMALL_INT32_COUNT; ++i) table.hashes[i] = computeHashInt32(SMALL_INT32_FIRST + i);
  return table;
}();

// H4: over the 4 bytes of a 32-bit value.
inline std::uint64_t hashInt32(std::int32_t value) {
  const std::uint32_t slot = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(SMALL_INT32_FIRST);
  return slot < static_cast<std::uint32_t>(SMALL_INT32_COUNT) ? SMALL_INT32_HASHES.hashes[slot]
                                                              : computeHashInt32(value);
}

// H8: over the 8 bytes of a 64-bit value.
inline constexpr std::uint64_t hashUInt64(std::uint64_t value) { return fnv1aLittleEndian(value, 8); }

// seed XOR (h + golden + (seed << 6) + (seed >> 2)), in unsigned 64 bits. Kept
// in this form on every platform, so hashes do not change with the Boost
// version.
inline constexpr std::uint64_t hashCombine(std::uint64_t seed, std::uint64_t hash) {
  return seed ^ (hash + HASH_GOLDEN + (seed << 6) + (seed >> 2));
}

// hash_range over 32-bit entries, each hashed with H4, from seed 0.
template <typename Iterator>
std::uint64_t hashInt32Range(Iterator first, Iterator last) {
  std::uint64_t seed = 0;
  for (; first != last; ++first) seed = hashCombine(seed, hashInt32(*first));
  return seed;
}

}  // namespace kelbonrules_54_0::detail
