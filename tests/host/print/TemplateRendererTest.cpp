// The stand-in renderer driving print classes over the print data of a block.
#include "host/print/TemplateRenderer.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comp/vimozym2/print/PrintDaten.hpp"
#include "host/HostRequest.hpp"
#include "host/print/FormatConditionalAssignmentPredicate.hpp"
#include "host/print/FormatFixationExternalClass.hpp"
#include "host/print/IteratorAttendant.hpp"
#include "host/print/PrintException.hpp"
#include "tests/support/EmptyPrintStandIns.hpp"
#include "tests/support/ExternalTools.hpp"
#include "tests/support/FileText.hpp"
#include "tests/support/PrintDatenTesting.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace vimo::print2 {
namespace {

using kelbonrules_54_0::testing::FakeMetaModel;
using vimo::zym2::testing::ModelValidator;

// Exports the configured field with a prefix and the host's operating mode.
class EchoFixation : public FormatFixationExternalClass, public BaseObject {
 public:
  // Takes the field's path from the page's "feld" variable and lets the inherited exportDataField
  // put prefix and value into the exports. For /A/G/Betrag with the values 12 and 34 the tests
  // expect the first one, "Wert: 12".
  void fixate(FormatState* state, BaseIntrusivePtr<BaseObject>, SimplyTypedMap* configuration,
              SimplyTypedMap* exports) override {
    std::string field;
    configuration->getStringVariable("feld", field);
    exportDataField(state, field, exports, "export.feld", false, "Wert: ");
    BaseIntrusivePtr<FormatStateVariables> globals;
    std::string mode;
    // Without a global store the mode stays empty, and "export.modus" is exported all the same.
    if (getVariables(state, kScopeGlobal, globals)) globals->getStringVariable("vimo.betriebsmodus", mode);
    exports->setStringVariable("export.modus", mode);
  }
};

// Writes the field output variables from its configured prefix; the
// Kennzahl only for a field with a format.
class EchoAttendant : public IteratorAttendant {
 public:
  // Has to run before the first field, since handleDataField puts this prefix before every value.
  // A page that configures no "praefix" leaves it empty.
  void initialize() override { getConfigVariables()->getStringVariable("praefix", prefix_); }
  void beginVordruck(FormatState*, formatting::templates::indexed::FormatTemplateInstanceAbstract* instance,
                     int number) override {
    // Remembered for the fields that follow, so that each value in the output tells under which
    // Vordruck and number it was walked, as in "Bogen/1".
    vordruck_ = instance->getTemplate().getVordruckName() + "/" + std::to_string(number);
  }
  void handleDataField(FormatState* state, int, DataField* field) override {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (!state->findVariables(local, kScopeLocal)) return;
    // With the prefix "=" and the value 12 this stores "=12@Bogen/1". The renderer's line puts its
    // own "=" after the path, which is why the expected lines show "==" on pages that configure
    // the prefix.
    local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), prefix_ + field->getWert() + "@" + vordruck_);
    if (!field->getFeldformat().empty())
      local->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), field->getFeldformat());
  }

 private:
  std::string prefix_;
  std::string vordruck_;
};

// True when the parameter "modus" is the host's operating mode; throws when
// the parameter "werfen" is given.
class ModeCondition : public formatting::finder::FormatConditionalAssignmentPredicate {
 public:
  bool evaluate(FormatState* state) override {
    std::string unused;
    // The parameter's presence alone decides, not its value; the test that wants the exception
    // passes an empty one.
    if (getParameter("werfen", unused)) throw PrintException("Bedingung abgebrochen", __FILE__, __LINE__);
    BaseIntrusivePtr<FormatStateVariables> globals;
    std::string expected;
    std::string mode;
    state->findVariables(globals, kScopeGlobal);
    getParameter("modus", expected);
    globals->getStringVariable("vimo.betriebsmodus", mode);
    // An exact comparison of texts: "1" from the page's parameter against the "1" that render()
    // puts into the globals.
    return expected == mode;
  }
};

