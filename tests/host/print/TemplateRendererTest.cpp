// The stand-in renderer driving print classes over the print data of a block.
#include "host/print/TemplateRenderer.hpp"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comp/vimozym2/print/PrintDaten.hpp"
#include "host/HostRequest.hpp"
#include "host/print/FormatConditionalAssignmentPredicate.hpp"
#include "host/print/FormatFixationExternalClass.hpp"
#include "host/print/IteratorAttendant.hpp"
#include "host/print/PrintException.hpp"
#include "tests/comp/vimozym2/print/PrintDatenTesting.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace vimo::print2 {
namespace {

using kelbonrules_54_0::testing::FakeMetaModel;
using vimo::zym2::testing::ModelValidator;

// Exports the configured field with a prefix and the host's operating mode.
class EchoFixation : public FormatFixationExternalClass, public BaseObject {
 public:
  void fixate(FormatState* state, BaseIntrusivePtr<BaseObject>, SimplyTypedMap* configuration,
              SimplyTypedMap* exports) override {
    std::string field;
    configuration->getStringVariable("feld", field);
    exportDataField(state, field, exports, "export.feld", false, "Wert: ");
    BaseIntrusivePtr<FormatStateVariables> globals;
    std::string mode;
    if (getVariables(state, kScopeGlobal, globals)) globals->getStringVariable("vimo.betriebsmodus", mode);
    exports->setStringVariable("export.modus", mode);
  }
};

// Writes the field output variables from its configured prefix.
class EchoAttendant : public IteratorAttendant {
 public:
  void initialize() override { getConfigVariables()->getStringVariable("praefix", prefix_); }
  void beginVordruck(FormatState*, formatting::templates::indexed::FormatTemplateInstanceAbstract* instance,
                     int number) override {
    vordruck_ = instance->getTemplate().getVordruckName() + "/" + std::to_string(number);
  }
  void handleDataField(FormatState* state, int, DataField* field) override {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (!state->findVariables(local, kScopeLocal)) return;
    local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), prefix_ + field->getWert() + "@" + vordruck_);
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
    if (getParameter("werfen", unused)) throw PrintException("Bedingung abgebrochen", __FILE__, __LINE__);
    BaseIntrusivePtr<FormatStateVariables> globals;
    std::string expected;
    std::string mode;
    state->findVariables(globals, kScopeGlobal);
    getParameter("modus", expected);
    globals->getStringVariable("vimo.betriebsmodus", mode);
    return expected == mode;
  }
};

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
         "\"><variable name=\"feld\" wert=\"/A/G/Betrag\"/></fixierungsklasse></fixierungen>"
         "<globalevariablen><variable name=\"layout\" wert=\"2\"/></globalevariablen>"
         "<laufdaten><vordruck name=\"Bogen\"><block><statischerinhalt>Kopf</statischerinhalt>"
         "<feld pfad=\"/A/G/Betrag\" zeile=\"3\"/><feld pfad=\"/A/G/Fehlt\" "
         "zeile=\"4\"/></block></vordruck></laufdaten>"
         "<formatvorlagen><bedingtevorlage name=\"kopie\">" +
         conditions + "<bedingung auswerten=\"Bedingung_desHosts\"/></bedingtevorlage></formatvorlagen></vimoprint>";
}

class TemplateRendererTest : public ::testing::Test {
 protected:
  TemplateRendererTest() {
    model_.fieldProperty("/A/G/Betrag", "Feldtyp", std::string("Zahl"));
    zym2::testing::fill(block_, {{"/A/G/Betrag", {1, 1, 1}, "12"}, {"/A/G/Betrag", {1, 2, 1}, "34"}});
    factory_.registerClass<EchoFixation>("EchoFixation");
    factory_.registerClass<EchoAttendant>("EchoAttendant");
    factory_.registerClass<ModeCondition>("ModeCondition");
  }

  int render(const std::string& pageDescription) {
    TemplateRendererSettings settings;
    settings.outputDirectory = folder_.path().string();
    settings.globals = {{"vimo.betriebsmodus", "1"}};
    renderer_ = TemplateRenderer(settings);
    const zym2::PrintDaten printDaten(block_, 0, 1, &validator_, nullptr, "D:\\pdf\\Block.pdf", nullptr);
    return renderer_.render(request_, const_cast<zym2::PrintDaten*>(&printDaten), factory_, {}, pageDescription, false,
                            nullptr, false);
  }

  std::string output() const {
    std::ifstream in(folder_.path() / "Block.pdf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  FakeMetaModel model_;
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

  EXPECT_EQ(output(),
            "export export.feld=Wert: 12\n"
            "export export.modus=1\n"
            "bedingung kopie ModeCondition=ja\n"
            "text Kopf\n"
            "feld /A/G/Betrag==12@Bogen/1||Zahl|\n"
            "feld /A/G/Betrag==34@Bogen/1||Zahl|\n");
  EXPECT_EQ(renderer_.getWrittenFiles(), std::vector<std::string>{(folder_.path() / "Block.pdf").string()});
}

struct FailureCase {
  std::string name;
  std::string pageDescription;
  int code;
};

class RendererFailureTest : public TemplateRendererTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RendererFailureTest, WritesNothing) {
  EXPECT_EQ(render(GetParam().pageDescription), GetParam().code);
  EXPECT_TRUE(renderer_.getWrittenFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RendererFailureTest,
    ::testing::Values(FailureCase{"NoDocument", "kein XML", kRenderPageDescriptionInvalid},
                      FailureCase{"UnknownFixation", page("Fehlt", "Haupt", ""), kRenderClassUnknown},
                      FailureCase{"FixationOfAnotherKind", page("EchoAttendant", "Haupt", ""), kRenderClassUnknown},
                      FailureCase{"UnknownComponent", page("EchoFixation", "Haupt,Neben", ""), kRenderClassUnknown}),
    [](const auto& info) { return info.param.name; });

TEST_F(TemplateRendererTest, ExceptionsOfThePrintClassesPass) {
  EXPECT_THROW(
      render(page("EchoFixation", "Haupt",
                  "<bedingung auswerten=\"ModeCondition\"><parameter name=\"werfen\" wert=\"\"/></bedingung>")),
      PrintException);
  EXPECT_TRUE(renderer_.getWrittenFiles().empty());
}

}  // namespace
}  // namespace vimo::print2
