// What the renderer's walk of a page description puts on paper for one
// block: per Vordruck its page head and foot and its blocks of headings,
// field rows and notes in template order.
#pragma once

#include <string>
#include <vector>

namespace vimo::print2 {

// One line of the page head or foot. A tab separates a label from its
// value; the texts "${ausgabe.seite}" and "${ausgabe.seiten}" stand for the
// page's number and the document's number of pages.
struct PrintedLine {
  enum class Style { normal, title, bold, small };
  Style style = Style::normal;
  // The right column of the head, or the right of the foot.
  bool right = false;
  std::string text;
};

struct PrintedItem {
  // heading: a static text; field: one row; note: the line of a block that
  // holds no field.
  enum class Kind { heading, field, note };
  Kind kind = Kind::heading;
  // The heading's or note's text, or the field's label.
  std::string text;
  // Fields only: the form line, the Kennzahl and the value, as printed.
  std::string line;
  std::string kennzahl;
  std::string value;
};

struct PrintedVordruck {
  std::string name;
  std::vector<PrintedLine> head;
  std::vector<PrintedLine> foot;
  std::vector<std::vector<PrintedItem>> blocks;
};

struct PrintedPages {
  std::vector<PrintedVordruck> vordrucke;
};

}  // namespace vimo::print2
