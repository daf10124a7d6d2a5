// The page description read once into the form that every render of it
// walks: the template's classes, variables, layouts, outputs and run data.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/print/SimplyTypedMap.hpp"

namespace vimo::print2 {

// The format (XML):
//   <vimoprint>
//     <konfigurationen><konfiguration name=".."> <komponente name=".." klasse="..">
//       <variable name=".." wert=".."/>… </komponente>… </konfiguration></konfigurationen>
//     <fixierungen><fixierungsklasse klasse=".." exportvariablen="a,b"> <variable …/>…
//       </fixierungsklasse>
//       <ausgabe vorlage=".." bereich=".." spalte=".." stil=".."/>…</fixierungen>
//     <globalevariablen><variable name=".." wert=".."/>…</globalevariablen>
//     <laufdaten><vordruck name=".." bezeichnung=".."><block>
//       <feld pfad=".." zeile="n" bezeichnung=".."/> <statischerinhalt>text</statischerinhalt>…
//       </block>…</vordruck></laufdaten>
//     <formatvorlagen><vorlage name=".." text=".."/>
//       <bedingtevorlage name=".." text=".."><bedingung auswerten="Klasse">
//       <parameter name=".." wert=".."/></bedingung>…</bedingtevorlage></formatvorlagen>
//   </vimoprint>
// Only the root and "laufdaten" are required. The first "konfiguration"
// applies. A layout's text is its "text" attribute, or one line per "text"
// child; a line break ("&#10;") in the attribute starts another line and a
// tab ("&#9;") separates a label from its value. "${name}" in a text names a
// variable. A conditional layout prints when all its conditions hold.
//
// "ausgabe" places a layout ("vorlage", the name of a "vorlage" or
// "bedingtevorlage") on the page, in list order within its place:
//   bereich="kopf"   the page head, on every page; spalte "links" (default)
//                    or "rechts"
//   bereich="fuss"   the page foot, on every page; spalte "links" or "rechts"
//   bereich="feld"   one column of a printed field's row; spalte "zeile",
//                    "bezeichnung", "kennzahl" or "wert"
//   bereich="leer"   the line of a block none of whose fields the block of
//                    data holds
//   stil             "normal" (default), "titel", "fett" or "klein"
// "feld": "pfad" required; "zeile" the form line, digits only (none: no
// line); "bezeichnung" the row's label (none: the path's last step).
//
// Refused, with the reason: a document that is no XML, another root element,
// no "laufdaten", a "feld" without path or with a "zeile" that is no number, a
// layout without name, a "${" without its "}", an "ausgabe" whose layout the
// page does not define or whose place, column or style is none of the above.
struct PageDescription {
  // One line of a layout: literal pieces and variable names in order.
  struct Text {
    struct Piece {
      bool variable = false;
      std::string text;  // the literal text, or the variable's name
    };
    std::vector<Piece> pieces;
  };
  struct Condition {
    std::string klasse;
    std::map<std::string, std::string> parameters;
  };
  struct Layout {
    std::string name;
    bool conditional = false;  // a "bedingtevorlage"
    std::vector<Text> lines;
    std::vector<Condition> conditions;
  };
  enum class Area { head, foot, field, empty };
  enum class Column { left, right, line, label, kennzahl, value };
  enum class Style { normal, title, bold, small };
  struct Output {
    std::size_t layout = 0;  // index into layouts
    Area area = Area::head;
    Column column = Column::left;
    Style style = Style::normal;
  };
  struct Item {
    enum class Kind { staticText, field };
    Kind kind = Kind::staticText;
    std::string text;  // a static text
    std::string path;  // a field's path
    int line = 0;      // a field's form line, 0 for none
    std::string label;
    std::size_t pathNumber = 0;  // a field's path's place in fieldPaths
  };
  struct Block {
    std::vector<Item> items;
    bool hasFields = false;
  };
  struct Vordruck {
    std::string name;
    std::string label;
    std::vector<Block> blocks;
    std::vector<std::string> paths;        // of its fields, in their order
    std::vector<std::size_t> pathNumbers;  // of those paths, in fieldPaths
  };
  struct Fixation {
    std::string klasse;
    SimplyTypedMap::Entries variables;
    std::string exportNames;
  };
  struct Component {
    std::string klasse;
    SimplyTypedMap::Entries variables;
  };

  std::map<std::string, std::string> globals;
  std::vector<Fixation> fixations;
  bool hasConfiguration = false;
  std::map<std::string, Component> components;  // the first of a name
  std::string usedComponents;
  std::vector<Layout> layouts;  // in document order
  std::vector<Output> outputs;  // in list order
  std::vector<Vordruck> vordrucke;
  // Every field path of the run data once, in the order it first appears.
  std::vector<std::string> fieldPaths;

  bool hasOutputsIn(Area area) const;
};

// Reads the page description's text into `page`. False with the reason in
// `error` for a text the format refuses (above); `page` is then unspecified.
// The host must have initialised the XML parser.
bool readPageDescription(const std::string& text, PageDescription& page, std::string& error);

}  // namespace vimo::print2
