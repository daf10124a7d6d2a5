// The built-in print template: the packed bytes inflate to the template file,
// and the file holds what the plug-in's print classes read from it.
#include "resources/BuiltInTemplate.hpp"

#include <map>
#include <set>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "tests/support/PackedStreams.hpp"
#include "util/xml/XmlElementTree.hpp"

namespace vimo::kamso::resources {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using vimo::util::xml::XmlElement;

// Checks a packed template in two ways: as bytes, which must inflate to the XML source file, and
// as an element tree, whose structure and values are compared with literals and with the metadata
// of the generated validator. The tree is parsed from the source file and not from the packed
// bytes, so the structural tests speak for the packed template only together with the first test.
// File text, tree and validator are function-local statics, built on first use and then shared by
// the tests for reading. The depth limit here is handed to the parser when the tree is built.
constexpr std::size_t kMaxDepth = 50;

// The file is read on the first call, and the same string is returned from then on, so the
// reference stays valid for all tests of the process.
const std::string& templateFile() {
  static const std::string text = testsupport::sourceFile("resources/2026_kamso.xml");
  return text;
}

// The lambda runs once, on the first call. Element pointers and references taken from this tree
// stay usable across tests because the static root is const and lives until the process ends.
const XmlElement& templateRoot() {
  static const XmlElement root = [] {
    XmlElement parsed;
    std::string error;
    if (!vimo::util::xml::parseXmlElementTree(templateFile(), parsed, error, kMaxDepth)) {
      // ADD_FAILURE is used because the fatal macros return without a value, which this lambda
      // cannot do. The failure is recorded for the test that triggers the parse; later tests get
      // the cached result without a second report.
      ADD_FAILURE() << error;
    }
    return parsed;
  }();
  return root;
}

// Turns a missing element into an exception, which googletest reports as a failure of the running
// test. Returning a reference lets lookups be nested without null checks; the second argument only
// feeds the message, for example "no fixierungen".
const XmlElement& required(const XmlElement* element, const char* what) {
  if (element == nullptr) throw std::runtime_error(std::string("no ") + what);
  return *element;
}

TEST(BuiltInTemplate, IsOneZlibStreamOfTheTemplateFile) {
  ASSERT_NE(builtInTemplate(), nullptr);
  // The next two checks index bytes 0 and 1, so a shorter stream has to stop the test here.
  ASSERT_GE(builtInTemplatePackedSize(), 2u);
  // 0x78 0xDA is a zlib header: deflate with a 32 KB window, then the flags of the highest
  // compression level. Read as one number it is 30938 = 31 * 998, the multiple of 31 the format
  // demands.
  EXPECT_EQ(builtInTemplate()[0], 0x78);
  EXPECT_EQ(builtInTemplate()[1], 0xDA);
  EXPECT_STREQ(kBuiltInTemplateUris[0], "2026_kamso.xml");
  // Entry 1 closes the parallel arrays with a null pointer and a size of 0, so entry 0 is the
  // single template they hold.
  EXPECT_EQ(kBuiltInTemplateData[1], nullptr);
  EXPECT_EQ(kBuiltInTemplatePackedSizes[1], 0u);
  EXPECT_EQ(builtInTemplateUnpackedSize(), templateFile().size());
  // Compares the whole content, so an edit to the XML file fails here until the packed bytes and
  // their sizes are generated again.
  EXPECT_EQ(testsupport::inflateExactly(builtInTemplate(), builtInTemplatePackedSize(), builtInTemplateUnpackedSize()),
            templateFile());
}

TEST(BuiltInTemplate, RootNamesTheFormYearAndLabel) {
  const XmlElement& root = templateRoot();
  EXPECT_EQ(root.name, "vimoprint");
  // The map is compared as a whole, so an additional attribute fails as well as a changed one. The
  // parentheses around the expected map keep the preprocessor from splitting it at its commas.
  EXPECT_EQ(
      root.attributes,
      (std::map<std::string, std::string>{
          {"template", "anmst"}, {"tq-veranlagungszeitraum", "2026"}, {"tq-datenart", "Kamso"}, {"tq-label", "6.0"}}));
  // The counts 11, 20 and 48 pin the size of each group; adding or removing an entry in the
  // template means changing the number here too.
  EXPECT_THAT(root.childrenNamed("registrierklasse"), SizeIs(11));
  const XmlElement& fixations = required(root.child("fixierungen"), "fixierungen");
  EXPECT_THAT(fixations.childrenNamed("ausgabe"), SizeIs(20));
  EXPECT_THAT(required(root.child("globalevariablen"), "globalevariablen").variables(), SizeIs(48));
}

// Both configurations drive the same three components.
TEST(BuiltInTemplate, BothConfigurationsUseThePublisherAndTheMainAttendant) {
  // Collected in document order and compared after the loop. That last check also catches a
  // template without configurations, for which the loop body would never run.
  std::vector<std::string> names;
  for (const XmlElement* configuration :
       required(templateRoot().child("konfigurationen"), "konfigurationen").childrenNamed("konfiguration")) {
    names.push_back(configuration->attribute("name"));
    EXPECT_EQ(configuration->attribute("typ"), "pdf");
    // Both maps are keyed by the component's name, so a second component of the same name would
    // replace the first rather than add an entry.
    std::map<std::string, std::string> classes;
    std::map<std::string, std::map<std::string, std::string>> variables;
    for (const XmlElement* component : configuration->childrenNamed("komponente")) {
      classes[component->attribute("name")] = component->attribute("klasse");
      variables[component->attribute("name")] = component->variables();
    }
    EXPECT_EQ(classes, (std::map<std::string, std::string>{{"FormatTemplateRenderer", "FormatTemplateRendererIndexed"},
                                                           {"PropertyPublisherAttendant", "PropertyPublisherAttendant"},
                                                           {"MainIteratorAttendant", "BasicIteratorAttendant"}}));
    // Subscripting creates an empty entry for an unknown component or variable, so a missing one
    // shows up as a mismatch against an empty text and not as a crash.
    EXPECT_EQ(variables["FormatTemplateRenderer"]["benutzeKomponenten"],
              "PropertyPublisherAttendant,MainIteratorAttendant");
    EXPECT_EQ(variables["PropertyPublisherAttendant"]["exportModus"], "MAPPING");
  }
  EXPECT_THAT(names, ElementsAre("swhersteller", "server"));
}

// One expected variable, shared by the two parameterised suites below. The pointers refer to
// string literals, so copying a case is harmless.
struct VariableCase {
  const char* name;
  const char* value;
};

// Found by googletest through argument-dependent lookup. Without it a failing case would be
// printed as the raw bytes of the struct instead of the variable's name.
void PrintTo(const VariableCase& c, std::ostream* out) { *out << c.name; }

class FixationVariable : public ::testing::TestWithParam<VariableCase> {};

TEST_P(FixationVariable, HasItsValue) {
  const std::vector<const XmlElement*> classes =
      required(templateRoot().child("fixierungen"), "fixierungen").childrenNamed("fixierungsklasse");
  // Has to be fatal, since the following checks read element 0. It also rules out a second class
  // whose variables would go unchecked.
  ASSERT_THAT(classes, SizeIs(1));
  EXPECT_EQ(classes[0]->attribute("klasse"), "KamsoVorbereitung");
  EXPECT_EQ(classes[0]->variables()[GetParam().name], GetParam().value);
}

// Values are compared exactly, so the trailing blanks in "Steuernummer " and "Telefon: " count.
// The two adjacent literals of feldvariablen.feldids.optional join into one text of three paths,
// separated by commas without blanks.
INSTANTIATE_TEST_SUITE_P(
    Template, FixationVariable,
    ::testing::Values(
        VariableCase{"feldid.stpfl1.vorname", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname"},
        VariableCase{"feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"},
        VariableCase{"prefix.steuernummer", "Steuernummer "},
        VariableCase{"prefix.programmversion", "gedruckt mit KELBON:"}, VariableCase{"stpfl.name.optional", "ja"},
        VariableCase{"feldvariablen.feldids.optional",
                     "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz10,/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz22,"
                     "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz38"},
        VariableCase{"prefix.feldvariablen", "export.feld."}, VariableCase{"absender.prefix.telefonnr", "Telefon: "},
        VariableCase{"absender.prefix.email", "E-Mail: "},
        VariableCase{"absender.datenlieferant.ueberschrift", "Übermittelt von:"},
        VariableCase{"absender.unternehmer.ueberschrift", "Im Auftrag von:"},
        VariableCase{"absender.berater.ueberschrift", "Bei Rückfragen wenden Sie sich bitte an:"}));

TEST(BuiltInTemplate, FixationExportsTheHeaderAndFirstSender) {
  // The second argument of the outer call is just the wording for a missing element; the lookup
  // itself is for "fixierungsklasse".
  const XmlElement& fixation =
      required(required(templateRoot().child("fixierungen"), "fixierungen").child("fixierungsklasse"), "class");
  EXPECT_EQ(fixation.attribute("exportvariablen"),
            "export.meta.finanzamtname,export.anmeldungszeitraum,export.steuernummer,export.meta.unterfallart,"
            "export.absender.1.name,export.absender.1.strasseMitHausNr,export.absender.1.plzort");
}

// A suite of its own, because the same kind of case is looked up in another section of the
// template.
class GlobalVariable : public ::testing::TestWithParam<VariableCase> {};

TEST_P(GlobalVariable, HasItsValue) {
  EXPECT_EQ(required(templateRoot().child("globalevariablen"), "globalevariablen").variables()[GetParam().name],
            GetParam().value);
}

// The placeholder ${wert} is expected literally: the test reads the stored text and nothing is
// substituted.
INSTANTIATE_TEST_SUITE_P(Template, GlobalVariable,
                         ::testing::Values(VariableCase{"layout.pdf.zeilenabstand.erstesFeldImBlock", "2"},
                                           VariableCase{"k_true_drucktext", "${wert} (= Ja)"},
                                           VariableCase{"k_true_kennzahltext", "${wert} (= Ja)"},
                                           VariableCase{"k_false_drucktext", "${wert} (= Nein)"},
                                           VariableCase{"k_false_kennzahltext", "${wert} (= Nein)"}));

// The plug-in's conditions once each, besides the host's own.
TEST(BuiltInTemplate, LayoutsNameEachPluginConditionOnce) {
  // Counts across all conditional layouts together. A condition named in two of them would reach
  // 2, and a name outside the expected five would add an entry; either makes the maps differ.
  std::map<std::string, int> uses;
  for (const XmlElement* layout :
       required(templateRoot().child("formatvorlagen"), "formatvorlagen").childrenNamed("bedingtevorlage")) {
    for (const XmlElement* condition : layout->childrenNamed("bedingung")) ++uses[condition->attribute("auswerten")];
  }
  EXPECT_EQ(uses, (std::map<std::string, int>{{"Bedingung_nichtFuerFABestimmt", 1},
                                              {"Bedingung_istVorschau", 1},
                                              {"Bedingung_variablenWert", 1},
                                              {"Bedingung_istWahr", 1},
                                              {"Bedingung_istGesetzt", 1}}));
}

// The model is reached through the validator, so the validator is static and outlives the
// references handed out here.
const kelbonrules_54_0::IMetaDatenartVZApp& formModel() {
  static const vimo_kamso_2026::TQValidator_vimo_kamso_2026 validator;
  return *validator.getMeta();
}

// The cast demands that the stored value is exactly a std::string and throws otherwise. The text
// is returned as a copy, so callers hold no reference into the boost::any.
std::string textOf(const kelbonrules_54_0::IMetaEntity& entity, const char* key) {
  return boost::any_cast<const std::string&>(entity.getWert(key));
}

// Each section prints under its own title: a Vordruck named after the
// section's container, whose first text is the title.
TEST(BuiltInTemplate, RunDataIsOneVordruckPerSectionWithItsTitle) {
  std::vector<std::string> names;
  std::set<std::string> titles;
  for (const XmlElement* vordruck :
       required(templateRoot().child("laufdaten"), "laufdaten").childrenNamed("vordruck")) {
    names.push_back(vordruck->attribute("name"));
    const XmlElement& first = required(vordruck->child("block"), "block");
    // Guards the front() calls below, which are undefined on an empty list.
    ASSERT_FALSE(first.children.empty());
    EXPECT_EQ(first.children.front().name, "statischerinhalt");
    titles.insert(first.children.front().text);
  }
  EXPECT_THAT(names, ElementsAre("Kamsobogen", "Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung"));
  // The set drops repeats, so three titles for three Vordrucke means that no two share one.
  EXPECT_THAT(titles, SizeIs(3));
}

// Every field of a section is printed once in its Vordruck, in a row of its
// own with its label; the field's line is the model's where it has one.
TEST(BuiltInTemplate, EveryFieldOfASectionHasItsLabelledRow) {
  for (const XmlElement* vordruck :
       required(templateRoot().child("laufdaten"), "laufdaten").childrenNamed("vordruck")) {
    // The name attribute doubles as the last path step: "Kamsobogen" gives
    // "/Anmeldungssteuern/Steuerfall/Kamsobogen", the key for the container lookup.
    const std::string section = "/Anmeldungssteuern/Steuerfall/" + vordruck->attribute("name");
    EXPECT_FALSE(vordruck->attribute("bezeichnung").empty()) << section;
    const auto* container = boost::any_cast<const kelbonrules_54_0::IMetaContainer*>(
        formModel().getWertParams("MetaContainer", {boost::any(section)}));
    ASSERT_NE(container, nullptr) << section;
    std::set<std::string> modelPaths;
    for (const auto* field :
         boost::any_cast<const std::vector<const kelbonrules_54_0::IMetaFeld*>&>(container->getWert("FelderListe"))) {
      modelPaths.insert(textOf(*field, "PfadName"));
    }
    // A multiset keeps repeats, which the size comparison at the end needs in order to notice a
    // field printed twice.
    std::multiset<std::string> printed;
    std::set<std::string> labels;
    for (const XmlElement* block : vordruck->childrenNamed("block")) {
      for (const XmlElement* element : block->childrenNamed("feld")) {
        const std::string path = element->attribute("pfad");
        printed.insert(path);
        EXPECT_FALSE(element->attribute("bezeichnung").empty()) << path;
        // insert() reports false for a label already seen. The set is new for each Vordruck, so
        // the same label may occur in two of them.
        EXPECT_TRUE(labels.insert(element->attribute("bezeichnung")).second) << "label twice: " << path;
        const auto field = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(
            formModel().getWertParams("MetaFeld", {boost::any(path)}));
        ASSERT_NE(field, nullptr) << path;
        const std::string line = textOf(*field, "VordruckZeilennummer");
        // An empty line number means the model prescribes none; then the row only has to carry a
        // positive number.
        if (!line.empty()) {
          EXPECT_EQ(element->attribute("zeile"), line) << path;
        }
        // std::stoi throws when the attribute does not start with a number, which ends the test
        // with an exception.
        EXPECT_GT(std::stoi(element->attribute("zeile")), 0) << path;
      }
    }
    // Set equality finds missing and unknown fields, the sizes find repeats: paths a, a, b equal
    // the model's {a, b} as a set, but 3 is not 2.
    EXPECT_EQ(std::set<std::string>(printed.begin(), printed.end()), modelPaths) << section;
    EXPECT_EQ(printed.size(), modelPaths.size()) << section;
  }
}

// A misspelt path would leave its line out of every print without a word.
TEST(BuiltInTemplate, EveryFieldPathIsAFieldOfTheForm) {
  std::vector<std::string> paths;
  for (const XmlElement* vordruck :
       required(templateRoot().child("laufdaten"), "laufdaten").childrenNamed("vordruck")) {
    for (const XmlElement* block : vordruck->childrenNamed("block")) {
      for (const XmlElement* field : block->childrenNamed("feld")) paths.push_back(field->attribute("pfad"));
    }
  }
  // A copy of the variables, since subscripting needs a map that can be modified.
  std::map<std::string, std::string> fixation =
      required(required(templateRoot().child("fixierungen"), "fixierungen").child("fixierungsklasse"), "class")
          .variables();
  paths.push_back(fixation["feldid.stpfl1.vorname"]);
  paths.push_back(fixation["feldid.stpfl1.nachname"]);
  std::stringstream optional(fixation["feldvariablen.feldids.optional"]);
  // Splits the list at its commas; blanks are not trimmed, so one after a comma would become part
  // of the path and spoil the lookup.
  for (std::string path; std::getline(optional, path, ',');) paths.push_back(path);
  // Keeps the loop below from passing on a nearly empty list, for instance when the blocks were
  // not found.
  ASSERT_GT(paths.size(), 10u);
  for (const std::string& path : paths) {
    const auto field =
        boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(formModel().getWertParams("MetaFeld", {boost::any(path)}));
    // Not fatal, so one run names each unknown path.
    EXPECT_NE(field, nullptr) << path;
  }
}

}  // namespace
}  // namespace vimo::kamso::resources
