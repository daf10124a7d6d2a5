// The page description's reader: every element and attribute of the format
// lands in the prepared form, and the shapes the format refuses are refused
// with their reason.
#include "host/print/PageDescription.hpp"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vimo::print2 {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Area = PageDescription::Area;
using Column = PageDescription::Column;
using Style = PageDescription::Style;
using Kind = PageDescription::Item::Kind;

// Adds the empty <laufdaten/>, without which the reader refuses any page, so a case needs to write
// only the part it is about.
std::string withRunData(const std::string& inner) { return "<vimoprint>" + inner + "<laufdaten/></vimoprint>"; }

// The outputs stand before the layouts they name, so the reader has to resolve an <ausgabe> to a
// layout that comes later in the text.
std::string withLayout(const std::string& layout, const std::string& outputs = "") {
  return withRunData("<fixierungen>" + outputs + "</fixierungen><formatvorlagen>" + layout + "</formatvorlagen>");
}

// The pieces of a line, each variable's name in brackets.
std::string piecesOf(const PageDescription::Text& line) {
  std::string text;
  // The brackets keep a variable apart from plain text: "Seite ${n}" becomes "Seite [n]", while a
  // name taken for text would lack them.
  for (const auto& piece : line.pieces) text += piece.variable ? "[" + piece.text + "]" : piece.text;
  return text;
}

struct ReadCase {
  std::string name;
  std::string page;
  // Checks the filled page. It returns void, which the ASSERT macros inside the lambdas need; such
  // an ASSERT ends the lambda and marks the test as failed.
  std::function<void(const PageDescription&)> expect;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class PageDescriptionRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PageDescriptionRead, FillsThePreparedForm) {
  PageDescription page;
  std::string error;
  // Stops here on a refusal, so the checks of the case do not run on a page that was not read.
  ASSERT_TRUE(readPageDescription(GetParam().page, page, error)) << error;
  GetParam().expect(page);
}

