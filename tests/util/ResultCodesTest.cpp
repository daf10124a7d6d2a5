/*
 * Checks the table of result codes, the lookup from code to name and the output of names to a
 * stream. The VIMO_RESULT_CODES macro is expanded a second time here into a list of codes and
 * names, so the lookup is compared with every entry of the table itself. Counts per group and a
 * few fixed numbers guard against changes that would alter table and lookup alike.
 */
#include "util/ResultCodes.hpp"

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vimo::util {
namespace {

struct ListedCode {
  int code;
  std::string name;
};

std::vector<ListedCode> listedCodes() {
// The table macro calls its argument once per entry. "#name" turns the identifier into text, and
// the comma at the end separates the entries of the initializer list.
#define VIMO_LISTED_CODE(name, value) ListedCode{value, #name},
  return {VIMO_RESULT_CODES(VIMO_LISTED_CODE)};
#undef VIMO_LISTED_CODE
}

// The group of a code by its number, and the name prefix that group demands.
std::string groupPrefix(int code) {
  // Zero is handled first because it has no group number; the division below would send it to the
  // default case.
  if (code == 0) return "VIMO_OK";
  // Integer division drops the last three digits, which number the entries within a group:
  // 610301400 / 1000 = 610301, the VIMO_IO_ group.
  switch (code / 1000) {
    case 610001:
      return "VIMO_GLOBAL_";
    case 610101:
      return "VIMO_TRANSFER_";
    case 610201:
      return "VIMO_CRYPT_";
    case 610301:
      return "VIMO_IO_";
    case 610501:
      return "VIMO_PRINT_";
    default:
      return "?";
  }
}

TEST(ResultCodesTest, TableHasTheStatedGroupsAndEveryEntryIsFoundByItsCode) {
  const auto codes = listedCodes();
  std::map<std::string, int> perGroup;
  for (const auto& entry : codes) {
    const std::string prefix = groupPrefix(entry.code);
    // Searching backwards from position 0 can match only at the start of the name. The "?" of an
    // unknown group matches no identifier, so a code outside the listed groups fails here.
    EXPECT_EQ(entry.name.rfind(prefix, 0), 0u) << entry.name << " " << entry.code;
    ++perGroup[prefix];
    EXPECT_EQ(errorCodeName(entry.code), entry.name);
  }
  // The total equals the sum of the groups below: 1 + 76 + 35 + 69 + 38 + 10 = 229. Adding an
  // entry means changing both the total and its group.
  EXPECT_EQ(codes.size(), 229u);
  const std::map<std::string, int> expected{{"VIMO_OK", 1},      {"VIMO_GLOBAL_", 76}, {"VIMO_TRANSFER_", 35},
                                            {"VIMO_CRYPT_", 69}, {"VIMO_IO_", 38},     {"VIMO_PRINT_", 10}};
  EXPECT_EQ(perGroup, expected);
}

// Unknown codes include a gap inside a group, a group that does not exist and both ends of the int
// range. They yield a fixed text, not a null pointer.
TEST(ResultCodesTest, NamesOfKnownAndUnknownCodes) {
  const struct {
    int code;
    const char* name;
  } cases[] = {
      {0, "VIMO_OK"},
      {610001002, "VIMO_GLOBAL_PRUEF_FEHLER"},
      {610301400, "VIMO_IO_UNGUELTIGE_UTF8_SEQUENZ"},
      {610501015, "VIMO_PRINT_PDFCALLBACK"},
      {610001001, "VIMO_GLOBAL_UNKNOWN"},
      {610001004, "UNKNOWN_ERROR_CODE"},
      {1, "UNKNOWN_ERROR_CODE"},
      {-1, "UNKNOWN_ERROR_CODE"},
      {610401001, "UNKNOWN_ERROR_CODE"},
      {2147483647, "UNKNOWN_ERROR_CODE"},
      {-2147483647 - 1, "UNKNOWN_ERROR_CODE"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(errorCodeName(c.code), c.name) << c.code;
  }
}

TEST(ResultCodesTest, NamedConstantsCarryTheirCodes) {
  EXPECT_EQ(VIMO_OK, 0);
  EXPECT_EQ(VIMO_GLOBAL_PRUEF_FEHLER, 610001002);
  EXPECT_EQ(VIMO_GLOBAL_HINWEISE, 610001003);
  EXPECT_EQ(VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT, 610001053);
  EXPECT_EQ(VIMO_IO_UNGUELTIGE_ZEICHEN_IN_PARAMETER, 610301401);
}

TEST(ResultCodesTest, WriteErrorCodeWritesOnlyTheNameAndHonoursWidth) {
  std::ostringstream out;
  out << "Ergebnis: ";
  // The stream is returned, so output can go on in the same expression.
  writeErrorCode(out, 610001003) << "|";
  EXPECT_EQ(out.str(), "Ergebnis: VIMO_GLOBAL_HINWEISE|");

  std::ostringstream padded;
  // The name has 7 characters, so a width of 10 leaves room for three fill characters in front.
  padded.width(10);
  padded.fill('.');
  writeErrorCode(padded, 0);
  EXPECT_EQ(padded.str(), "...VIMO_OK");
}

}  // namespace
}  // namespace vimo::util