// Builds a whole page around three variable parts: the class of the fixation, the list of
// components the renderer uses, and the conditions placed before the host's own. "export.fehlt"
// and the field /A/G/Fehlt are named on the page but get no value anywhere, so neither may leave a
// line in the output.
std::string page(const std::string& fixation, const std::string& components, const std::string& conditions) {
  return "<vimoprint><konfigurationen><konfiguration name=\"server\">"
         "<komponente name=\"R\" klasse=\"FormatTemplateRendererIndexed\">"
         "<variable name=\"benutzeKomponenten\" wert=\"" +
         components +
         "\"/></komponente>"
         "<komponente name=\"Haupt\" klasse=\"EchoAttendant\"><variable name=\"praefix\" wert=\"=\"/></komponente>"
         "</konfiguration></konfigurationen>"
         "<fixierungen><fixierungsklasse klasse=\"" +
         fixation +
         "\" exportvariablen=\"export.feld,export.fehlt\"><variable name=\"feld\" "
         "wert=\"/A/G/Betrag\"/></fixierungsklasse></fixierungen>"
         "<globalevariablen><variable name=\"layout\" wert=\"2\"/></globalevariablen>"
         "<laufdaten><vordruck name=\"Bogen\"><block><statischerinhalt>Kopf</statischerinhalt>"
         "<feld pfad=\"/A/G/Betrag\" zeile=\"3\"/><feld pfad=\"/A/G/Fehlt\" "
         "zeile=\"4\"/></block></vordruck></laufdaten>"
         "<formatvorlagen><bedingtevorlage name=\"kopie\">" +
         conditions + "<bedingung auswerten=\"Bedingung_desHosts\"/></bedingtevorlage></formatvorlagen></vimoprint>";
}

// A page whose one attendant is the EchoAttendant, then `rest`.
std::string withEchoAttendant(const std::string& rest) {
  // Configures no prefix, so values print with a single "=". The caller's `rest` has to bring the
  // run data and close the vimoprint element, which stays open here.
  return "<vimoprint><konfigurationen><konfiguration name=\"pdf\">"
         "<komponente name=\"R\" klasse=\"FormatTemplateRendererIndexed\">"
         "<variable name=\"benutzeKomponenten\" wert=\"Haupt\"/></komponente>"
         "<komponente name=\"Haupt\" klasse=\"EchoAttendant\"/></konfiguration></konfigurationen>" +
         rest;
}

class TemplateRendererTest : public ::testing::Test {
 protected:
  TemplateRendererTest() {
    // This property reaches the attendant as the field's format, so lines for /A/G/Betrag show
    // "Zahl" between the bars. A path without it shows nothing there.
    model_.fieldProperty("/A/G/Betrag", "Feldtyp", std::string("Zahl"));
    // Two values of one path that differ in their second index, so a single field on the page
    // gives two lines.
    zym2::testing::fill(block_, {{"/A/G/Betrag", {1, 1, 1}, "12"}, {"/A/G/Betrag", {1, 2, 1}, "34"}});
    // Pages name their classes by these strings. A name left out here, such as "Fehlt", is what
    // the failure cases use as an unknown class.
    factory_.registerClass<EchoFixation>("EchoFixation");
    factory_.registerClass<EchoAttendant>("EchoAttendant");
    factory_.registerClass<ModeCondition>("ModeCondition");
  }

  int render(const std::string& pageDescription, RenderOutput output = RenderOutput::textTrace) {
    TemplateRendererSettings settings;
    settings.outputDirectory = folder_.path().string();
    settings.output = output;
    settings.globals = {{"vimo.betriebsmodus", "1"}};
    // A new renderer for each call, so records, written files and the parse count start from
    // nothing. Tests that need them to add up call renderAgain afterwards.
    renderer_ = TemplateRenderer(settings);
    return renderAgain(pageDescription);
  }