INSTANTIATE_TEST_SUITE_P(
    Format, PageDescriptionRead,
    ::testing::Values(
        ReadCase{"OnlyRunData", "<vimoprint><laufdaten/></vimoprint>",
                 [](const PageDescription& page) {
                   // Only <laufdaten> is required: the parts that are missing leave their lists
                   // empty and are no error.
                   EXPECT_FALSE(page.hasConfiguration);
                   EXPECT_TRUE(page.vordrucke.empty());
                   EXPECT_TRUE(page.outputs.empty());
                 }},
        ReadCase{"Globals",
                 withRunData("<globalevariablen><variable name=\"a\" wert=\"1\"/><variable name=\"a\" wert=\"2\"/>"
                             "<variable name=\"b\" wert=\"\"/></globalevariablen>"),
                 [](const PageDescription& page) {
                   // A name given twice keeps the later value, "2" for "a", and an empty value is
                   // kept as an entry.
                   EXPECT_EQ(page.globals, (std::map<std::string, std::string>{{"a", "1"}, {"b", ""}}));
                 }},
        ReadCase{"FirstConfigurationWithItsComponents",
                 withRunData("<konfigurationen><konfiguration name=\"eins\">"
                             "<komponente name=\"R\" klasse=\"FormatTemplateRendererIndexed\">"
                             "<variable name=\"benutzeKomponenten\" wert=\"H,N\"/></komponente>"
                             "<komponente name=\"H\" klasse=\"Haupt\"><variable name=\"v\" wert=\"w\"/></komponente>"
                             "<komponente name=\"H\" klasse=\"Zweiter\"/></konfiguration>"
                             "<konfiguration name=\"zwei\"><komponente name=\"Z\" klasse=\"Z\"/></konfiguration>"
                             "</konfigurationen>"),
                 [](const PageDescription& page) {
                   // Only the first <konfiguration> is read; the component "Z" of the second would
                   // make the count below too high.
                   EXPECT_TRUE(page.hasConfiguration);
                   // Taken from the variable benutzeKomponenten of the
                   // FormatTemplateRendererIndexed component, as the unsplit text.
                   EXPECT_EQ(page.usedComponents, "H,N");
                   // Three <komponente> elements give two entries because "H" stands twice. Here
                   // the first one wins, unlike the globals, where the last does: "H" keeps the
                   // class "Haupt" and its variable.
                   ASSERT_EQ(page.components.size(), 2u);
                   EXPECT_EQ(page.components.at("H").klasse, "Haupt");
                   EXPECT_EQ(page.components.at("H").variables.at("v"), "w");
                 }},
        ReadCase{"FixationClasses",
                 withRunData("<fixierungen><fixierungsklasse klasse=\"F\" exportvariablen=\"x,y\">"
                             "<variable name=\"k\" wert=\"v\"/></fixierungsklasse>"
                             "<fixierungsklasse klasse=\"G\"/></fixierungen>"),
                 [](const PageDescription& page) {
                   // The fixations keep the order of the page. The export names stay one text with
                   // its comma, and the second class does without names and variables.
                   ASSERT_EQ(page.fixations.size(), 2u);
                   EXPECT_EQ(page.fixations[0].klasse, "F");
                   EXPECT_EQ(page.fixations[0].exportNames, "x,y");
                   EXPECT_EQ(page.fixations[0].variables.at("k"), "v");
                   EXPECT_EQ(page.fixations[1].klasse, "G");
                 }},
        ReadCase{"LayoutTextsAndLines",
                 withLayout("<vorlage name=\"a\" text=\"Seite ${n} von ${m}&#10;${x}&#9;Ende\"/>"
                            "<vorlage name=\"b\"><text>erste ${v}</text><text>zweite</text></vorlage>"
                            "<vorlage name=\"c\"/>"),
                 [](const PageDescription& page) {
                   ASSERT_EQ(page.layouts.size(), 3u);
                   EXPECT_FALSE(page.layouts[0].conditional);
                   // One text attribute gives two lines, split at &#10;, while &#9; stays in its
                   // line as a tab. Both are written as character references because an XML parser
                   // turns a plain line break or tab in an attribute into a blank.
                   ASSERT_EQ(page.layouts[0].lines.size(), 2u);
                   EXPECT_EQ(piecesOf(page.layouts[0].lines[0]), "Seite [n] von [m]");
                   EXPECT_EQ(piecesOf(page.layouts[0].lines[1]), "[x]\tEnde");
                   // Without the attribute each <text> child is a line of its own.
                   ASSERT_EQ(page.layouts[1].lines.size(), 2u);
                   EXPECT_EQ(piecesOf(page.layouts[1].lines[0]), "erste [v]");
                   EXPECT_EQ(piecesOf(page.layouts[1].lines[1]), "zweite");
                   // A layout with neither a text nor children is allowed and has no lines; it
                   // still takes its place in the list, so outputs can name it.
                   EXPECT_TRUE(page.layouts[2].lines.empty());
                 }},
        ReadCase{"ConditionalLayout",
                 withLayout("<bedingtevorlage name=\"h\" text=\"Hinweis\"><bedingung auswerten=\"K1\">"
                            "<parameter name=\"p\" wert=\"1\"/></bedingung><bedingung auswerten=\"K2\"/>"
                            "</bedingtevorlage>"),
                 [](const PageDescription& page) {
                   ASSERT_EQ(page.layouts.size(), 1u);
                   // Set by the element <bedingtevorlage>; a plain <vorlage> leaves it false.
                   EXPECT_TRUE(page.layouts[0].conditional);
                   // The conditions keep their order, and each has its own parameters, which may
                   // be missing as with K2.
                   ASSERT_EQ(page.layouts[0].conditions.size(), 2u);
                   EXPECT_EQ(page.layouts[0].conditions[0].klasse, "K1");
                   EXPECT_EQ(page.layouts[0].conditions[0].parameters.at("p"), "1");
                   EXPECT_EQ(page.layouts[0].conditions[1].klasse, "K2");
                 }},
        ReadCase{"OutputsWithTheirPlaces",
                 withLayout("<vorlage name=\"a\"/><vorlage name=\"b\"/>",
                            "<ausgabe vorlage=\"b\"/>"
                            "<ausgabe vorlage=\"a\" bereich=\"kopf\" spalte=\"rechts\" stil=\"titel\"/>"
                            "<ausgabe vorlage=\"a\" bereich=\"fuss\" spalte=\"links\" stil=\"klein\"/>"
                            "<ausgabe vorlage=\"a\" bereich=\"feld\" spalte=\"zeile\" stil=\"normal\"/>"
                            "<ausgabe vorlage=\"a\" bereich=\"feld\" spalte=\"bezeichnung\"/>"
                            "<ausgabe vorlage=\"a\" bereich=\"feld\" spalte=\"kennzahl\"/>"
                            "<ausgabe vorlage=\"a\" bereich=\"feld\" spalte=\"wert\" stil=\"fett\"/>"
                            "<ausgabe vorlage=\"b\" bereich=\"leer\"/>"),
                 [](const PageDescription& page) {
                   ASSERT_EQ(page.outputs.size(), 8u);
                   // Puts the four members into one tuple, so a single comparison covers an output
                   // and a failure shows them side by side.
                   const auto place = [&](std::size_t at) {
                     const PageDescription::Output& o = page.outputs[at];
                     return std::make_tuple(o.layout, o.area, o.column, o.style);
                   };
                   // The layout is stored as its position in page.layouts, so "b" is 1 and "a" is
                   // 0. With nothing but a layout given, an output goes to the head, left, in
                   // normal style.
                   EXPECT_EQ(place(0), std::make_tuple(1u, Area::head, Column::left, Style::normal));
                   EXPECT_EQ(place(1), std::make_tuple(0u, Area::head, Column::right, Style::title));
                   EXPECT_EQ(place(2), std::make_tuple(0u, Area::foot, Column::left, Style::small));
                   // The columns of the area feld are a set of their own: zeile, bezeichnung,
                   // kennzahl and wert, in place of links and rechts.
                   EXPECT_EQ(place(3), std::make_tuple(0u, Area::field, Column::line, Style::normal));
                   EXPECT_EQ(place(4), std::make_tuple(0u, Area::field, Column::label, Style::normal));
                   EXPECT_EQ(place(5), std::make_tuple(0u, Area::field, Column::kennzahl, Style::normal));
                   EXPECT_EQ(place(6), std::make_tuple(0u, Area::field, Column::value, Style::bold));
                   // The area leer needs no spalte and keeps the default column left; in the area
                   // feld a missing spalte is refused.
                   EXPECT_EQ(place(7), std::make_tuple(1u, Area::empty, Column::left, Style::normal));
                   EXPECT_TRUE(page.hasOutputsIn(Area::empty));
                 }},
        ReadCase{"RunData",
                 "<vimoprint><laufdaten><vordruck name=\"V\" bezeichnung=\"Vau\"><block>"
                 "<statischerinhalt>Titel</statischerinhalt>"
                 "<feld pfad=\"/A/X\" zeile=\"012\" bezeichnung=\"Ix\"/><feld pfad=\"/A/Y\"/></block>"
                 "<block><statischerinhalt>Nur Text</statischerinhalt></block></vordruck>"
                 "<vordruck name=\"W\"/></laufdaten></vimoprint>",
                 [](const PageDescription& page) {
                   ASSERT_EQ(page.vordrucke.size(), 2u);
                   const PageDescription::Vordruck& v = page.vordrucke[0];
                   EXPECT_EQ(v.name, "V");
                   EXPECT_EQ(v.label, "Vau");
                   // The paths of the fields in the order of the page, gathered for the whole
                   // Vordruck beside the items of its blocks.
                   EXPECT_THAT(v.paths, ElementsAre("/A/X", "/A/Y"));
                   ASSERT_EQ(v.blocks.size(), 2u);
                   // Tells a block with at least one field from one that holds static text alone.
                   EXPECT_TRUE(v.blocks[0].hasFields);
                   EXPECT_FALSE(v.blocks[1].hasFields);
                   const auto& items = v.blocks[0].items;
                   // Static text and fields share one list in the order of the page: the title
                   // first, then the two fields.
                   ASSERT_EQ(items.size(), 3u);
                   EXPECT_EQ(items[0].kind, Kind::staticText);
                   EXPECT_EQ(items[0].text, "Titel");
                   EXPECT_EQ(items[1].kind, Kind::field);
                   EXPECT_EQ(items[1].path, "/A/X");
                   // Read as a decimal number, so the leading zero of "012" is dropped and gives
                   // 12.
                   EXPECT_EQ(items[1].line, 12);
                   EXPECT_EQ(items[1].label, "Ix");
                   EXPECT_EQ(items[2].line, 0);
                   EXPECT_EQ(items[2].label, "");
                   // A <vordruck> without a block is kept, so it still counts among the two.
                   EXPECT_TRUE(page.vordrucke[1].blocks.empty());
                 }}),
    [](const auto& test) { return test.param.name; });

