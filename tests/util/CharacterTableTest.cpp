/*
 * Checks the character table and what is built on it: case mapping, validation of UTF-8 text and
 * the automaton of allowed sequences. The helpers rebuild the set of covered code points through
 * the public lookup, and the tests split that set into combining marks and bases, count it and
 * feed it back to the automaton as text. Validation has two modes, chosen by a flag: with true the
 * table's rows decide for each character, with false the automaton decides for whole sequences.
 * Positions are byte offsets, and npos means that nothing was rejected.
 */
#include "util/CharacterTable.hpp"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vimo::util::utf8str {
namespace {

constexpr std::size_t npos = std::string::npos;
// 512 rows indexed directly by code point, 408 sorted rows above them and one closing row make
// 921.
constexpr std::size_t kRows = 921;

std::string utf8(std::initializer_list<CodePoint> cps) {
  std::ostringstream out;
  for (CodePoint cp : cps) putCodePoint(out, cp);
  return out.str();
}

// All rows, read through the public lookup: the table is one array starting at row 0.
const CharacterInfo* rows() { return &characterInfo(0); }

bool isCombiningMark(const CharacterInfo& row) { return row.category == 20 && row.subcategory == 21; }

// A code point is covered when the row found for it carries that same code point. For the others
// the lookup gives an empty direct row or the closing row, and both carry kNoCharacter instead.
std::vector<CodePoint> coveredCodePoints() {
  std::vector<CodePoint> covered;
  for (unsigned cp = 0; cp < 0xFFFF; ++cp) {
    if (characterInfo(static_cast<CodePoint>(cp)).codePoint == cp) covered.push_back(static_cast<CodePoint>(cp));
  }
  return covered;
}

TEST(CharacterTableTest, LayoutAndCounts) {
  const CharacterInfo* table = rows();
  std::size_t directCovered = 0;
  for (std::size_t i = 0; i < 512; ++i) {
    if (table[i].codePoint == kNoCharacter) {
      EXPECT_EQ(table[i].category, 22u);
      EXPECT_EQ(table[i].subcategory, 22u);
      EXPECT_EQ(table[i].allowed + table[i].isoByte + table[i].casePartner, 0);
    } else {
      // Below 512 the row number is the code point itself, so a row inserted or left out here
      // would shift the meaning of those behind it.
      EXPECT_EQ(table[i].codePoint, i);
      ++directCovered;
    }
  }
  EXPECT_EQ(table[512].codePoint, 0x0212);
  // From row 512 on the rows must rise strictly, which also rules out duplicates. The closing row
  // is left out of the loop and checked on its own.
  for (std::size_t i = 513; i < kRows - 1; ++i) {
    EXPECT_LT(table[i - 1].codePoint, table[i].codePoint) << i;
  }
  EXPECT_EQ(table[kRows - 1].codePoint, kNoCharacter);
  EXPECT_EQ(table[kRows - 1].category, 22u);
  EXPECT_EQ(&characterInfo(0xFFFE), &table[kRows - 1]);  // the closing row ends every search
  EXPECT_EQ(&characterInfo(0x01E1), &table[0x01E1]);     // an empty direct row
  EXPECT_EQ(&characterInfo(0x0211), &table[kRows - 1]);  // not covered above the direct rows

  const std::vector<CodePoint> covered = coveredCodePoints();
  EXPECT_EQ(covered.size(), 781u);
  EXPECT_EQ(directCovered, 373u);
  EXPECT_EQ(covered.size() - directCovered, 408u);

  std::size_t marks = 0, allowed = 0, isoBytes = 0;
  for (CodePoint cp : covered) {
    const CharacterInfo& row = characterInfo(cp);
    marks += isCombiningMark(row);
    allowed += row.allowed;
    isoBytes += row.isoByte != 0;
    EXPECT_EQ(row.decomposition[5], 0) << cp;  // at most five bytes occur
  }
  EXPECT_EQ(marks, 20u);
  EXPECT_EQ(allowed, 186u);
  EXPECT_EQ(isoBytes, 192u);  // the allowed ones and U+0009, 000A, 000D, 00A9, 00B6, 00B7
}

TEST(CharacterTableTest, TellingRows) {
  using Bytes = std::array<std::uint8_t, 6>;
  EXPECT_EQ(characterInfo(0x0041).casePartner, 0x0061);
  EXPECT_EQ(characterInfo(0x00FF).casePartner, 0x0178);
  EXPECT_EQ(characterInfo(0x0178).casePartner, 0x00FF);
  // Partners need not be mutual: U+1E9E points to U+00DF, which has none itself, and U+0268 points
  // to U+0197 in the same one-sided way. U+00FF and U+0178 point to each other.
  EXPECT_EQ(characterInfo(0x1E9E).casePartner, 0x00DF);
  EXPECT_EQ(characterInfo(0x00DF).casePartner, 0);
  EXPECT_EQ(characterInfo(0x0268).casePartner, 0x0197);
  EXPECT_EQ(characterInfo(0x0197).casePartner, 0);
  EXPECT_EQ(characterInfo(0x0391).casePartner, 0);  // Greek
  EXPECT_EQ(characterInfo(0x0410).casePartner, 0);  // Cyrillic
  EXPECT_EQ(characterInfo(0x00C4).decomposition, (Bytes{0x41, 0xCC, 0x88, 0, 0, 0}));
  EXPECT_EQ(characterInfo(0x01F0).decomposition, (Bytes{0x6A, 0xCC, 0x8C, 0, 0, 0}));
  // The bytes are UTF-8 and go one step only: U+01D5 becomes U+00DC (C3 9C) plus U+0304 (CC 84),
  // and U+00DC is not split further into U and its diaeresis.
  EXPECT_EQ(characterInfo(0x01D5).decomposition, (Bytes{0xC3, 0x9C, 0xCC, 0x84, 0, 0}));
  EXPECT_EQ(characterInfo(0x00A0).decomposition, (Bytes{}));  // compatibility mappings are left out
  // The byte can differ from the code point, as in ISO 8859-15, where the euro sign is A4 and
  // U+0160 is A6. Zero means that the character has no byte.
  EXPECT_EQ(characterInfo(0x20AC).isoByte, 0xA4);
  EXPECT_EQ(characterInfo(0x0160).isoByte, 0xA6);
  EXPECT_EQ(characterInfo(0x00A9).isoByte, 0xA9);
  EXPECT_EQ(characterInfo(0x00A0).isoByte, 0);
  EXPECT_EQ(characterInfo(0x0041).subcategory, 6u);
  EXPECT_EQ(characterInfo(0x0035).category, 2u);
  EXPECT_EQ(characterInfo(0x0035).subcategory, 3u);
  EXPECT_EQ(characterInfo(0x00AB).subcategory, 11u);  // initial quote
  EXPECT_EQ(characterInfo(0x0020).category, 14u);
}

TEST(CharacterTableTest, CaseMapping) {
  const struct {
    // Case mapping can change the length: U+01F0 has no single capital, so its two bytes become J
    // plus U+030C, three bytes, and lowering that pair composes U+01F0 again. Some literals below
    // are split in two because a hex escape takes in every hex digit that follows, so an 'e' or
    // 'b' directly behind it would become part of the escape.
    std::string text, upper, lower;
  } cases[] = {
      {"stra\xC3\x9F"
       "e",
       "STRA\xC3\x9F"
       "E",
       "stra\xC3\x9F"
       "e"},
      {"\xC3\xBF", "\xC5\xB8", "\xC3\xBF"},
      {"\xC7\xB0", "J\xCC\x8C", "\xC7\xB0"},
      {"J\xCC\x8C", "J\xCC\x8C", "\xC7\xB0"},
      {"\xC4\xB0", "\xC4\xB0", "\xC4\xB0"},  // U+0130 has no partner
      {"\xCE\x91\xCE\xB1\xD0\x90\xD0\xB0", "\xCE\x91\xCE\xB1\xD0\x90\xD0\xB0",
       "\xCE\x91\xCE\xB1\xD0\x90\xD0\xB0"},  // Greek and Cyrillic stay
      {"ABC-\xC3\x84\xC3\x96\xC3\x9C", "ABC-\xC3\x84\xC3\x96\xC3\x9C", "abc-\xC3\xA4\xC3\xB6\xC3\xBC"},
      {"\xE1\xBA\x9E", "\xE1\xBA\x9E", "\xC3\x9F"},      // capital sharp s lowers to 'ß'
      {"\xC8\xA7", "\xC8\xA6", "\xC8\xA7"},              // partner outside the table
      {"\xE2\x84\xA2", "\xE2\x84\xA2", "\xE2\x84\xA2"},  // beyond U+20AC
      {"a\xFF"
       "b\xC3",
       "A\xFF"
       "B\xC3",
       "a\xFF"
       "b\xC3"},  // undecodable bytes pass unchanged
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toUpper(c.text), c.upper) << c.text;
    EXPECT_EQ(toLower(c.text), c.lower) << c.text;
  }
}