  // Another block of the same request, through the same renderer.
  int renderAgain(const std::string& pageDescription, const std::string& pdfName = "D:\\pdf\\Block.pdf") {
    // Built anew over the block as it stands now, so values a test fills in before the call are
    // printed. Of the Windows path only the last part counts: "D:\\pdf\\Block.pdf" ends up as
    // Block.pdf in the output directory.
    const zym2::PrintDaten printDaten(block_, 0, 1, &validator_, nullptr, pdfName, nullptr);
    return renderer_.render(request_, const_cast<zym2::PrintDaten*>(&printDaten), factory_, {}, pageDescription, false,
                            nullptr, false);
  }

  // Meant for the text trace, where the file holds plain lines in spite of its name; a PDF has to
  // be read through pdfText.
  std::string output() const { return ::kamso::testing::readFileText(folder_.path() / "Block.pdf"); }

  FakeMetaModel model_;
  // Takes the model in its initializer, so model_ has to be declared before it.
  ModelValidator validator_{model_};
  zym2::ZYMDaten block_{"/Nutzdaten"};
  ObjectFactory factory_;
  kamso::host::HostRequest request_;
  kamso::testing::TemporaryFolder folder_;
  TemplateRenderer renderer_;
};

TEST_F(TemplateRendererTest, DrivesFixationConditionsAndAttendantsOverTheBlock) {
  ASSERT_EQ(render(page("EchoFixation", "Haupt",
                        "<bedingung auswerten=\"ModeCondition\">"
                        "<parameter name=\"modus\" wert=\"1\"/></bedingung>")),
            0);

  // The order of the lines is part of the check: exports first, then conditions, then the walk in
  // the page's order. The host's own condition leaves no line, and neither do "export.fehlt" and
  // the field the block lacks.
  EXPECT_EQ(output(),
            "export export.feld=Wert: 12\n"
            "export export.modus=1\n"
            "bedingung kopie ModeCondition=ja\n"
            "text Kopf\n"
            "feld /A/G/Betrag==12@Bogen/1||Zahl|\n"
            "feld /A/G/Betrag==34@Bogen/1||Zahl|\n");
  EXPECT_EQ(renderer_.getWrittenFiles(), std::vector<std::string>{(folder_.path() / "Block.pdf").string()});
}

// A Vordruck none of whose fields the block holds is left out and takes no
// number; one without fields is always walked.
TEST_F(TemplateRendererTest, WalksOnlyTheVordruckeWhoseFieldsTheBlockHolds) {
  const std::string pageDescription = withEchoAttendant(
      "<laufdaten>"
      "<vordruck name=\"Fremd\"><block><statischerinhalt>Fremder Titel</statischerinhalt>"
      "<feld pfad=\"/A/H/Anderes\" zeile=\"1\"/></block></vordruck>"
      "<vordruck name=\"Bogen\"><block><statischerinhalt>Titel</statischerinhalt>"
      "<feld pfad=\"/A/H/Anderes\" zeile=\"1\"/><feld pfad=\"/A/G/Betrag\" zeile=\"2\"/></block></vordruck>"
      "<vordruck name=\"Anhang\"><block><statischerinhalt>Ohne Felder</statischerinhalt></block></vordruck>"
      "</laufdaten></vimoprint>");
  ASSERT_EQ(render(pageDescription), 0);
  // "Fremd" disappears together with its static text, and "Bogen" gets number 1 although it is
  // second on the page. In "Bogen" one known field is enough; the unknown one beside it just gives
  // no line.
  EXPECT_EQ(output(),
            "text Titel\n"
            "feld /A/G/Betrag=12@Bogen/1||Zahl|\n"
            "feld /A/G/Betrag=34@Bogen/1||Zahl|\n"
            "text Ohne Felder\n");
}

