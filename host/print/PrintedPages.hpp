// What the renderer's walk of a page description puts on paper for one
// block: the fixation's exports for the page header and, per Vordruck, its
// blocks of static texts and printed fields in template order.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vimo::print2 {

struct PrintedItem {
  enum class Kind { staticText, field };
  Kind kind = Kind::staticText;
  // The static text, or the field's label.
  std::string text;
  // Fields only: the form line ("zeile"), the Kennzahl and the value as the
  // attendants formatted them.
  int line = 0;
  std::string kennzahl;
  std::string value;
};

struct PrintedVordruck {
  std::string name;
  std::vector<std::vector<PrintedItem>> blocks;
};

struct PrintedPages {
  // (name, value) in the fixation's export order.
  std::vector<std::pair<std::string, std::string>> exports;
  std::vector<PrintedVordruck> vordrucke;
};

}  // namespace vimo::print2
