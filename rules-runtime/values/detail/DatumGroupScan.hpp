// Reading the capture groups of a date pattern's expression without the regex
// engine, for the expressions made only of the pattern's digit and separator
// groups and for printable ASCII texts.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelbonrules_54_0::detail {

// One group of the expression: any one character, or digits whose first
// lies in [firstLow, firstHigh] (left out when optionalFirst and the rest
// fits better) followed by restDigits digits 0-9.
struct DatumGroupStep {
  bool anyChar = false;
  bool optionalFirst = false;
  char firstLow = '0';
  char firstHigh = '9';
  unsigned char restDigits = 0;
  bool operator==(const DatumGroupStep&) const = default;
};

// Most groups a direct scan reads; a longer expression takes the engine.
inline constexpr std::size_t MAX_DATUM_GROUP_STEPS = 16;

// The groups of a scan, in order; only the first steps.size() are set.
using DatumGroupTexts = std::array<std::string_view, MAX_DATUM_GROUP_STEPS>;

// The steps of the expression, or empty when it holds anything but the known
// groups, more than MAX_DATUM_GROUP_STEPS of them, or more than a few
// optional digits (a scan then takes the engine and its search limits).
std::vector<DatumGroupStep> datumGroupSteps(const std::string& expression);

enum class DatumScan { MATCHED, NO_MATCH, NEEDS_ENGINE };

// The whole text against the steps, with the engine's preference (an
// optional digit taken where the rest still fits). MATCHED fills groups with
// views into text; NEEDS_ENGINE when steps is empty or the text holds a byte
// outside printable ASCII. Takes no lock and allocates nothing.
DatumScan scanDatumGroups(const std::vector<DatumGroupStep>& steps, std::string_view text, DatumGroupTexts& groups);

}  // namespace kelbonrules_54_0::detail