// The same lines the text trace writes to its file for this page, here for the tests that read
// them from the records.
const std::string kWalkLines =
    "export export.feld=Wert: 12\n"
    "export export.modus=1\n"
    "bedingung kopie ModeCondition=ja\n"
    "text Kopf\n"
    "feld /A/G/Betrag==12@Bogen/1||Zahl|\n"
    "feld /A/G/Betrag==34@Bogen/1||Zahl|\n";

const std::string kModeOne =
    "<bedingung auswerten=\"ModeCondition\"><parameter name=\"modus\" wert=\"1\"/></bedingung>";

TEST_F(TemplateRendererTest, WalkOnlyKeepsTheLinesInMemoryAndWritesNoFile) {
  ASSERT_EQ(render(page("EchoFixation", "Haupt", kModeOne), RenderOutput::walkOnly), 0);
  ASSERT_EQ(renderer_.getRecords().size(), 1u);
  EXPECT_EQ(renderer_.getRecords()[0].lines, kWalkLines);
  // The record still names the path a written file would have had, although the folder stays
  // empty.
  EXPECT_EQ(renderer_.getRecords()[0].path, (folder_.path() / "Block.pdf").string());
  EXPECT_TRUE(renderer_.getWrittenFiles().empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(TemplateRendererTest, ParsesAPageDescriptionOncePerRequest) {
  const std::string description = page("EchoFixation", "Haupt", kModeOne);
  ASSERT_EQ(render(description, RenderOutput::walkOnly), 0);
  ASSERT_EQ(renderAgain(description, "D:\\pdf\\Zwei.pdf"), 0);
  ASSERT_EQ(renderAgain(description, "D:\\pdf\\Drei.pdf"), 0);
  // Three renders of the same text with three PDF names cost one parse, so the description alone
  // decides whether the parsed page is used again.
  EXPECT_EQ(renderer_.getParseCount(), 1);
  ASSERT_EQ(renderer_.getRecords().size(), 3u);
  // The third record has to equal a first one; a parsed page changed by the earlier walks would
  // show here.
  EXPECT_EQ(renderer_.getRecords()[2].lines, kWalkLines);
  // Another description is parsed anew, and a refused one is not kept.
  ASSERT_EQ(renderAgain(page("EchoFixation", "Haupt", "")), 0);
  EXPECT_EQ(renderer_.getParseCount(), 2);
  EXPECT_EQ(renderAgain("kein XML"), kRenderPageDescriptionInvalid);
  EXPECT_EQ(renderAgain("kein XML"), kRenderPageDescriptionInvalid);
  // The count covers attempts, not successes: two for the valid descriptions and one for each of
  // the two refusals, because a refused text is parsed again when it comes back.
  EXPECT_EQ(renderer_.getParseCount(), 4);
}

TEST_F(TemplateRendererTest, PdfHoldsTitleHeaderTextsLabelsAndValues) {
  // Added before the render, with umlaut, sharp s and euro sign, to follow characters outside
  // ASCII from the block to the page.
  zym2::testing::fill(block_, {{"/A/G/Betrag", {1, 3, 1}, "Größe 5 €"}});
  ASSERT_EQ(render(page("EchoFixation", "Haupt", kModeOne), RenderOutput::pdf), 0);
  const std::string pdf = (folder_.path() / "Block.pdf").string();
  EXPECT_EQ(renderer_.getWrittenFiles(), std::vector<std::string>{pdf});
  EXPECT_EQ(kamso::testing::qpdfCheck(pdf), 0);
  const std::string text = kamso::testing::pdfText(pdf);
  for (const char* expected : {"Bogen", "Wert: 12", "Kopf", "Betrag", "=12@Bogen/1", "=34@Bogen/1",
                               "=Größe 5 €@Bogen/1", "Zahl", "Seite 1 von 1"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
  }
  // The walk's lines are not what a PDF holds.
  EXPECT_EQ(text.find("export.modus"), std::string::npos);
}

// The page head, foot and empty-block lines: variables from the exports,
// the walk and the globals, a line of labels without value left out, the
// conditions evaluated by the factory's class or as the host's own.
const std::string kLayoutPage = withEchoAttendant(
    "<fixierungen><fixierungsklasse klasse=\"EchoFixation\"><variable name=\"feld\" "
    "wert=\"/A/G/Betrag\"/></fixierungsklasse>"
    "<ausgabe vorlage=\"kopf\" stil=\"titel\"/><ausgabe vorlage=\"wenn\"/><ausgabe vorlage=\"wennNicht\"/>"
    "<ausgabe vorlage=\"nie\"/><ausgabe vorlage=\"fuss\" bereich=\"fuss\" spalte=\"rechts\"/>"
    "<ausgabe vorlage=\"leer\" bereich=\"leer\"/></fixierungen>"
    "<globalevariablen><variable name=\"text.betrag\" wert=\"Betrag:\"/></globalevariablen>"
    "<laufdaten><vordruck name=\"Bogen\" bezeichnung=\"Der Bogen\">"
    "<block><feld pfad=\"/A/G/Betrag\" zeile=\"3\"/></block>"
    "<block><statischerinhalt>Ohne Werte</statischerinhalt><feld pfad=\"/A/G/Fehlt\"/></block>"
    "</vordruck></laufdaten>"
    "<formatvorlagen>"
    "<vorlage name=\"kopf\" text=\"${ausgabe.vordruck.bezeichnung}&#10;${text.betrag} ${export.feld}&#10;"
    "${text.betrag} ${export.fehlt}&#10;  ${export.modus}   ${export.fehlt}  \"/>"
    "<bedingtevorlage name=\"wenn\" text=\"Modus eins\"><bedingung auswerten=\"Bedingung_variablenWert\">"
    "<parameter name=\"variable\" wert=\"export.modus\"/><parameter name=\"wert\" wert=\"1\"/></bedingung>"
    "<bedingung auswerten=\"ModeCondition\"><parameter name=\"modus\" wert=\"1\"/></bedingung>"
    "</bedingtevorlage>"
    "<bedingtevorlage name=\"wennNicht\" text=\"Gesetzt\"><bedingung auswerten=\"Bedingung_istGesetzt\">"
    "<parameter name=\"variable\" wert=\"export.fehlt\"/></bedingung></bedingtevorlage>"
    "<bedingtevorlage name=\"nie\" text=\"Nie\"><bedingung auswerten=\"Bedingung_desHosts\"/></bedingtevorlage>"
    "<vorlage name=\"fuss\" text=\"Seite ${ausgabe.seite} von ${ausgabe.seiten}\"/>"
    "<vorlage name=\"leer\" text=\"Keine Angaben\"/>"
    "</formatvorlagen></vimoprint>");

TEST_F(TemplateRendererTest, RendersTheLayoutsOfTheOutputList) {
  // A template is put out only if all its conditions hold. "wenn" has two that are true.
  // "wennNicht" asks for "export.fehlt", which nobody sets, and "nie" depends on the host's own
  // condition; both stay out, the latter without even a condition line.
  ASSERT_EQ(render(kLayoutPage, RenderOutput::walkOnly), 0);
  ASSERT_EQ(renderer_.getRecords().size(), 1u);
  // The template "kopf" has four lines, of which three remain. "Betrag: ${export.fehlt}" goes
  // because its variable has no value, label or not, and the last one shrinks from "  1     " to
  // "1". The foot keeps its placeholders, as page numbers exist only once pages are laid out. The
  // second block has no values and so gets the text of "leer".
  EXPECT_EQ(renderer_.getRecords()[0].lines,
            "export export.feld=Wert: 12\n"
            "export export.modus=1\n"
            "bedingung wenn Bedingung_variablenWert=ja\n"
            "bedingung wenn ModeCondition=ja\n"
            "bedingung wennNicht Bedingung_istGesetzt=nein\n"
            "ausgabe kopf=Der Bogen\n"
            "ausgabe kopf=Betrag: Wert: 12\n"
            "ausgabe kopf=1\n"
            "ausgabe wenn=Modus eins\n"
            "ausgabe fuss=Seite ${ausgabe.seite} von ${ausgabe.seiten}\n"
            "feld /A/G/Betrag=12@Bogen/1||Zahl|\n"
            "feld /A/G/Betrag=34@Bogen/1||Zahl|\n"
            "text Ohne Werte\n"
            "ausgabe leer=Keine Angaben\n");
}

TEST_F(TemplateRendererTest, PdfCarriesTheHeadAndFootOnEveryPage) {
  // Adds 77 values, 3 to 79, to the two from the constructor: 79 rows, enough for a second page
  // but not for a third.
  for (int k = 3; k < 80; ++k) zym2::testing::fill(block_, {{"/A/G/Betrag", {1, k, 1}, std::to_string(k)}});
  ASSERT_EQ(render(kLayoutPage, RenderOutput::pdf), 0);
  const std::string text = kamso::testing::pdfText((folder_.path() / "Block.pdf").string());
  EXPECT_EQ(text.find("${"), std::string::npos) << text;
  std::vector<std::string> pages;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\f', start);
    if (end == std::string::npos) end = text.size();
    // Skips pieces of blanks and line ends alone, such as what may follow the last form feed. For
    // such a piece the search stops at the form feed itself, which is not before `end`.
    if (text.find_first_not_of(" \n", start) < end) pages.push_back(text.substr(start, end - start));
  }
  // An assertion, since the checks below read pages[1] and expect "von 2".
  ASSERT_EQ(pages.size(), 2u) << text;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    EXPECT_NE(pages[page].find("Der Bogen"), std::string::npos) << pages[page];
    EXPECT_NE(pages[page].find("Modus eins"), std::string::npos) << pages[page];
    EXPECT_NE(pages[page].find("Seite " + std::to_string(page + 1) + " von 2"), std::string::npos) << pages[page];
  }
  // The block without values is the last on the page description, so its text has to come after
  // all the rows, on the second page.
  EXPECT_NE(pages[1].find("Keine Angaben"), std::string::npos) << pages[1];
  EXPECT_EQ(text.find("Nie"), std::string::npos);
  EXPECT_EQ(text.find("Gesetzt"), std::string::npos);
}

// A field the attendants give no Kennzahl shows none, not the one before.
TEST_F(TemplateRendererTest, AFieldsVariablesAreGoneBeforeTheNextField) {
  // The model gives this path no "Feldtyp", so EchoAttendant sets no Kennzahl for it. It comes
  // after /A/G/Betrag on the page, where a "Zahl" left in the local store would show in its line.
  zym2::testing::fill(block_, {{"/A/G/Text", {1, 1, 1}, "frei"}});
  const std::string pageDescription = withEchoAttendant(
      "<laufdaten><vordruck name=\"Bogen\"><block>"
      "<feld pfad=\"/A/G/Betrag\" zeile=\"1\"/><feld pfad=\"/A/G/Text\" zeile=\"2\"/>"
      "</block></vordruck></laufdaten></vimoprint>");
  ASSERT_EQ(render(pageDescription, RenderOutput::walkOnly), 0);
  EXPECT_EQ(renderer_.getRecords()[0].lines,
            "feld /A/G/Betrag=12@Bogen/1||Zahl|\n"
            "feld /A/G/Betrag=34@Bogen/1||Zahl|\n"
            "feld /A/G/Text=frei@Bogen/1|||\n");
}

struct FailureCase {
  std::string name;
  std::string pageDescription;
  int code;
};

// TemplateRendererTest already derives from Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RendererFailureTest : public TemplateRendererTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RendererFailureTest, WritesNothing) {
  EXPECT_EQ(render(GetParam().pageDescription), GetParam().code);
  EXPECT_TRUE(renderer_.getWrittenFiles().empty());
  // A refused description says why; a class it cannot make is the code's.
  EXPECT_EQ(renderer_.getLastError().empty(), GetParam().code != kRenderPageDescriptionInvalid)
      << renderer_.getLastError();
}

