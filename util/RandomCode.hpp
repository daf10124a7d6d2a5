// Random codes over an alphabet without easily confused characters, random
// integers, and the seeding of the random engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace vimo::util {

// The characters of random codes: the digits 1 to 9 and the capital letters
// without 'O' (no '0' either).
inline constexpr std::string_view kRandomCodeAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

// The MD5 digest (its first 8 bytes, little-endian) over the millisecond value
// of a VimoDate made now, the process id and the processor clock.
std::uint64_t randomSeedValue();
// An engine seeded with the low 32 bits of randomSeedValue().
std::mt19937 seedRandomEngine();

// A code of exactly `length` alphabet characters that contains none of the
// forbidden words: characters are drawn one by one, and each time the code is
// complete every forbidden word is erased from it (repeatedly, in the set's
// order); drawing goes on until a complete code loses nothing. A set that rules
// out every code makes this run forever.
std::string randomCode(std::mt19937& engine, std::size_t length, const std::set<std::string>& forbiddenWords);
std::string randomCode(std::mt19937& engine, std::size_t length);

// Uniform in [min, max). Throws std::range_error when min >= max.
int randomInt(std::mt19937& engine, int min, int max);
// The next engine output shifted right by one bit (0 to 2147483647).
std::int32_t randomNonNegative(std::mt19937& engine);

}  // namespace vimo::util