struct RefusalCase {
  std::string name;
  std::string page;
  // A part of the expected message; it is searched for and not compared as a whole.
  std::string reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// Kept apart from PageDescriptionRead, as a refused page is judged by its message and not by its
// content.
class PageDescriptionRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PageDescriptionRefusal, GivesTheReason) {
  PageDescription page;
  std::string error;
  // The page is not looked at after a refusal: only the result and the message count here.
  EXPECT_FALSE(readPageDescription(GetParam().page, page, error));
  // Each refusal starts with these words, whatever its reason, so the reason follows them in the
  // same text.
  EXPECT_THAT(error, HasSubstr("not a page description: "));
  EXPECT_THAT(error, HasSubstr(GetParam().reason));
}

// Wraps one <feld> in the smallest page around it, so that the field is the only thing to refuse.
std::string withField(const std::string& field) {
  return "<vimoprint><laufdaten><vordruck name=\"V\"><block>" + field + "</block></vordruck></laufdaten></vimoprint>";
}

// A line must consist of digits and fit its number: "13a", "-1" and "" fail, and so does
// 12345678901, which is beyond the 2147483647 of a 32-bit int. A document type is refused although
// the same page without it is accepted by OnlyRunData. "links" is a valid spalte in the foot but
// not in the area feld. The first two cases expect no more than the common beginning of the
// message, so the wording of their reason is left open.
INSTANTIATE_TEST_SUITE_P(
    Format, PageDescriptionRefusal,
    ::testing::Values(
        RefusalCase{"NoXml", "kein XML", "not a page description: "},
        RefusalCase{"DocumentType", "<!DOCTYPE vimoprint><vimoprint><laufdaten/></vimoprint>",
                    "not a page description"},
        RefusalCase{"AnotherRoot", "<notatemplate/>", "the root element is <notatemplate>, not <vimoprint>"},
        RefusalCase{"NoRunData", "<vimoprint><globalevariablen/></vimoprint>", "<vimoprint> has no <laufdaten>"},
        RefusalCase{"FieldWithoutPath", withField("<feld zeile=\"1\"/>"), "a <feld> has no pfad"},
        RefusalCase{"LineNotANumber", withField("<feld pfad=\"/A\" zeile=\"13a\"/>"),
                    "the field /A has zeile=\"13a\", which is no form line"},
        RefusalCase{"LineNegative", withField("<feld pfad=\"/A\" zeile=\"-1\"/>"), "zeile=\"-1\""},
        RefusalCase{"LineEmpty", withField("<feld pfad=\"/A\" zeile=\"\"/>"), "zeile=\"\""},
        RefusalCase{"LineTooLong", withField("<feld pfad=\"/A\" zeile=\"12345678901\"/>"), "zeile=\"12345678901\""},
        RefusalCase{"LayoutWithoutName", withLayout("<vorlage text=\"x\"/>"), "a <vorlage> has no name"},
        RefusalCase{"VariableNotClosed", withLayout("<vorlage name=\"a\" text=\"${offen\"/>"),
                    "the layout a has a \"${\" without its \"}\""},
        RefusalCase{"OutputOfAMissingLayout", withLayout("", "<ausgabe vorlage=\"fehlt\"/>"),
                    "<ausgabe> names the layout \"fehlt\", which the page lacks"},
        RefusalCase{"UnknownArea", withLayout("<vorlage name=\"a\"/>", "<ausgabe vorlage=\"a\" bereich=\"rand\"/>"),
                    "<ausgabe> has bereich=\"rand\", which is no bereich"},
        RefusalCase{"UnknownColumn",
                    withLayout("<vorlage name=\"a\"/>", "<ausgabe vorlage=\"a\" bereich=\"feld\" spalte=\"links\"/>"),
                    "spalte=\"links\""},
        RefusalCase{"UnknownStyle", withLayout("<vorlage name=\"a\"/>", "<ausgabe vorlage=\"a\" stil=\"kursiv\"/>"),
                    "stil=\"kursiv\""},
        RefusalCase{"FieldOutputWithoutColumn",
                    withLayout("<vorlage name=\"a\"/>", "<ausgabe vorlage=\"a\" bereich=\"feld\"/>"),
                    "<ausgabe> of the layout a has no spalte"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace vimo::print2