// "NoRunData" is well-formed with the right root but has no laufdaten. "FixationOfAnotherKind"
// names a class the factory can make, only it is an attendant and no fixation. "Neben" is listed
// for use without a komponente of that name. The case names become part of the test names and so
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, RendererFailureTest,
    ::testing::Values(FailureCase{"NoDocument", "kein XML", kRenderPageDescriptionInvalid},
                      FailureCase{"AnotherRoot", "<notatemplate/>", kRenderPageDescriptionInvalid},
                      FailureCase{"NoRunData", "<vimoprint><globalevariablen/></vimoprint>",
                                  kRenderPageDescriptionInvalid},
                      FailureCase{"UnknownFixation", page("Fehlt", "Haupt", ""), kRenderClassUnknown},
                      FailureCase{"FixationOfAnotherKind", page("EchoAttendant", "Haupt", ""), kRenderClassUnknown},
                      FailureCase{"UnknownComponent", page("EchoFixation", "Haupt,Neben", ""), kRenderClassUnknown}),
    [](const auto& test) { return test.param.name; });

TEST_F(TemplateRendererTest, ExceptionsOfThePrintClassesPass) {
  EXPECT_THROW(
      render(page("EchoFixation", "Haupt",
                  "<bedingung auswerten=\"ModeCondition\"><parameter name=\"werfen\" wert=\"\"/></bedingung>")),
      PrintException);
  // render() replaces the renderer before the walk begins, so this asks the very renderer that the
  // exception passed through.
  EXPECT_TRUE(renderer_.getWrittenFiles().empty());
}

