/*
 * Feeds packed tables to the cache and checks what comes out: columns of parsed text, the exact
 * error messages for bad rows and bad packed data, and lookups by name. Unpacking and parsing both
 * happen while the cache is constructed, so faulty input is expected to throw there, and a lookup
 * can fail just for an unknown name. The helpers reflect this split: one returns a parsed table,
 * the other the message of a failed construction. Descriptors point into the PackedTables object,
 * which therefore has to stay alive and unchanged while a cache is built from it.
 */
#include "rules-runtime/formats/ITableCache.hpp"

#include <sys/resource.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/FormatsTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::packed;
using testing::PackedTables;
using ::testing::Pair;

// Returns a copy on purpose: getTable gives a reference into the cache, and the cache ends with
// this function.
ITableCache::Table unpackedTable(const std::string& text) {
  PackedTables tables;
  const ITableCache cache(tables.add("T", text).descriptors());
  return cache.getTable("T");
}

// Takes the tables by non-const reference because descriptors() rebuilds its list on each call.
// Only runtime_error is caught; another exception type would escape and fail the test. "no error"
// makes a missing exception appear as a plain text mismatch.
std::string constructionError(PackedTables& tables) {
  try {
    const ITableCache cache(tables.descriptors());
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no error";
}

using Columns = std::vector<std::pair<std::string, std::vector<std::string>>>;

struct ParseCase {
  const char* name;
  std::string text;
  // Listed by column name, not in header order, because the table is iterated in that order:
  // "Anzeige" stands before "Wert", and the empty name comes first.
  Columns columns;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class TableTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TableTextTest, GivesItsColumns) {
  const ITableCache::Table table = unpackedTable(GetParam().text);
  // Copying into a vector of pairs makes the comparison cover names, order and cells in one step.
  EXPECT_EQ(Columns(table.begin(), table.end()), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableTextTest,
    ::testing::Values(
        ParseCase{"TwoColumns", "Code;Text\nX;Xylo\nY;Yarn\n", {{"Code", {"X", "Y"}}, {"Text", {"Xylo", "Yarn"}}}},
        ParseCase{"LastLineWithoutLineFeed", "Code;Text\nX;Xylo", {{"Code", {"X"}}, {"Text", {"Xylo"}}}},
        ParseCase{"NamesAndCellsTrimmed", " Code ;Text\r\n\tX ; Xylo\r\n", {{"Code", {"X"}}, {"Text", {"Xylo"}}}},
        ParseCase{
            "BlankLineSkipped", "Code;Text\nX;Xylo\n\nY;Yarn\n", {{"Code", {"X", "Y"}}, {"Text", {"Xylo", "Yarn"}}}},
        ParseCase{"EmptyCellsKept", "Code;Text\n;\nY;\n", {{"Code", {"", "Y"}}, {"Text", {"", ""}}}},
        ParseCase{"TrailingSemicolonIsAnEmptyColumn", "Code;\nX;\n", {{"", {""}}, {"Code", {"X"}}}},
        // Not blank: one column takes it as one cell, trimmed to nothing.
        ParseCase{"SpacesOnlyRowInOneColumn", "Code\n   \nX\n", {{"Code", {"", "X"}}}},
        ParseCase{"HeaderWithoutRowsHasNoColumns", "Code;Text\n", {}}, ParseCase{"EmptyText", "", {}},
        ParseCase{"RepeatedHeaderCellFeedsOneColumn",
                  "Code;Text;Code\nX;Xylo;x\nY;Yarn;y\n",
                  {{"Code", {"X", "x", "Y", "y"}}, {"Text", {"Xylo", "Yarn"}}}},
        ParseCase{
            "Utf8CellsAsTheyAre", "Wert;Anzeige\n03;M\xC3\xA4rz\n", {{"Anzeige", {"M\xC3\xA4rz"}}, {"Wert", {"03"}}}}),
    [](const auto& test) { return std::string(test.param.name); });

struct RowSizeCase {
  const char* name;
  std::string text;
  // Quotes the line untrimmed, with its blanks and carriage return, although cells of accepted
  // rows are trimmed.
  std::string message;
};

void PrintTo(const RowSizeCase& c, std::ostream* out) { *out << c.name; }

class RowSizeTest : public ::testing::TestWithParam<RowSizeCase> {};

// The header sets the number of cells, and both more and fewer are refused. A line of blanks is
// not skipped as an empty one is: split under two columns it has one cell.
TEST_P(RowSizeTest, RowOfAnotherSizeFailsWithTheLineAsRead) {
  PackedTables tables;
  tables.add("Perioden", GetParam().text);
  EXPECT_EQ(constructionError(tables), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowSizeTest,
    ::testing::Values(RowSizeCase{"ThreeCellsUnderTwo", "Code;Text\nX;Xylo;extra\n",
                                  "Erroneous csv-file Perioden values X;Xylo;extra do not correspond to header size 2"},
                      RowSizeCase{"OneCellUnderTwo", "Code;Text\nX\n",
                                  "Erroneous csv-file Perioden values X do not correspond to header size 2"},
                      RowSizeCase{"SpacesOnlyLineUnderTwo", "Code;Text\n  \n",
                                  "Erroneous csv-file Perioden values    do not correspond to header size 2"},
                      RowSizeCase{"CarriageReturnStaysInTheLine", "Code;Text\nX;Y;Z\r\n",
                                  "Erroneous csv-file Perioden values X;Y;Z\r do not correspond to header size 2"}),
    [](const auto& test) { return std::string(test.param.name); });

struct UnpackCase {
  const char* name;
  std::string bytes;
  std::int32_t declared;
  // Built as zlib's code, then the bytes that arrived, then the declared length. Success alone is
  // not enough: 17 bytes against a declared 20 fail with code 0.
  std::string message;
};

void PrintTo(const UnpackCase& c, std::ostream* out) { *out << c.name; }

class UnpackTest : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(UnpackTest, FailsWithZlibCodeAndCounts) {
  PackedTables tables;
  // addRaw is needed because add would take -1 as a request for the true length, and the negative
  // length would never reach the cache.
  tables.addRaw("T", GetParam().bytes, GetParam().declared);
  EXPECT_EQ(constructionError(tables), GetParam().message);
}

// Cases that damage the stream declare exactly 17, so the stream alone is at fault; 16 and 20 put
// the declared length wrong in either direction around an intact stream.
const std::string kText = "Code;Text\nX;Xylo\n";  // 17 bytes

INSTANTIATE_TEST_SUITE_P(
    Cases, UnpackTest,
    ::testing::Values(
        // zlib reports success, but fewer bytes arrive than declared.
        UnpackCase{"FewerBytesThanDeclared", packed(kText), 20, "0 != Z_OK || 17 != static_cast<uLongf>(20)"},
        UnpackCase{"MoreBytesThanDeclared", packed(kText), 16, "-5 != Z_OK || 16 != static_cast<uLongf>(16)"},
        UnpackCase{"NotAZlibStream", "not packed at all", 17, "-3 != Z_OK || 0 != static_cast<uLongf>(17)"},
        UnpackCase{"TruncatedStream", packed(kText).substr(0, 8), 17, "-3 != Z_OK || 5 != static_cast<uLongf>(17)"},
        UnpackCase{"NoBytes", "", 17, "-3 != Z_OK || 0 != static_cast<uLongf>(17)"},
        // The largest declared length still reaches zlib.
        UnpackCase{"LargestDeclaredLength", packed(kText), ITableCache::MAX_UNPACKED_LENGTH,
                   "0 != Z_OK || 17 != static_cast<uLongf>(67108864)"},
        UnpackCase{"NegativeLength", packed(kText), -1, "-5 != Z_OK || 0 != static_cast<uLongf>(-1)"},
        UnpackCase{"LengthAboveTheBound", packed(kText), ITableCache::MAX_UNPACKED_LENGTH + 1,
                   "-5 != Z_OK || 0 != static_cast<uLongf>(67108865)"}),
    [](const auto& test) { return std::string(test.param.name); });

// ru_maxrss is the highest resident size the process has reached, in kilobytes on Linux. It does
// not fall when memory is freed, so a buffer that was already released still shows if it raised
// the peak.
long peakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(ITableCacheTest, HugeDeclaredLengthIsRefusedWithoutItsBuffer) {
  PackedTables tables;
  tables.add("T", kText, INT_MAX);
  // Measured after packing, so the memory used by compress is not counted against the cache.
  const long before = peakResidentKilobytes();
  EXPECT_EQ(constructionError(tables), "-5 != Z_OK || 0 != static_cast<uLongf>(2147483647)");
  // A buffer of the declared size, filled with zeros, would raise the peak by
  // 2 GiB.
  EXPECT_LT(peakResidentKilobytes() - before, 64 * 1024);
}

TEST(ITableCacheTest, LooksUpEveryTableByName) {
  PackedTables tables;
  const ITableCache cache(tables.add("Perioden", "Wert\n01\n").add("Gruende", "Wert\n1\n2\n").descriptors());
  EXPECT_THAT(cache.getTable("Perioden"), ElementsAre(Pair("Wert", ElementsAre("01"))));
  EXPECT_THAT(cache.getTable("Gruende"), ElementsAre(Pair("Wert", ElementsAre("1", "2"))));
  // Returned by reference, not rebuilt.
  EXPECT_EQ(&cache.getTable("Gruende"), &cache.getTable("Gruende"));
}

// The row "02" of the second table is dropped, neither replacing nor joining the first.
TEST(ITableCacheTest, FirstTableOfARepeatedNameStays) {
  PackedTables tables;
  const ITableCache cache(tables.add("Perioden", "Wert\n01\n").add("Perioden", "Wert\n02\n").descriptors());
  EXPECT_THAT(cache.getTable("Perioden"), ElementsAre(Pair("Wert", ElementsAre("01"))));
}

// A repeated name does not excuse a bad table: the second one has two cells under a single header
// and stops the construction, though its content would not be kept.
TEST(ITableCacheTest, RepeatedNameIsStillParsed) {
  PackedTables tables;
  tables.add("Perioden", "Wert\n01\n").add("Perioden", "Wert\n01;02\n");
  EXPECT_EQ(constructionError(tables), "Erroneous csv-file Perioden values 01;02 do not correspond to header size 1");
}

TEST(ITableCacheTest, UnknownNameAndEmptyListFailTheLookup) {
  PackedTables none;
  // With nothing added, descriptors() holds just the closing null descriptor. That makes a valid,
  // empty cache; the failure comes at the lookup.
  const ITableCache empty(none.descriptors());
  PackedTables one;
  const ITableCache cache(one.add("Perioden", "Wert\n01\n").descriptors());
  for (const ITableCache* c : {&empty, &cache}) {
    try {
      c->getTable("Gruende");
      ADD_FAILURE() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
      // The text is fixed word for word and does not contain the requested name, so it is the same
      // for an empty cache and a filled one.
      EXPECT_STREQ(e.what(), "invalid map<K, T> key");
    }
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
