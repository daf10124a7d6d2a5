/*
 * Feeds texts to LegalCharTester and compares its yes or no with the expected one. A CharCase
 * supplies the ranges, the sequences and the flag; the parameterised test turns the sequences into
 * a tree with buildLegalSequenceTree, hands ranges, tree and flag to a tester and calls test()
 * once. The three suites move from no set at all, through ranges alone, to sequences with and
 * without ranges behind them. The tests at the end look at the tree directly, without a tester.
 */
#include "rules-runtime/formats/LegalCharTester.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/formats/LegalSequenceTree.hpp"

namespace kelbonrules_54_0 {
namespace {

using Ranges = std::vector<std::uint32_t>;
using Sequences = std::vector<std::vector<std::uint32_t>>;

// Ranges are a flat list of first and last code point, both inclusive: with 0x20 and 0x7E the
// space and the tilde pass, 0x1F and 0x7F do not. The list therefore needs an even number of
// entries.
const Ranges kPrintableAscii = {0x20, 0x7E};
const Ranges kOnlyA = {0x41, 0x41};
// U+0301 is the byte pair CC 81 in the texts below: (0x0C << 6) | 0x01 = 0x301.
const Sequences kAWithAcute = {{0x41, 0x301}};
// A is both a complete sequence and the start of ABC, while AB is no sequence of its own. That
// gives the walk a node where it may stop and one where it may not.
const Sequences kAAndABC = {{0x41}, {0x41, 0x42, 0x43}};

struct CharCase {
  const char* label;
  Ranges ranges;
  Sequences sequences;
  // Counts only when neither ranges nor sequences are given: then true lets even malformed UTF-8
  // pass. With a set defined it changes nothing, as both flag_has_no_effect cases show.
  bool deaktiviert;
  std::string text;
  bool allowed;
};

class LegalCharTesterTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(LegalCharTesterTest, DecidesByRangesAndSequences) {
  const CharCase& c = GetParam();
  const LegalSequenceNode tree = buildLegalSequenceTree(c.sequences);
  // The ranges go in as a pointer pair into the parameter's vector, so that vector has to outlive
  // the tester. The tree is declared before the tester and is thus destroyed after it.
  const LegalCharTester tester({c.ranges.data(), c.ranges.data() + c.ranges.size()}, tree, c.deaktiviert);
  EXPECT_EQ(tester.test(c.text), c.allowed);
}

// With no set defined the text must still be well-formed UTF-8 of at most three bytes per
// character. E2 82 AC (U+20AC) passes; F0 9F 98 80 fails for its length, C0 AF as an overlong form
// of 0x2F, and ED A0 80 because it decodes to the surrogate U+D800.
INSTANTIATE_TEST_SUITE_P(NoSetDefined, LegalCharTesterTest,
                         ::testing::Values(CharCase{"plain_text", {}, {}, false, "abc", true},
                                           CharCase{"empty_text", {}, {}, false, "", true},
                                           CharCase{"basic_plane_letter", {}, {}, false, "\xE2\x82\xAC", true},
                                           CharCase{"four_byte_sequence", {}, {}, false, "a\xF0\x9F\x98\x80", false},
                                           CharCase{"lone_continuation_byte", {}, {}, false, "\x80", false},
                                           CharCase{"overlong_slash", {}, {}, false, "\xC0\xAF", false},
                                           CharCase{"surrogate", {}, {}, false, "\xED\xA0\x80", false},
                                           CharCase{"truncated_sequence", {}, {}, false, "a\xE2\x82", false},
                                           CharCase{"switched_off_plain", {}, {}, true, "abc", true},
                                           CharCase{"switched_off_invalid_utf8", {}, {}, true, "\xFF\xFE\x80", true},
                                           CharCase{"switched_off_four_bytes", {}, {}, true, "\xF0\x9F\x98\x80", true}),
                         [](const auto& test) { return test.param.label; });

// The bytes C1 81 would decode to 0x41, which lies inside the range, so that case fails only if
// the overlong form is refused before the ranges are asked. In CDB the first two letters lie in
// 0x43 to 0x44; the B, 0x42, must be judged afresh and falls into the gap.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LegalCharTesterTest,
    ::testing::Values(CharCase{"inside", kPrintableAscii, {}, false, "A", true},
                      CharCase{"low_bound", kPrintableAscii, {}, false, " ", true},
                      CharCase{"high_bound", kPrintableAscii, {}, false, "~", true},
                      CharCase{"below", kPrintableAscii, {}, false, "\t", false},
                      CharCase{"above", kPrintableAscii, {}, false, "\x7F", false},
                      CharCase{"one_bad_character_among_good", kPrintableAscii, {}, false, "Ab\tc", false},
                      CharCase{"single_code_point_range", kOnlyA, {}, false, "AA", true},
                      CharCase{"beside_single_code_point", kOnlyA, {}, false, "B", false},
                      CharCase{"between_two_ranges", {0x41, 0x41, 0x43, 0x44}, {}, false, "B", false},
                      CharCase{"second_range", {0x41, 0x41, 0x43, 0x44}, {}, false, "DCA", true},
                      CharCase{"gap_after_a_range_held", {0x41, 0x41, 0x43, 0x44}, {}, false, "CDB", false},
                      CharCase{"overlong_inside_range", kPrintableAscii, {}, false, "\xC1\x81", false},
                      CharCase{"flag_has_no_effect", kPrintableAscii, {}, true, "\t", false},
                      CharCase{"empty_text", kPrintableAscii, {}, false, "", true}),
    [](const auto& test) { return test.param.label; });

// The longest sequence wins: AABCA is read as A, ABC, A. Where a walk breaks off without a
// complete sequence, its first character goes to the ranges, so AB passes with printable ASCII
// behind it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, LegalCharTesterTest,
    ::testing::Values(CharCase{"combining_sequence", kPrintableAscii, kAWithAcute, false, "xA\xCC\x81y", true},
                      CharCase{"combining_mark_alone", kPrintableAscii, kAWithAcute, false, "\xCC\x81", false},
                      CharCase{"prefix_falls_back_to_ranges", kPrintableAscii, kAWithAcute, false, "AB", true},
                      CharCase{"prefix_at_the_end", kPrintableAscii, kAWithAcute, false, "xA", true},
                      CharCase{"short_sequence", {}, kAAndABC, false, "A", true},
                      CharCase{"long_sequence", {}, kAAndABC, false, "ABC", true},
                      CharCase{"repeated_sequences", {}, kAAndABC, false, "AABCA", true},
                      // The walk stops on the inner node after B: A alone is
                      // then tried against the (empty) ranges.
                      CharCase{"stops_on_inner_node", {}, kAAndABC, false, "AB", false},
                      CharCase{"invalid_inside_walk", {}, kAAndABC, false, "A\xFF", false},
                      CharCase{"flag_has_no_effect", {}, kAAndABC, true, "B", false}),
    [](const auto& test) { return test.param.label; });

