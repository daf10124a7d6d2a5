/*
 * Splits a date text into its groups with a small backtracking scan in place of the regex engine.
 * datumGroupSteps first translates an expression, group by group, into steps, and gives up with an
 * empty list on anything it does not know. scanDatumGroups then runs those steps over a text
 * through the recursive scanFrom, which writes each group's view as it goes. An empty step list or
 * a text outside printable ASCII is handed back as NEEDS_ENGINE, so the caller needs the engine as
 * a fallback.
 */
#include "rules-runtime/values/detail/DatumGroupScan.hpp"

#include <algorithm>
#include <utility>

namespace kelbonrules_54_0::detail {

namespace {

// Each optional digit doubles the paths a failing scan may try.
constexpr std::size_t MAX_OPTIONAL_STEPS = 6;

// Pairs the exact spelling of a group with its step. The step fields are, in order, anyChar,
// optionalFirst, firstLow, firstHigh and restDigits, so "([0-9]{4})" is a first digit 0 to 9 and 3
// more. A group that patternExpressionText spells differently is not found here and sends the
// whole expression to the engine.
struct KnownGroup {
  std::string_view text;
  DatumGroupStep step;
};

// The groups that patternExpressionText writes.
constexpr KnownGroup KNOWN_GROUPS[] = {
    {"(.)", {true, false, '0', '9', 0}},           {"([0-1][0-9])", {false, false, '0', '1', 1}},
    {"([0-1]?[0-9])", {false, true, '0', '1', 1}}, {"([0-3][0-9])", {false, false, '0', '3', 1}},
    {"([0-3]?[0-9])", {false, true, '0', '3', 1}}, {"([0-9]{4})", {false, false, '0', '9', 3}},
    {"([0-2][0-9])", {false, false, '0', '2', 1}}, {"([0-5][0-9])", {false, false, '0', '5', 1}},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// position must not exceed text.size(), or the unsigned subtraction wraps. A count of 0 is
// accepted even at the end of the text.
bool digitsAt(std::string_view text, std::size_t position, std::size_t count) {
  if (text.size() - position < count) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(position),
                     text.begin() + static_cast<std::ptrdiff_t>(position + count), isDigit);
}

// Matches steps from index on against text from position on, and must use up both. A failed try
// may leave views in groups; a later try overwrites them, and after a final failure their content
// means nothing.
bool scanFrom(const std::vector<DatumGroupStep>& steps, std::size_t index, std::string_view text, std::size_t position,
              DatumGroupTexts& groups) {
  if (index == steps.size()) return position == text.size();
  // Each known group takes at least one character, so remaining steps cannot match an exhausted
  // text. The check also makes text[position] below valid.
  if (position == text.size()) return false;
  const DatumGroupStep& step = steps[index];
  // One byte is one character here because scanDatumGroups admits only printable ASCII.
  if (step.anyChar) {
    groups[index] = text.substr(position, 1);
    return scanFrom(steps, index + 1, text, position + 1, groups);
  }
  const char first = text[position];
  // The form with the first digit is tried before the one without it, as a greedy ? does. For
  // "([0-1]?[0-9])([0-3]?[0-9])" on "12", the first step takes "12", the second finds nothing
  // left, and the scan comes back to take "1" and then "2".
  if (first >= step.firstLow && first <= step.firstHigh && digitsAt(text, position + 1, step.restDigits)) {
    groups[index] = text.substr(position, 1u + step.restDigits);
    if (scanFrom(steps, index + 1, text, position + 1 + step.restDigits, groups)) return true;
  }
  // Reached both when the longer form does not fit and when the steps after it fail. On "1." the
  // first digit fits but '.' is no second digit, so the group becomes "1".
  if (step.optionalFirst && digitsAt(text, position, step.restDigits)) {
    groups[index] = text.substr(position, step.restDigits);
    return scanFrom(steps, index + 1, text, position + step.restDigits, groups);
  }
  return false;
}

}  // namespace

// Empty also results from an empty expression, and scanDatumGroups treats both alike.
std::vector<DatumGroupStep> datumGroupSteps(const std::string& expression) {
  std::vector<DatumGroupStep> steps;
  std::size_t optionalSteps = 0;
  std::string_view rest(expression);
  while (!rest.empty()) {
    const auto known = std::find_if(std::begin(KNOWN_GROUPS), std::end(KNOWN_GROUPS), [rest](const KnownGroup& group) {
      // No spelling in the table is the beginning of another, so the order of the table does not
      // affect which group is found.
      return rest.substr(0, group.text.size()) == group.text;
    });
    // The length limit is tested before adding, which keeps each step index within the
    // DatumGroupTexts array that scanFrom writes without a check.
    if (known == std::end(KNOWN_GROUPS) || steps.size() == MAX_DATUM_GROUP_STEPS) return {};
    optionalSteps += known->step.optionalFirst ? 1 : 0;
    // Six optional digits bound the choices at 2^6 = 64 paths; a seventh turns the expression over
    // to the engine.
    if (optionalSteps > MAX_OPTIONAL_STEPS) return {};
    steps.push_back(known->step);
    rest.remove_prefix(known->text.size());
  }
  return steps;
}

// steps must come from datumGroupSteps or be no longer than MAX_DATUM_GROUP_STEPS, as groups has
// no more slots. The views in groups live only as long as the characters behind text.
DatumScan scanDatumGroups(const std::vector<DatumGroupStep>& steps, std::string_view text, DatumGroupTexts& groups) {
  // Outside printable ASCII the engine's UTF-8 and line-end rules decide.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
  // An empty text counts as plain, so with steps present it is answered as NO_MATCH and not passed
  // to the engine.
  if (steps.empty() || !plain) return DatumScan::NEEDS_ENGINE;
  return scanFrom(steps, 0, text, 0, groups) ? DatumScan::MATCHED : DatumScan::NO_MATCH;
}

}  // namespace kelbonrules_54_0::detail
