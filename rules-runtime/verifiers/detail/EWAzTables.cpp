/*
 * Holds the built-in layout and tax-office tables and answers lookups in them. The state table is
 * built first and the abbreviation index is derived from it; the office sets are expanded from
 * compact ranges. These tables are filled during static initialisation, which runs in order of
 * definition within a source file, so each source table must stay above the table built from it.
 * Masks take another path: they are translated and compiled together on the first request for one.
 */
#include "rules-runtime/verifiers/detail/EWAzTables.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

namespace kelbonrules_54_0::detail {

namespace {

// Each "|" separates complete alternative layouts. Here both have 17 digits and differ in grouping
// and in the fixed 9 that opens the third group of the second. The first group is as long as the
// row's stellenFinanzamt, so the two must be changed together.
const std::string maskM1 = "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
const std::string maskM2 = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
const std::string maskM3 = "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
const std::string maskM4 = "ZZ-ZZZ-ZZZZZ@BB";
const std::string maskM5 = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
const std::string maskM6 = "ZZZ-ZZZ-Z-ZZZZZ-Z@BB";

const std::map<int, EWAzLand> lands = [] {
  const std::vector<EWAzLand> rows = {
      {"BW", 28, 2, '4', 19, 1, maskM3}, {"BY", 9, 3, '4', 19, 0, maskM1},  {"BE", 11, 2, '0', 13, 3, maskM4},
      {"BB", 30, 3, '4', 19, 0, maskM1}, {"HB", 24, 2, '0', 13, 3, maskM4}, {"HH", 22, 2, '0', 13, 3, maskM4},
      {"HE", 26, 2, '4', 19, 1, maskM5}, {"MV", 40, 3, '4', 19, 0, maskM1}, {"NI", 23, 2, '4', 19, 2, maskM2},
      {"NW", 5, 3, '5', 15, 4, maskM6},  {"RP", 27, 3, '4', 19, 0, maskM1}, {"SL", 10, 3, '4', 19, 0, maskM1},
      {"SN", 32, 3, '4', 19, 0, maskM1}, {"ST", 31, 3, '4', 19, 0, maskM1}, {"SH", 21, 2, '0', 13, 3, maskM4},
      {"TH", 41, 3, '4', 19, 0, maskM1},
  };
  std::map<int, EWAzLand> byNumber;
  for (const EWAzLand& row : rows) {
    // The key repeats the row's own number; emplace would keep the first of two rows with the same
    // number and drop the second silently.
    byNumber.emplace(row.nummer, row);
  }
  return byNumber;
}();

// Derived from the state table so that the two cannot disagree: "BW" leads to 28, and 28 leads
// back to the "BW" row.
const std::map<std::string, int> abbreviations = [] {
  std::map<std::string, int> byAbbreviation;
  for (const auto& [nummer, land] : lands) {
    byAbbreviation.emplace(land.kuerzel, nummer);
  }
  return byAbbreviation;
}();

using Ranges = std::vector<std::pair<int, int>>;  // both ends included

// The key is the first two digits of the office numbers in its ranges. It is usually a state
// number, but 5 and 9 from the state table have no entry here: their offices stand under 51 to 53
// and under 91 and 92.
const std::map<int, Ranges> taxOfficeRanges = {
    {10, {{1010, 1010}, {1055, 1055}, {1060, 1060}}},
    {11, {{1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199}}},
    {21, {{2171, 2192}}},
    {22, {{2216, 2216}}},
    {23,
     {{2313, 2323},
      {2326, 2331},
      {2333, 2336},
      {2338, 2338},
      {2340, 2341},
      {2343, 2361},
      {2363, 2370},
      {2375, 2376},
      {2378, 2379},
      {2388, 2388}}},
    {24, {{2457, 2457}, {2477, 2477}}},
    {26, {{2601, 2647}}},
    {27,
     {{2701, 2702},
      {2706, 2706},
      {2708, 2710},
      {2719, 2719},
      {2722, 2724},
      {2726, 2727},
      {2729, 2732},
      {2735, 2735},
      {2740, 2744}}},
    {28,
     {{2801, 2801},
      {2804, 2812},
      {2814, 2816},
      {2818, 2823},
      {2830, 2859},
      {2861, 2865},
      {2869, 2871},
      {2874, 2874},
      {2876, 2891},
      {2899, 2899}}},
    {30, {{3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065}}},
    {31, {{3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119}}},
    {32,
     {{3202, 3202},
      {3204, 3204},
      {3207, 3210},
      {3213, 3214},
      {3217, 3218},
      {3220, 3220},
      {3222, 3224},
      {3227, 3228},
      {3232, 3232},
      {3236, 3239}}},
    {40, {{4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090}}},
    {41, {{4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171}}},
    {51, {{5101, 5183}}},
    {52, {{5201, 5283}}},
    {53, {{5301, 5384}}},
    {91,
     {{9102, 9115},
      {9117, 9117},
      {9119, 9119},
      {9121, 9121},
      {9123, 9127},
      {9131, 9132},
      {9134, 9134},
      {9138, 9142},
      {9151, 9154},
      {9156, 9157},
      {9159, 9159},
      {9161, 9163},
      {9168, 9171}}},
    {92,
     {{9201, 9208},
      {9211, 9212},
      {9216, 9218},
      {9220, 9223},
      {9227, 9231},
      {9235, 9235},
      {9241, 9241},
      {9244, 9244},
      {9247, 9249},
      {9252, 9252},
      {9254, 9255},
      {9257, 9259}}},
};

// Built after the ranges it is made of.
const std::map<int, std::set<int>> taxOffices = [] {
  std::map<int, std::set<int>> byCode;
  for (const auto& entry : taxOfficeRanges) {
    // The codes come from the range table itself, so the exception for an unknown code cannot
    // arise during start-up.
    byCode.emplace(entry.first, buildTaxOfficeList(entry.first));
  }
  return byCode;
}();

// Pieces of the translated masks.
const std::string digitPiece = "\\d";
const std::string capitalPiece = "[A-Z]";
// The hyphen stands last in the brackets, where it is a literal and not a range. The count {0,1}
// lets a number match with or without its separators.
const std::string separatorPiece = "[ \\/\\.-]{0,1}";

}  // namespace

const std::map<std::string, int>& stateAbbreviations() { return abbreviations; }

// The pointer leads into the constant table and is not the caller's to delete. 28 finds a row; 51
// is a tax-office code without one and gives null.
const EWAzLand* ewazLand(int nummer) {
  const auto found = lands.find(nummer);
  return found == lands.end() ? nullptr : &found->second;
}

std::set<int> buildTaxOfficeList(int code) {
  const auto found = taxOfficeRanges.find(code);
  if (found == taxOfficeRanges.end()) {
    throw std::invalid_argument("Die übergebene Bundeslandnummer \"" + std::to_string(code) + "\" ist nicht gültig");
  }
  std::set<int> offices;
  for (const auto& [first, last] : found->second) {
    for (int office = first; office <= last; ++office) {
      offices.insert(office);
    }
  }
  return offices;
}

const std::set<int>& taxOfficesOfCode(int code) {
  static const std::set<int> none;
  const auto found = taxOffices.find(code);
  return found == taxOffices.end() ? none : found->second;
}

// Works character by character: "ZZ-Z@B" becomes "\d\d[ \/\.-]{0,1}\d@[A-Z]". No group or anchor
// is added, so a "|" splits the whole expression, not just its neighbours.
std::string translatePseudoRegex(const std::string& mask) {
  std::string expression;
  for (const char c : mask) {
    if (c == 'Z') {
      expression += digitPiece;
    } else if (c == 'B') {
      expression += capitalPiece;
    } else if (c == '-') {
      expression += separatorPiece;
    } else if ((c >= '0' && c <= '9') || c == '@' || c == '|') {
      expression += c;
    } else {
      throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + c + "'");
    }
  }
  return expression;
}

const Pattern& compiledMask(const EWAzLand& land) {
  // The static is initialised once, even with concurrent first calls; if a mask fails to translate
  // or compile, the exception passes out and the next call tries again.
  static const std::map<int, Pattern> masks = [] {
    std::map<int, Pattern> compiled;
    for (const auto& [nummer, row] : lands) {
      compiled.emplace(nummer, compilePattern(translatePseudoRegex(row.maske), 0));
    }
    return compiled;
  }();
  // Looks up by number alone, so the mask text in the argument is not used; a number outside the
  // table throws std::out_of_range.
  return masks.at(land.nummer);
}

}  // namespace kelbonrules_54_0::detail