// A path's values are printed in the block's order whether or not they follow
// one another there and wherever the print data's field lookup starts.
struct OrderCase {
  std::string name;
  std::vector<std::string> paths;  // the block's values in its order
  std::size_t lookupSkips;         // values findField passes over after the first occurrence
  std::string expected;
};

// GoogleTest finds this by its name and the argument's namespace, and shows the case's name in
// messages instead of the bytes of the struct.
void PrintTo(const OrderCase& orderCase, std::ostream* out) { *out << orderCase.name; }

// Print data over a list of values in a given order, each value its path and
// position.
class ListPrintDaten final : public testing::EmptyPrintDaten {
 public:
  // Each value is its own identifier, so a cursor can hand out a pointer to it without building
  // anything.
  struct Value : vimo::plugin2::iface::IPrintIdentifier {
    std::string name;
    std::vector<int> indices;
    std::string wert;
    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndices() const override { return indices; }
    int getUsb() const override { return -2; }
    const std::string& getIndexLieferung() const override { return name; }
  };

  // Holds a reference to the list of the ListPrintDaten that made it and so must not outlive it.
  // hasNext() asks whether the current position holds a value, so a loop reads first and calls
  // next() afterwards.
  class Cursor final : public Iterator {
   public:
    Cursor(const std::vector<Value>& values, std::size_t at) : values_(values), at_(at) {}
    bool hasNext() const override { return at_ < values_.size(); }
    void next() override { ++at_; }
    const Identifier* getIdentifier() const override { return &values_[at_]; }
    std::string getWert() const override { return values_[at_].wert; }

