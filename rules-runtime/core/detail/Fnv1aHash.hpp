// The hash functions of identifiers and index paths: 64-bit FNV-1a over the
// bytes of a text or a number, and the classic hash_combine step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kelbonrules_54_0::detail {

inline constexpr std::uint64_t FNV_OFFSET_BASIS = 0xcbf29ce484222325ULL;
inline constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;
// The golden-ratio constant that hash_combine and the semantic spec add.
inline constexpr std::uint64_t HASH_GOLDEN = 0x9e3779b9ULL;

inline std::uint64_t fnv1aBytes(const unsigned char* bytes, std::size_t count) {
  std::uint64_t hash = FNV_OFFSET_BASIS;
  for (std::size_t i = 0; i < count; ++i) {
    hash ^= bytes[i];
    hash *= FNV_PRIME;
  }
  return hash;
}

// H: over the bytes of a text.
inline std::uint64_t hashText(std::string_view text) {
  return fnv1aBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// H4: over the 4 bytes of a 32-bit value, in memory order.
inline std::uint64_t hashInt32(std::int32_t value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  return fnv1aBytes(bytes, sizeof bytes);
}

// H8: over the 8 bytes of a 64-bit value, in memory order.
inline std::uint64_t hashUInt64(std::uint64_t value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  return fnv1aBytes(bytes, sizeof bytes);
}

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
