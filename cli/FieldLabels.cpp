/*
 * Rewrites the field placeholders of message texts into labels for a reader. withFieldLabels cuts
 * each path out of the text and hands it to fieldLabel, which splits it into levels, drops those
 * down to the payload root and joins the bare names into a key for the table of fieldFacts.
 * Without a usable entry the last two levels become the label; repetition indices matter to that
 * fallback alone, not to the lookup.
 */
#include "cli/FieldLabels.hpp"

#include <map>
#include <vector>

#include "generated-rules/model/ModelTables.hpp"

namespace kamso::cli {

namespace {

struct FieldFacts {
  std::string kennzahl;
  std::string formLine;
};

// The model's field paths (without indices) with their Kennzahl and form
// line, built on first use; read without a lock from then on.
const std::map<std::string, FieldFacts, std::less<>>& fieldFacts() {
  static const auto facts = [] {
    std::map<std::string, FieldFacts, std::less<>> table;
    for (const kelbonrules_54_0::MetaFeldDaten* field = vimo_kamso_2026::FELD_TABELLE; field->pfadName != nullptr;
         ++field) {
      FieldFacts& entry = table[field->pfadName];
      if (field->sbKzZuordnungAnzahl == 1) entry.kennzahl = field->sbKzZuordnung[0].kennzahl;
      entry.formLine = field->vordruckZeilennummer;
      // Cleared so that fieldLabel's empty checks take "0" as no line; a label would otherwise
      // read "Zeile 0".
      if (entry.formLine == "0") entry.formLine.clear();
    }
    return table;
  }();
  return facts;
}

struct PathLevel {
  std::string_view name;
  // The index text between the brackets; empty without.
  std::string_view index;
};

std::vector<PathLevel> levelsOf(std::string_view path) {
  std::vector<PathLevel> levels;
  while (!path.empty()) {
    if (path.front() == '/') path.remove_prefix(1);
    const std::size_t end = std::min(path.find('/'), path.size());
    std::string_view level = path.substr(0, end);
    path.remove_prefix(end);
    if (level.empty()) continue;
    PathLevel entry{level, {}};
    // For "Kamsobogen[2]" open is 10 and the size 13, so the index is the 13 - 10 - 2 = 1
    // character from position 11, "2".
    if (const std::size_t open = level.find('['); open != std::string_view::npos && level.back() == ']') {
      entry.name = level.substr(0, open);
      entry.index = level.substr(open + 1, level.size() - open - 2);
    }
    levels.push_back(entry);
  }
  return levels;
}

// The levels below the payload root ("Nutzdaten") of a path from the
// document root; all of them for a path that has none.
std::vector<PathLevel> payloadLevels(std::string_view path) {
  std::vector<PathLevel> levels = levelsOf(path);
  // Searched from the end, so the deepest level of that name counts.
  for (std::size_t i = levels.size(); i-- > 0;) {
    if (levels[i].name == "Nutzdaten") return {levels.begin() + static_cast<std::ptrdiff_t>(i) + 1, levels.end()};
  }
  return levels;
}

std::string shortPath(const std::vector<PathLevel>& levels) {
  std::string text;
  // The size test keeps the unsigned subtraction from wrapping for a path of one level or none.
  for (std::size_t i = levels.size() < 2 ? 0 : levels.size() - 2; i < levels.size(); ++i) {
    if (!text.empty()) text += '/';
    text += levels[i].name;
    if (!levels[i].index.empty() && levels[i].index != "1") text += "[" + std::string(levels[i].index) + "]";
  }
  return text;
}

}  // namespace

std::string fieldLabel(std::string_view path) {
  const std::vector<PathLevel> levels = payloadLevels(path);
  std::string modelPath;
  for (const PathLevel& level : levels) modelPath += "/" + std::string(level.name);
  const auto found = fieldFacts().find(modelPath);
  if (found == fieldFacts().end() || (found->second.kennzahl.empty() && found->second.formLine.empty())) {
    return shortPath(levels);
  }
  std::string label;
  if (!found->second.kennzahl.empty()) label = "Kennzahl " + found->second.kennzahl;
  if (!found->second.formLine.empty()) label += (label.empty() ? "Zeile " : ", Zeile ") + found->second.formLine;
  return label;
}

std::string withFieldLabels(std::string_view text) {
  std::string result;
  while (true) {
    const std::size_t open = text.find("'$");
    // The search starts behind the opening "'$", so that its dollar cannot double as the closing
    // one: "'$'" is no placeholder.
    const std::size_t close = open == std::string_view::npos ? open : text.find("$'", open + 2);
    if (close == std::string_view::npos) break;
    result.append(text.substr(0, open + 1));
    result += fieldLabel(text.substr(open + 2, close - open - 2));
    text.remove_prefix(close + 1);
  }
  result.append(text);
  return result;
}

}  // namespace kamso::cli