   private:
    const std::vector<Value>& values_;
    std::size_t at_;
  };

  ListPrintDaten(const std::vector<std::string>& paths, std::size_t lookupSkips) : lookupSkips_(lookupSkips) {
    for (const std::string& path : paths) {
      values_.push_back({});
      values_.back().name = path;
      // Read after the push_back, so positions count from 1: the first value gets index 1 and the
      // text "1". The expected lines therefore tell each value's place in the block.
      values_.back().indices = {static_cast<int>(values_.size())};
      values_.back().wert = std::to_string(values_.size());
    }
  }

  // Gives a new cursor on the first value with each call; nothing in this class keeps or deletes
  // it.
  Iterator* createIterator() const override { return new Cursor(values_, 0); }
  bool findField(const std::string& path, std::shared_ptr<Iterator>& iterator) const override {
    for (std::size_t at = 0; at < values_.size(); ++at) {
      if (values_[at].name != path) continue;
      // The minimum stops the cursor at the end of the list. With four values, /A/Y at position 3
      // and one skip, it starts at 4 and has nothing to read, though the path is there and the
      // answer is true. The iterator is left untouched when the path is missing.
      iterator = std::make_shared<Cursor>(values_, std::min(at + lookupSkips_, values_.size()));
      return true;
    }
    return false;
  }

