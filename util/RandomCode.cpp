/*
 * Draws random codes and integers from an engine that the caller owns and passes by reference, so
 * each call moves the same sequence on. Seeding is a separate step: a digest over time, process id
 * and processor clock is folded into a 64-bit number, and its low half starts the engine. The code
 * generator then fills a string, removes forbidden words and refills it until nothing was removed.
 * The integer functions map the raw 32-bit output of the engine to a range without leaving the
 * type on the way.
 */
#include "util/RandomCode.hpp"

#include <ctime>
#include <stdexcept>

#include "platform/Process.hpp"
#include "util/MD5.hpp"
#include "util/StringFunctions.hpp"
#include "util/VimoDate.hpp"

namespace vimo::util {

// The three values enter one running digest in a fixed order, each with the byte width of its own
// type, so two processes started in the same millisecond still differ by their process id.
std::uint64_t randomSeedValue() {
  digest::MD5 md5;
  const std::int64_t now = VimoDate().toMilliseconds();
  md5.digestOf(&now, 0, sizeof now);
  const std::int32_t processId = kamso::platform::processId();
  md5.digestOf(&processId, 0, sizeof processId);
  const auto processorClock = static_cast<std::int32_t>(std::clock());
  md5.digestOf(&processorClock, 0, sizeof processorClock);
  const std::uint8_t* digest = md5.final();
  std::uint64_t seed = 0;
  // Runs from byte 7 down to byte 0, so the byte taken last, digest[0], ends up lowest. With
  // digest bytes 01 02 and then six zeros the seed is 0x0201. This gives the same number on
  // machines of either byte order.
  for (int i = 7; i >= 0; --i) {
    seed = seed << 8 | digest[i];
  }
  return seed;
}

// The cast keeps digest bytes 0 to 3, because the engine takes a 32-bit seed. Engines with equal
// seeds give equal sequences of codes.
std::mt19937 seedRandomEngine() { return std::mt19937(static_cast<std::uint32_t>(randomSeedValue())); }

// The string lives across the rounds: what is left after erasing is kept and filled up again
// instead of starting anew. With length 4 and the word "AB", a drawn "1AB2" shrinks to "12" and
// two more characters are drawn.
std::string randomCode(std::mt19937& engine, std::size_t length, const std::set<std::string>& forbiddenWords) {
  std::string code;
  // Must come before the loop, which appends a character before it first looks at the length. The
  // engine is not advanced in this case.
  if (length == 0) {
    return code;
  }
  // Both bounds are inclusive, hence the minus one: the 34 characters have the indexes 0 to 33.
  std::uniform_int_distribution<std::size_t> pick(0, kRandomCodeAlphabet.size() - 1);
  for (;;) {
    code += kRandomCodeAlphabet[pick(engine)];
    // The words are looked for only in a full-length code, so a partial code may hold one for a
    // while.
    if (code.size() < length) {
      continue;
    }
    // Erasing one word can join its neighbours into another that was already passed in this round.
    // That does no harm, as the code is then too short and goes through the whole set again once
    // it is refilled.
    for (const std::string& word : forbiddenWords) {
      code = eraseAll(code, word);
    }
    // Full length here means that no word was found in this pass, which is the condition for
    // handing the code out.
    if (code.size() == length) {
      return code;
    }
  }
}

// With an empty set nothing is erased, so the first code that reaches the length is returned after
// exactly `length` picks.
std::string randomCode(std::mt19937& engine, std::size_t length) { return randomCode(engine, length, {}); }

// Multiplies a 32-bit random number x by the size of the interval and takes the high word as the
// offset from min. For min 10, max 16 and x = 3000000000 the product is 18000000000, its high word
// is 4 and the result is 14. The offset is at most range - 1, so max itself does not occur.
int randomInt(std::mt19937& engine, int min, int max) {
  if (min >= max) {
    throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
  }
  // Subtracting as unsigned gives the right size even where the signed difference would overflow:
  // from -2147483648 to 2147483647 it is 4294967295. The check above keeps it from being 0, which
  // the modulo below could not take.
  const std::uint32_t range = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
  // The high word of range * x is uniform once the products whose low word
  // falls below (2^32 - range) mod range are drawn again.
  std::uint64_t product = static_cast<std::uint64_t>(engine()) * range;
  // The threshold is a remainder of range and so lies below it. A low word of range or more can
  // therefore be accepted at once, which spares the division in nearly all calls with a small
  // range.
  if (static_cast<std::uint32_t>(product) < range) {
    // Unsigned 0 - range wraps to 2^32 - range. For range 6 that is 4294967290, and the threshold
    // is 4.
    const std::uint32_t threshold = (0U - range) % range;
    while (static_cast<std::uint32_t>(product) < threshold) {
      product = static_cast<std::uint64_t>(engine()) * range;
    }
  }
  // The sum is formed in 64 bits because the offset can exceed the largest int when min is
  // negative; the finished sum lies below max and fits again.
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

// The shift clears the top bit. Without it, outputs from 2^31 upwards would become negative in the
// cast.
std::int32_t randomNonNegative(std::mt19937& engine) { return static_cast<std::int32_t>(engine() >> 1); }

}  // namespace vimo::util