TEST(CharacterTableTest, TableModeTest) {
  const struct {
    std::string text;
    std::size_t position;
  } cases[] = {
      {"M\xC3\xBCller & Co.", npos},
      {"a\xC2\xA0"
       "b",
       1},                   // non-breaking space
      {"a\xC2\xA9", 1},      // copyright sign
      {"x\xE2\x80\xA6", 1},  // has a row but is not allowed
      {"\xE2\x82\xAC", npos},
      {"\xC5\xA0\xC5\x93\xC5\xB8", npos},
      {"a\tb", 1},
      {"", npos},
      {"ab\xFF", 2},
      {"ab\xEF\xBF\xBF", 2},
      {"\xE2\x84\xA2", 0},
  };
  for (const auto& c : cases) {
    // No case expects 7, so the value shows that the position is written on success too, where it
    // must become npos.
    std::size_t position = 7;
    // The function returns true when the text is valid, that is, when it found no invalid
    // character.
    EXPECT_EQ(findInvalidCharacter(c.text, true, position), c.position == npos) << c.text;
    EXPECT_EQ(position, c.position) << c.text;
    EXPECT_EQ(containsOnlyAllowedCharacters(c.text, true), c.position == npos) << c.text;
  }
}

// The result is the offset behind the rejected character, not of it: the tab at 2 gives 3, the two
// bytes of U+00A0 at 1 give 3, and an undecodable byte counts as one. The flag here only decides
// whether tab, carriage return and line feed pass.
TEST(CharacterTableTest, PositionAfterFirstNotAllowed) {
  EXPECT_EQ(positionAfterFirstNotAllowed("ab\tc", true), npos);
  EXPECT_EQ(positionAfterFirstNotAllowed("ab\tc", false), 3u);
  EXPECT_EQ(positionAfterFirstNotAllowed("a\r\nb", true), npos);
  EXPECT_EQ(positionAfterFirstNotAllowed("a\xC2\xA0"
                                         "b",
                                         true),
            3u);
  EXPECT_EQ(positionAfterFirstNotAllowed("ab\xFF"
                                         "c",
                                         false),
            3u);
  EXPECT_EQ(positionAfterFirstNotAllowed("", false), npos);
}

