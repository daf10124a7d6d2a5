// The allowed-character test of field values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "rules-runtime/core/LegalSequenceNode.hpp"
#include "rules-runtime/formats/AllowedCharRanges.hpp"

namespace kelbonrules_54_0 {

// Decides whether a UTF-8 text consists of allowed characters only, by the
// model's definition of the allowed set: code-point ranges and a tree of
// allowed multi-code-point sequences (both from the validation view). The
// ranges and the tree are borrowed and must outlive the tester; both are only
// read, so one tester may serve several threads. A test allocates nothing.
class LegalCharTester {
 public:
  // deaktiviert: the model switches the test off; it counts only while the
  // model defines no set (no ranges and a tree without children).
  LegalCharTester(AllowedCharRanges ranges, const LegalSequenceNode& sequences, bool deaktiviert);
  virtual ~LegalCharTester() = default;

  // True when every character of text is allowed; reports nothing itself.
  // Without a defined set: true when the test is switched off, otherwise
  // when the whole text is valid UTF-8 below U+10000. With a set: at every
  // position the longest walk through the sequence tree is taken when it
  // ends on a terminal node; otherwise the single code point there must lie
  // in a range. Malformed or overlong sequences and surrogates give false.
  bool test(const std::string& text) const;

 private:
  // Whether a range holds the code point; pair is the low end of the pair
  // that held the previous one (null for none) and moves to the one found.
  bool inRanges(std::uint32_t codePoint, const std::uint32_t*& pair) const;
  bool testWithoutSet(const std::string& text) const;

  // The code points below 0x80 that a range holds: most values are ASCII.
  static constexpr std::size_t ASCII_END = 0x80;

  AllowedCharRanges ranges_;
  const LegalSequenceNode* sequences_;
  bool deaktiviert_;
  std::array<bool, ASCII_END> asciiAllowed_{};
};

}  // namespace kelbonrules_54_0
