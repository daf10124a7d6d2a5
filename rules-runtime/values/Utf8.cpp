/*
 * Decodes and encodes UTF-8 by hand. length and substring both walk the text from its first byte
 * through decodeAt, which advances their cursor by one sequence per call, and both stop at the
 * first invalid sequence. writeCodePoint is the opposite direction and shares nothing with them.
 */
#include "rules-runtime/values/Utf8.hpp"

#include <bit>

namespace kelbonrules_54_0::utf8 {

namespace {

// Exposes overlong forms: C0 80 decodes to 0, which needs one byte rather than two, so decodeAt
// rejects it.
std::uint32_t shortestLengthFor(std::uint32_t codePoint) {
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  if (codePoint < 0x10000) return 3;
  return 4;
}

}  // namespace

std::pair<bool, std::uint32_t> decodeAt(const std::string& text, std::uint64_t& cursor) {
  if (cursor >= text.size()) {
    cursor = npos;
    return {false, 0};
  }
  const auto lead = static_cast<unsigned char>(text[cursor]);
  // The leading one bits give the sequence length: none for ASCII, 2 to 4 for a lead byte. Exactly
  // one marks a continuation byte, which cannot start a sequence.
  const int ones = std::countl_one(lead);
  if (ones == 0) {
    ++cursor;
    return {true, lead};
  }
  if (ones == 1 || ones > 4) {
    ++cursor;
    return {false, 0};
  }
  const auto sequenceLength = static_cast<std::uint64_t>(ones);
  // A cut-off sequence leaves the cursor where it was, so a caller must stop on false or it would
  // loop forever.
  if (text.size() - cursor < sequenceLength) return {false, 0};

  // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, leaving 2, and the
  // loop builds 0x20AC.
  std::uint32_t codePoint = lead & (0x7Fu >> ones);
  bool wellFormed = true;
  for (std::uint64_t i = 1; i < sequenceLength; ++i) {
    const auto next = static_cast<unsigned char>(text[cursor + i]);
    wellFormed = wellFormed && (next & 0xC0) == 0x80;
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  cursor += sequenceLength;
  const bool valid = wellFormed && shortestLengthFor(codePoint) == sequenceLength &&
                     !(codePoint >= 0xD800 && codePoint <= 0xDFFF) && codePoint <= 0x10FFFF;
  return {valid, codePoint};
}

std::int64_t length(const std::string& text) {
  std::int64_t count = 0;
  std::uint64_t cursor = 0;
  while (cursor < text.size()) {
    // Drops the count so far: 'a' followed by FF gives 2, the byte size.
    if (!decodeAt(text, cursor).first) return static_cast<std::int64_t>(text.size());
    ++count;
  }
  return count;
}

std::string substring(const std::string& text, std::uint64_t start, std::uint64_t count) {
  // Comparing with npos - start avoids overflow in start + count.
  const std::uint64_t end = count > npos - start ? npos : start + count;
  std::string result;
  std::uint64_t cursor = 0;
  // index counts code points while cursor counts bytes, so the skipped part must be decoded as
  // well. A start past the end gives "".
  for (std::uint64_t index = 0; index < end && cursor < text.size(); ++index) {
    const std::uint64_t sequenceStart = cursor;
    if (!decodeAt(text, cursor).first) {
      result += "\xEF\xBF\xBD";
      break;
    }
    // A valid sequence re-encodes to its own bytes.
    if (index >= start) result.append(text, sequenceStart, cursor - sequenceStart);
  }
  return result;
}

// Expects a valid code point, as surrogates and values above 0x10FFFF are not tested for. 0x20AC
// is written as E2 82 AC.
void writeCodePoint(std::ostream& out, std::uint32_t codePoint) {
  char bytes[4];
  std::streamsize n = 0;
  if (codePoint < 0x80) {
    bytes[n++] = static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    bytes[n++] = static_cast<char>(0xC0 | (codePoint >> 6));
    bytes[n++] = static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    bytes[n++] = static_cast<char>(0xE0 | (codePoint >> 12));
    bytes[n++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    bytes[n++] = static_cast<char>(0xF0 | ((codePoint >> 18) & 0x07));
    bytes[n++] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  out.write(bytes, n);
}

}  // namespace kelbonrules_54_0::utf8