TEST(CharacterTableTest, AutomatonEdgeCases) {
  const struct {
    std::string text;
    // This is the byte at which the scan fails, which may lie inside a character: in "Lu" plus CC
    // 88 the byte CC still fits after 'u', and 88 at offset 3 does not. Text that ends inside a
    // sequence fails at its own length. A zero byte passes only as the last byte, and those texts
    // need an explicit length because a plain literal would end at the zero.
    std::size_t position;
  } cases[] = {
      {"Lu\xCC\x88", 3},  // U+0308 is not listed after 'u'
      {"K\xCD\x9F"
       "H",
       npos},
      {"K\xCD\x9F"
       "h",
       npos},
      {"k\xCD\x9F"
       "H",
       3},               // 'k' takes only U+035F 'h'
      {"K\xCD\x9F", 3},  // ends inside a sequence
      {"c\xCC\xA8", 3},
      {"c\xCC\xA8\xCC\x86", npos},
      {"A\xCC\x8B", npos},
      {"A\xCC\x8B\xCC\x8B", 3},  // no second mark
      {"L\xCC\xA5\xCC\x84x", npos},
      {"\xE2\x80\xA6", npos},
      {"\xE2\x80", 2},  // cut multi-byte sequence
      {"\xCC\x80", 0},  // a mark alone
      {"a\xC2\xA0"
       "b\xC2\xA9",
       npos},  // table rows that table mode rejects are elements here
      {"a\tb\r\n", npos},
      {"abc", npos},
      {"abc", npos},
      {std::string("abc\0", 4), npos},
      {std::string("ab\0c", 4), 2},
      {std::string("\0", 1), npos},
      {std::string("a\0\0", 3), 1},
      {"", npos},
      {"ab\xFF", 2},
      {"x\xF0\x9F\x98\x80", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scanAllowedSequences(c.text), c.position) << c.text;
    std::size_t position = 7;
    EXPECT_EQ(findInvalidCharacter(c.text, false, position), c.position == npos) << c.text;
    EXPECT_EQ(position, c.position) << c.text;
    EXPECT_EQ(containsOnlyAllowedCharacters(c.text, false), c.position == npos) << c.text;
  }
}

