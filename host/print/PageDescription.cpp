/*
 * Turns the XML text of a print template into a PageDescription in two steps: the text becomes an
 * element tree, then one reader per section copies the tree into the page. A reader that meets
 * something invalid throws a Refusal, which the entry function turns into the error text. Layouts
 * are read before the outputs, which refer to them by position, and field paths are numbered last,
 * once every Vordruck is known.
 */
#include "host/print/PageDescription.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "util/xml/XmlElementTree.hpp"

namespace vimo::print2 {

namespace {

using Element = vimo::util::xml::XmlElement;

// Templates nest a few levels; deeper ones are refused before they cost.
constexpr std::size_t kMaxTemplateDepth = 200;
// A form line has a few digits; more are a typing error, not a line.
constexpr std::size_t kMaxLineDigits = 6;

// Carries a refusal's reason out of the nested reads.
struct Refusal {
  // Without the "not a page description: " prefix, which readPageDescription puts in front.
  std::string reason;
};

// Maps an attribute's text to one of the listed values. An absent attribute gives the fallback,
// but one that is present must match exactly, so even an empty text is refused. For example,
// bereich="oben" ends with: <ausgabe> has bereich="oben", which is no bereich.
template <typename Value>
Value choice(const Element& element, const char* attribute, const std::vector<std::pair<const char*, Value>>& choices,
             Value fallback) {
  const auto found = element.attributes.find(attribute);
  if (found == element.attributes.end()) return fallback;
  for (const auto& [text, value] : choices) {
    if (found->second == text) return value;
  }
  throw Refusal{"<" + element.name + "> has " + attribute + "=\"" + found->second + "\", which is no " + attribute};
}

// Splits a line into literal pieces (false) and placeholders (true). "Nr. ${nr}/${jahr}" gives the
// literal "Nr. ", the placeholder nr, the literal "/" and the placeholder jahr. An empty line
// gives a text without pieces.
PageDescription::Text readLine(const std::string& line, const std::string& layout) {
  PageDescription::Text text;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t open = line.find("${", at);
    if (open == std::string::npos) {
      text.pieces.push_back({false, line.substr(at)});
      break;
    }
    // Searched from the opening mark on, so a "}" earlier in the line stays literal. The first one
    // after the mark ends the placeholder, so placeholders cannot nest.
    const std::size_t close = line.find('}', open);
    if (close == std::string::npos) throw Refusal{"the layout " + layout + " has a \"${\" without its \"}\""};
    if (open > at) text.pieces.push_back({false, line.substr(at, open - at)});
    text.pieces.push_back({true, line.substr(open + 2, close - open - 2)});
    at = close + 1;
  }
  return text;
}

// Blank lines are kept: "a", an empty line and "b" give three entries. An empty text gives one
// empty line, and a line break at the end adds one more.
void readLines(const std::string& text, const std::string& layout, std::vector<PageDescription::Text>& lines) {
  std::size_t start = 0;
  for (std::size_t end = text.find('\n');; end = text.find('\n', start)) {
    lines.push_back(readLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), layout));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

PageDescription::Layout readLayout(const Element& element) {
  PageDescription::Layout layout;
  layout.name = element.attribute("name");
  if (layout.name.empty()) throw Refusal{"a <" + element.name + "> has no name"};
  layout.conditional = element.name == "bedingtevorlage";
  // Tests for presence, not content: text="" adds one empty line, a missing attribute adds none.
  // Lines from the attribute come before those of the <text> children.
  if (element.attributes.count("text") != 0) readLines(element.attribute("text"), layout.name, layout.lines);
  for (const Element* line : element.childrenNamed("text")) readLines(line->text, layout.name, layout.lines);
  // Conditions are just recorded here, with their parameters as text; nothing is evaluated while
  // reading.
  for (const Element* condition : element.childrenNamed("bedingung")) {
    PageDescription::Condition read{condition->attribute("auswerten"), {}};
    for (const Element* parameter : condition->childrenNamed("parameter")) {
      read.parameters.emplace(parameter->attribute("name"), parameter->attribute("wert"));
    }
    layout.conditions.push_back(std::move(read));
  }
  return layout;
}

using Area = PageDescription::Area;
using Column = PageDescription::Column;
using Style = PageDescription::Style;

PageDescription::Output readOutput(const Element& element, const std::vector<PageDescription::Layout>& layouts) {
  const std::string name = element.attribute("vorlage");
  // If two layouts share a name, the first one is taken.
  const auto layout = std::find_if(layouts.begin(), layouts.end(), [&](const auto& l) { return l.name == name; });
  if (layout == layouts.end()) throw Refusal{"<ausgabe> names the layout \"" + name + "\", which the page lacks"};
  PageDescription::Output output;
  // Kept as a position in the page's layouts, so it stays right when that vector is moved;
  // reordering the layouts would break it.
  output.layout = static_cast<std::size_t>(layout - layouts.begin());
  output.area = choice<Area>(element, "bereich",
                             {{"kopf", Area::head}, {"fuss", Area::foot}, {"feld", Area::field}, {"leer", Area::empty}},
                             Area::head);
  output.style = choice<Style>(
      element, "stil",
      {{"normal", Style::normal}, {"titel", Style::title}, {"fett", Style::bold}, {"klein", Style::small}},
      Style::normal);
  // The area decides which columns exist. In the field area the column must be given, because no
  // default would fit; elsewhere it is links or rechts, with links as the default. So
  // spalte="wert" is refused for the head.
  if (output.area == Area::field) {
    if (element.attributes.count("spalte") == 0) throw Refusal{"<ausgabe> of the layout " + name + " has no spalte"};
    output.column = choice<Column>(element, "spalte",
                                   {{"zeile", Column::line},
                                    {"bezeichnung", Column::label},
                                    {"kennzahl", Column::kennzahl},
                                    {"wert", Column::value}},
                                   Column::line);
  } else {
    output.column =
        choice<Column>(element, "spalte", {{"links", Column::left}, {"rechts", Column::right}}, Column::left);
  }
  return output;
}

// Gives 0 for a field without the attribute. Leading zeros are accepted, so "0042" gives 42, while
// "-3" and " 3" are refused.
int readFormLine(const Element& field) {
  const auto found = field.attributes.find("zeile");
  if (found == field.attributes.end()) return 0;
  const std::string& text = found->second;
  // With at most six digits the largest value is 999999, so stoi below can neither fail nor
  // overflow.
  if (text.empty() || text.size() > kMaxLineDigits ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    throw Refusal{"the field " + field.attribute("pfad") + " has zeile=\"" + text + "\", which is no form line"};
  }
  return std::stoi(text);
}

// Keeps static text and fields in document order and passes over other elements. Every field's
// path is also added to `paths`, which the caller shares between the blocks of one Vordruck, so a
// path used twice is in it twice.
PageDescription::Block readBlock(const Element& element, std::vector<std::string>& paths) {
  PageDescription::Block block;
  for (const Element& child : element.children) {
    if (child.name == "statischerinhalt") {
      PageDescription::Item item;
      item.text = child.text;
      block.items.push_back(std::move(item));
    } else if (child.name == "feld") {
      PageDescription::Item item;
      item.kind = PageDescription::Item::Kind::field;
      item.path = child.attribute("pfad");
      if (item.path.empty()) throw Refusal{"a <feld> has no pfad"};
      item.line = readFormLine(child);
      item.label = child.attribute("bezeichnung");
      paths.push_back(item.path);
      block.items.push_back(std::move(item));
      block.hasFields = true;
    }
  }
  return block;
}

// Numbers every field path, so that a walk can keep what it finds of a path
// by its number.
void numberFieldPaths(PageDescription& page) {
  // One map for the whole page, so a path used in several Vordrucke has the same number in each.
  // Paths A, B, A get the numbers 0, 1, 0, and fieldPaths holds A and B.
  std::map<std::string, std::size_t> numbers;
  for (PageDescription::Vordruck& vordruck : page.vordrucke) {
    for (PageDescription::Block& block : vordruck.blocks) {
      for (PageDescription::Item& item : block.items) {
        if (item.kind != PageDescription::Item::Kind::field) continue;
        // The current size is the next free number. For a known path try_emplace changes nothing
        // and returns the number given before.
        const auto [number, added] = numbers.try_emplace(item.path, page.fieldPaths.size());
        if (added) page.fieldPaths.push_back(item.path);
        item.pathNumber = number->second;
      }
    }
    // Each of these paths came from a field item of this Vordruck and was numbered in the loop
    // above, so at() finds it. Repeats stay, which keeps pathNumbers parallel to paths.
    for (const std::string& path : vordruck.paths) vordruck.pathNumbers.push_back(numbers.at(path));
  }
}

void readRunData(const Element& run, PageDescription& page) {
  for (const Element* element : run.childrenNamed("vordruck")) {
    PageDescription::Vordruck vordruck;
    vordruck.name = element->attribute("name");
    vordruck.label = element->attribute("bezeichnung");
    for (const Element* block : element->childrenNamed("block")) {
      vordruck.blocks.push_back(readBlock(*block, vordruck.paths));
    }
    page.vordrucke.push_back(std::move(vordruck));
  }
  // Runs once, after the last Vordruck, because the numbers span all of them.
  numberFieldPaths(page);
}

void readConfiguration(const Element& root, PageDescription& page) {
  const Element* configurations = root.child("konfigurationen");
  const Element* configuration = configurations == nullptr ? nullptr : configurations->child("konfiguration");
  // Lets a page without a configuration be told from one whose configuration has no components.
  page.hasConfiguration = configuration != nullptr;
  if (configuration == nullptr) return;
  for (const Element* component : configuration->childrenNamed("komponente")) {
    page.components.emplace(component->attribute("name"),
                            PageDescription::Component{component->attribute("klasse"), component->variables()});
    // The renderer's own component also says which components are used. If several have this
    // class, the last one's setting stays.
    if (component->attribute("klasse") == "FormatTemplateRendererIndexed") {
      page.usedComponents = component->variables()["benutzeKomponenten"];
    }
  }
}

// Only the root's name and <laufdaten> are required; the other sections may be missing and leave
// their part of the page as it was.
void read(const Element& root, PageDescription& page) {
  if (root.name != "vimoprint") throw Refusal{"the root element is <" + root.name + ">, not <vimoprint>"};
  const Element* run = root.child("laufdaten");
  if (run == nullptr) throw Refusal{"<vimoprint> has no <laufdaten>"};
  if (const Element* variables = root.child("globalevariablen")) page.globals = variables->variables();
  readConfiguration(root, page);
  if (const Element* layouts = root.child("formatvorlagen")) {
    for (const Element& element : layouts->children) {
      // Both kinds go into one list in document order, and the outputs count their positions in
      // that list.
      if (element.name == "vorlage" || element.name == "bedingtevorlage") page.layouts.push_back(readLayout(element));
    }
  }
  if (const Element* fixierungen = root.child("fixierungen")) {
    for (const Element* element : fixierungen->childrenNamed("fixierungsklasse")) {
      page.fixations.push_back(
          {element->attribute("klasse"), element->variables(), element->attribute("exportvariablen")});
    }
    for (const Element* element : fixierungen->childrenNamed("ausgabe")) {
      // Needs the complete list of layouts, wherever the template places the two sections.
      page.outputs.push_back(readOutput(*element, page.layouts));
    }
  }
  readRunData(*run, page);
}

}  // namespace

bool PageDescription::hasOutputsIn(Area area) const {
  return std::any_of(outputs.begin(), outputs.end(), [&](const Output& output) { return output.area == area; });
}

// Adds to the lists of `page`, so pass a fresh one. After false it may hold the sections read
// before the refusal and should not be used.
bool readPageDescription(const std::string& text, PageDescription& page, std::string& error) {
  Element root;
  std::string parseError;
  if (!vimo::util::xml::parseXmlElementTree(text, root, parseError, kMaxTemplateDepth)) {
    error = "not a page description: " + parseError;
    return false;
  }
  // Catches refusals only; other exceptions, such as a failed allocation, go on to the caller.
  try {
    read(root, page);
  } catch (const Refusal& refusal) {
    error = "not a page description: " + refusal.reason;
    return false;
  }
  return true;
}

}  // namespace vimo::print2
