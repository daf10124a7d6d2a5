/*
 * Assembles each layout line from its pieces while two flags record whether the line names print
 * values and whether one of them is more than blanks. The flags decide whether the line is kept,
 * and only kept lines are trimmed. Where a variable was found matters as much as its text, since
 * labels do not count towards either flag.
 */
#include "host/print/detail/LayoutText.hpp"

#include <type_traits>
#include <variant>

#include "host/print/PrintVariableNames.hpp"

namespace vimo::print2::detail {

namespace {

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Blanks trimmed at both ends of every tab-separated part.
std::string tidied(const std::string& line) {
  // Empty parts keep their tabs, so later columns do not shift: " a \t \t b " becomes "a\t\tb".
  std::string result;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find('\t', start);
    const std::string part = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t first = part.find_first_not_of(' ');
    if (first != std::string::npos) result += part.substr(first, part.find_last_not_of(' ') - first + 1);
    if (end == std::string::npos) break;
    result += '\t';
    start = end + 1;
  }
  return result;
}

}  // namespace

bool ownText(const FormatStateVariables& store, const std::string& name, std::string& value) {
  const FormatStateVariables::Value* found = store.findOwnVariable(name);
  if (found == nullptr) return false;
  value = std::visit(
      [](const auto& held) -> std::string {
        // The branch must be chosen at compile time, as std::to_string has no overload for a
        // std::string.
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
          return held;
        } else {
          return std::to_string(held);
        }
      },
      *found);
  return true;
}

std::vector<std::string> renderLayout(const PageDescription::Layout& layout, const SourcedLookup& lookup) {
  std::vector<std::string> lines;
  for (const PageDescription::Text& line : layout.lines) {
    std::string text;
    bool namesValues = false;
    bool holdsAValue = false;
    for (const PageDescription::Text::Piece& piece : line.pieces) {
      if (!piece.variable) {
        text += piece.text;
      } else if (piece.text == getPrintOutput_VAR_PAGE() || piece.text == getPrintOutput_VAR_PAGES()) {
        text += "${" + piece.text + "}";
        // Counts as a value, so a line whose only variable is the page number survives the check
        // below.
        namesValues = holdsAValue = true;
      } else {
        std::string value;
        // A variable found nowhere counts as a named value too, which is how a line with only
        // unset variables gets dropped.
        if (lookup(piece.text, value) != VariableSource::label) {
          namesValues = true;
          holdsAValue = holdsAValue || !isBlank(value);
        }
        text += value;
      }
    }
    if (namesValues && !holdsAValue) continue;
    lines.push_back(tidied(text));
  }
  return lines;
}

}  // namespace vimo::print2::detail
