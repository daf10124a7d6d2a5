#include "rules-runtime/formats/LegalCharTester.hpp"

#include <algorithm>

#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0 {

namespace {

// Code points from here on need four bytes; without a defined set only the
// basic plane is allowed.
constexpr std::uint32_t FIRST_SUPPLEMENTARY_CODE_POINT = 0x10000;

}  // namespace

LegalCharTester::LegalCharTester(AllowedCharRanges ranges, const LegalSequenceNode& sequences, bool deaktiviert)
    : ranges_(ranges), sequences_(&sequences), deaktiviert_(deaktiviert) {
  // Built once per run: the pairs below 0x80 are walked, not searched for
  // each code point. A last low end without its pair holds itself alone.
  for (const std::uint32_t* pair = ranges_.begin; pair != ranges_.end && pair[0] < ASCII_END; pair += 2) {
    const std::uint32_t high = pair + 1 == ranges_.end ? pair[0] : pair[1];
    for (std::uint32_t codePoint = pair[0]; codePoint <= high && codePoint < ASCII_END; ++codePoint) {
      asciiAllowed_[codePoint] = true;
    }
    if (pair + 1 == ranges_.end) break;
  }
}

bool LegalCharTester::test(const std::string& text) const {
  if (sequences_->children.empty()) {
    if (ranges_.begin == ranges_.end) return testWithoutSet(text);
    const std::uint32_t* pair = nullptr;
    std::uint64_t position = 0;
    while (position < text.size()) {
      // A byte below 0x80 is a whole character: the table answers for it.
      if (const auto byte = static_cast<unsigned char>(text[position]); byte < ASCII_END) {
        if (!asciiAllowed_[byte]) return false;
        ++position;
        continue;
      }
      const auto [valid, codePoint] = utf8::decodeAt(text, position);
      if (!valid || !inRanges(codePoint, pair)) return false;
    }
    return true;
  }

  const std::uint32_t* pair = nullptr;
  std::uint64_t position = 0;
  while (position < text.size()) {
    const LegalSequenceNode* node = sequences_;
    std::uint64_t walk = position;
    while (!node->children.empty() && walk < text.size()) {
      std::uint64_t next = walk;
      const auto [valid, codePoint] = utf8::decodeAt(text, next);
      if (!valid) return false;
      const auto child = node->children.find(codePoint);
      if (child == node->children.end()) break;
      node = child->second.get();
      walk = next;
    }
    // Only the node the walk stops at counts; a terminal passed on the way
    // does not.
    if (node->terminal) {
      position = walk;
      continue;
    }
    const auto [valid, codePoint] = utf8::decodeAt(text, position);
    if (!valid || !inRanges(codePoint, pair)) return false;
  }
  return true;
}

bool LegalCharTester::inRanges(std::uint32_t codePoint, const std::uint32_t*& pair) const {
  // Neighbouring characters of a text mostly share a range: the pair that
  // held the previous code point is tried before the search.
  if (pair != nullptr && codePoint >= pair[0] && codePoint <= pair[1]) return true;
  const std::uint32_t* bound = std::lower_bound(ranges_.begin, ranges_.end, codePoint);
  if (bound == ranges_.end) return false;
  const auto position = bound - ranges_.begin;
  // An element at an odd position is a pair's high end: the code point lies
  // inside that pair.
  if (*bound != codePoint && position % 2 == 0) return false;
  pair = ranges_.begin + (position - position % 2);
  return true;
}

bool LegalCharTester::testWithoutSet(const std::string& text) const {
  if (deaktiviert_) return true;
  std::uint64_t position = 0;
  while (position < text.size()) {
    const auto [valid, codePoint] = utf8::decodeAt(text, position);
    if (!valid || codePoint >= FIRST_SUPPLEMENTARY_CODE_POINT) return false;
  }
  return true;
}

}  // namespace kelbonrules_54_0
