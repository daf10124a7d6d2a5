// The UTF-8 functions of the utility library and of the rules runtime over
// arbitrary bytes, with the identities their contracts promise.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzCheck.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/Utf8.hpp"
#include "util/CharacterTable.hpp"
#include "util/StringFunctions.hpp"
#include "util/Utf8String.hpp"

namespace {

// No exception is caught in this function, so each call has to cope with invalid UTF-8 and with an
// empty set.
void utilityFunctions(const std::string& text, const std::string& set, std::size_t n) {
  namespace u = vimo::util::utf8str;
  std::size_t index = 0;
  const bool valid = u::isValidUtf8(text, index);
  FUZZ_CHECK(valid == u::isValidUtf8(text));
  std::size_t codePoints = 0;
  // The walk also covers invalid text. Each step must move forward, which both bounds the loop and
  // makes codePoints the reference for the length check below.
  for (std::size_t position = 0; position < text.size(); ++codePoints) {
    const std::size_t before = position;
    (void)u::nextCodePoint(position, text);
    FUZZ_CHECK(position > before);
  }
  // Going backwards, a step must either land on a smaller position or report npos; both end the
  // loop, as does reaching 0.
  for (std::size_t position = text.size(); position != std::string::npos && position > 0;) {
    const std::size_t before = position;
    position = u::previousPosition(position, text);
    FUZZ_CHECK(position == std::string::npos || position < before);
  }
  // The cuts must be complementary for every n up to 64, also when n exceeds the length. A text of
  // a one-, a two- and a three-byte character has 6 bytes but length 3, and cutting at n = 2 must
  // lose none of the 6 bytes.
  if (vimo::fuzz::isShortestUtf8(text)) {
    FUZZ_CHECK(u::length(text) == codePoints);
    FUZZ_CHECK(u::left(text, n) + u::dropLeft(text, n) == text);
    FUZZ_CHECK(u::dropRight(text, n) + u::right(text, n) == text);
  }
  (void)u::padLeft(text, n, '*');
  (void)u::padRight(text, n, 0xE4);
  // The cast comes before the subtraction so that n = 0 gives -8 instead of wrapping; the counts
  // run from -8 to 56. The string is refilled before takeRight so that both calls start from the
  // full text.
  std::string taken = text;
  (void)u::takeLeft(taken, static_cast<std::int32_t>(n) - 8);
  taken = text;
  (void)u::takeRight(taken, static_cast<std::int32_t>(n) - 8);
  (void)u::findFirstOf(text, set, n);
  (void)u::findFirstNotOf(text, set, n);
  (void)u::findLastOf(text, set, n);
  (void)u::findLastNotOf(text, set, n);
  (void)u::findInLeft(text, set, n);
  (void)u::split(text, set);
  (void)u::removeAnyOf(text, set);
  std::string rest = text;
  (void)u::cutAfterLast(rest, set);
  rest = text;
  // A call that does not shorten the rest is tolerated and leaves the loop, which otherwise might
  // never end.
  while (!rest.empty()) {
    const std::size_t before = rest.size();
    (void)vimo::util::nextToken(rest, set);
    if (rest.size() >= before) {
      break;
    }
  }
  (void)u::digitsOnly(text);
  (void)u::lettersAndDigitsOnly(text);
  (void)u::germanLettersAndDigitsOnly(text);
  (void)u::toLower(text);
  (void)u::toUpper(text);
  (void)u::containsOnlyAllowedCharacters(text, n % 2 == 0);
  (void)u::findInvalidCharacter(text, n % 2 == 1, index);
  (void)u::positionAfterFirstNotAllowed(text, n % 2 == 0);
  (void)u::scanAllowedSequences(text);
  (void)vimo::util::trim(text, set);
  (void)vimo::util::trimLeft(text, set);
  (void)vimo::util::trimRight(text);
}

void byteFunctions(const std::string& text, const std::string& part) {
  namespace u = vimo::util;
  (void)u::replaceAll(text, part, "<>");
  (void)u::eraseAll(text, part);
  (void)u::before(text, part);
  (void)u::fromFirst(text, part);
  (void)u::beforeLast(text, part);
  (void)u::afterLast(text, part);
  std::string head;
  std::string tail;
  u::splitAt(part, text, head, tail);
  (void)u::endsWithOccurrence(text, part);
  (void)u::compareIgnoreCase(text, part);
  // Decoding the library's own encoding stands outside the try block: it may neither throw nor
  // change a byte. Only the raw text below may be refused, with std::invalid_argument.
  FUZZ_CHECK(u::percentDecode(u::percentEncode(text)) == text);
  try {
    (void)u::percentDecode(text);
  } catch (const std::invalid_argument&) {
  }
  // Unlike percentDecode, unscramble also gets the raw text without a catch, so arbitrary bytes
  // must not make it throw.
  FUZZ_CHECK(u::unscramble(u::scramble(text)) == text);
  (void)u::unscramble(text);
}

void runtimeFunctions(const std::string& text, const std::string& set, std::uint64_t start, std::uint64_t count) {
  namespace k = kelbonrules_54_0;
  std::uint64_t cursor = 0;
  bool valid = true;
  std::int64_t codePoints = 0;
  // Nothing in the loop moves the cursor except decodeAt itself. The first undecodable position
  // stops the count, so codePoints covers the whole text only while valid stays true.
  while (cursor < text.size()) {
    if (!k::utf8::decodeAt(text, cursor).first) {
      valid = false;
      break;
    }
    ++codePoints;
  }
  // For invalid text the expected length is the byte count. A two-byte character followed by a
  // stray 0xFF has codePoints 1 at the stop, yet the length must be 3.
  FUZZ_CHECK(k::utf8::length(text) == (valid ? codePoints : static_cast<std::int64_t>(text.size())));
  const std::string part = k::utf8::substring(text, start, count);
  if (valid) {
    FUZZ_CHECK(k::utf8::substring(text, 0, static_cast<std::uint64_t>(codePoints)) == text);
    // The count -1 becomes the largest 64-bit value and stands for "to the end". Adding it to the
    // start would wrap, 5 becoming 4, so this also tests the end computation. A start past the end
    // must leave the whole text in the first piece.
    FUZZ_CHECK(k::utf8::substring(text, 0, start) + k::utf8::substring(text, start, static_cast<std::uint64_t>(-1)) ==
               text);
  }
  (void)k::toLower(text);
  (void)k::lowerFirst(text);
  (void)k::stripFirstAndLast(text);
  (void)k::trim(text, set);
  (void)k::trimWhitespace(text);
  (void)k::toInt(text);
  std::vector<std::string> parts;
  // The separator is a single byte, so set[0] may be part of a longer UTF-8 sequence; an empty set
  // falls back to the comma.
  k::split(text, set.empty() ? ',' : set[0], parts);
  (void)k::join(parts, ';');
  (void)k::replaceAll(text, set, "x");
  (void)k::escapeString(text, '"');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::size_t n = input.ConsumeIntegralInRange<std::size_t>(0, 64);
  const std::uint64_t start = input.ConsumeIntegral<std::uint64_t>();
  const std::string set = input.ConsumeRandomLengthString(8);
  const std::string text = input.ConsumeRemainingBytesAsString();
  utilityFunctions(text, set, n);
  byteFunctions(text, set);
  // The start is reduced to 0 to 79, which keeps it near the length of short texts, both inside
  // and past the end. The count reuses n.
  runtimeFunctions(text, set, start % 80, n);
  return 0;
}