 private:
  std::vector<Value> values_;
  std::size_t lookupSkips_;
};

class RendererOrderTest : public TemplateRendererTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RendererOrderTest, PrintsEveryValueOfAPathInTheBlocksOrder) {
  // /A/Z is on the page but in none of the blocks, and /A/W is in two blocks but not on the page;
  // neither may give a line.
  const std::string pageDescription = withEchoAttendant(
      "<laufdaten><vordruck name=\"Bogen\"><block>"
      "<feld pfad=\"/A/X\" zeile=\"1\"/><feld pfad=\"/A/Y\" zeile=\"2\"/><feld pfad=\"/A/Z\" zeile=\"3\"/>"
      "</block></vordruck></laufdaten></vimoprint>");
  ListPrintDaten printDaten(GetParam().paths, GetParam().lookupSkips);
  // No output directory and no globals are needed: walkOnly writes no file, and this page has
  // neither fixation nor condition that would read the mode.
  TemplateRendererSettings settings;
  settings.output = RenderOutput::walkOnly;
  TemplateRenderer renderer(settings);
  ASSERT_EQ(renderer.render(request_, &printDaten, factory_, {}, pageDescription, false, nullptr, false), 0);
  ASSERT_EQ(renderer.getRecords().size(), 1u);
  EXPECT_EQ(renderer.getRecords()[0].lines, GetParam().expected);
}

// The page's fields set the outer order and the block the inner one. In "Interleaved" /A/X stands
// at 1 and 3 and /A/Y at 2 and 5, so the lines run 1, 3, 2, 5. In "LookupStartsPastTheFirst" the
// lookup for /A/X begins at its second value and the one for /A/Y past its only one, yet 1 to 4
// must all be printed.
INSTANTIATE_TEST_SUITE_P(
    Blocks, RendererOrderTest,
    ::testing::Values(OrderCase{"OneAfterTheOther",
                                {"/A/X", "/A/X", "/A/Y", "/A/W"},
                                0,
                                "feld /A/X=1@Bogen/1|||\nfeld /A/X=2@Bogen/1|||\nfeld /A/Y=3@Bogen/1|||\n"},
                      OrderCase{"Interleaved",
                                {"/A/X", "/A/Y", "/A/X", "/A/W", "/A/Y"},
                                0,
                                "feld /A/X=1@Bogen/1|||\nfeld /A/X=3@Bogen/1|||\n"
                                "feld /A/Y=2@Bogen/1|||\nfeld /A/Y=5@Bogen/1|||\n"},
                      OrderCase{"LookupStartsPastTheFirst",
                                {"/A/X", "/A/X", "/A/X", "/A/Y"},
                                1,
                                "feld /A/X=1@Bogen/1|||\nfeld /A/X=2@Bogen/1|||\nfeld /A/X=3@Bogen/1|||\n"
                                "feld /A/Y=4@Bogen/1|||\n"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace vimo::print2