// The language: every covered code point except the twenty marks is an element of
// its own; 149 base-and-mark sequences are elements, 138 of them of one mark.
TEST(CharacterTableTest, AutomatonLanguageCounts) {
  std::vector<CodePoint> bases, marks;
  for (CodePoint cp : coveredCodePoints()) {
    (isCombiningMark(characterInfo(cp)) ? marks : bases).push_back(cp);
  }
  ASSERT_EQ(bases.size(), 761u);
  ASSERT_EQ(marks.size(), 20u);
  for (CodePoint base : bases) {
    EXPECT_EQ(scanAllowedSequences(utf8({base})), npos) << base;
    // The neighbours show that the automaton is ready for a new element after each base.
    EXPECT_EQ(scanAllowedSequences(utf8({base, 'x', base})), npos) << base;
  }
  std::size_t singleMarkSequences = 0;
  for (CodePoint mark : marks) {
    EXPECT_EQ(scanAllowedSequences(utf8({mark})), 0u) << mark;
    for (CodePoint base : bases) {
      const std::string text = utf8({base, mark});
      const std::size_t position = scanAllowedSequences(text);
      if (position == npos) {
        ++singleMarkSequences;
        // Doubling the text checks that a finished pair can be followed directly by another base.
        EXPECT_EQ(scanAllowedSequences(text + text), npos);
      } else {
        // Fails at the mark's bytes or at the end, never inside the base.
        EXPECT_GE(position, utf8({base}).size());
      }
    }
  }
  // Of the 761 * 20 = 15220 pairs just 138 pass, so a mark is not allowed after a base merely
  // because both have rows.
  EXPECT_EQ(singleMarkSequences, 138u);

  const std::vector<std::vector<CodePoint>> longer = {
      {'C', 0x0328, 0x0306}, {'c', 0x0328, 0x0306}, {'K', 0x035F, 'H'},    {'K', 0x035F, 'h'},
      {'k', 0x035F, 'h'},    {'L', 0x0325, 0x0304}, {'l', 0x0325, 0x0304}, {'R', 0x0325, 0x0304},
      {'r', 0x0325, 0x0304}, {'S', 0x031B, 0x0304}, {'s', 0x031B, 0x0304}};
  for (const auto& sequence : longer) {
    const std::string text = utf8({sequence[0], sequence[1], sequence[2]});
    EXPECT_EQ(scanAllowedSequences(text), npos) << text;
    EXPECT_EQ(scanAllowedSequences(text + "\xC3\xA4"), npos) << text;
  }
  EXPECT_EQ(138u + longer.size(), 149u);
}

TEST(CharacterTableTest, AutomatonTableIsTrimmedAndFollowsTheAcceptingRule) {
  const auto table = allowedSequenceTable();
  ASSERT_FALSE(table.empty());
  // The entries are single bytes, so the state numbers have to fit into a byte beside kDeadState.
  ASSERT_LT(table.size(), 254u);
  EXPECT_EQ(table[0][0x20], 0);
  // Every state can still reach acceptance, so a failure is reported where it happens.
  std::vector<bool> reaches(table.size(), false);
  // A space is an element of its own, so a state accepts exactly when a space leads from it back
  // to state 0: the element before is complete and the space completes the next one at once.
  for (std::size_t s = 0; s < table.size(); ++s) reaches[s] = s == 0 || table[s][0x20] == 0;
  // Spreads the mark backwards from the accepting states until a pass changes nothing. It ends
  // because marks are only ever set.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t s = 0; s < table.size(); ++s) {
      if (reaches[s]) continue;
      for (std::uint8_t next : table[s]) {
        // The dead state has no row, so it must be ruled out before it is used as an index.
        if (next != kDeadState && reaches[next]) {
          reaches[s] = changed = true;
          break;
        }
      }
    }
  }
  for (std::size_t s = 0; s < table.size(); ++s) {
    EXPECT_TRUE(reaches[s]) << s;
    for (std::uint8_t next : table[s]) {
      EXPECT_TRUE(next == kDeadState || next < table.size()) << s;
    }
  }
}

TEST(CharacterTableTest, DumpCharacterIndexWritesRowNumbers) {
  testing::internal::CaptureStdout();
  dumpCharacterIndex();
  const std::string dump = testing::internal::GetCapturedStdout();
  const std::string firstLine = dump.substr(0, dump.find('\n'));
  EXPECT_EQ(firstLine,
            "0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, "
            "0xffff, 0x0009, 0x000a, 0xffff, 0xffff, 0x000d, 0xffff, 0xffff, ");
  // U+0000 to U+20AC are 8365 entries, 16 to a line: 522 full lines, then 13 entries without a
  // line break.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 0x20AD / 16);
  const auto euroRow = static_cast<std::size_t>(&characterInfo(0x20AC) - rows());
  char euro[16];
  std::snprintf(euro, sizeof euro, "0x%04zx, ", euroRow);
  // Each entry is eight characters long, "0x", four digits, a comma and a space, so the last eight
  // are the euro sign's.
  EXPECT_EQ(dump.substr(dump.size() - 8), euro);
}

}  // namespace
}  // namespace vimo::util::utf8str