TEST(LegalSequenceTreeTest, SharesPrefixesAndKeepsTerminalFlags) {
  // The order matters: AB comes first and creates the node for A as a mere inner node, which the
  // later sequence A must then mark as terminal. The empty sequence must leave the root unmarked.
  const LegalSequenceNode root = buildLegalSequenceTree({{0x41, 0x42}, {0x41}, {}, {0x41, 0x43}});

  EXPECT_FALSE(root.terminal);
  ASSERT_EQ(root.children.size(), 1u);
  const LegalSequenceNode& a = *root.children.at(0x41);
  EXPECT_TRUE(a.terminal);
  ASSERT_EQ(a.children.size(), 2u);
  EXPECT_TRUE(a.children.at(0x42)->terminal);
  EXPECT_TRUE(a.children.at(0x43)->terminal);
  EXPECT_TRUE(a.children.at(0x42)->children.empty());

  // A shorter sequence inserted later does not clear the longer one's flag.
  const LegalSequenceNode again = buildLegalSequenceTree({{0x41}, {0x41, 0x42}});
  EXPECT_TRUE(again.children.at(0x41)->terminal);
  EXPECT_TRUE(again.children.at(0x41)->children.at(0x42)->terminal);
}

TEST(LegalSequenceTreeTest, EmptyListAndEmptySequenceGiveAnEmptyRoot) {
  EXPECT_TRUE(buildLegalSequenceTree({}).children.empty());
  EXPECT_TRUE(buildLegalSequenceTree({{}}).children.empty());
}

}  // namespace
}  // namespace kelbonrules_54_0
