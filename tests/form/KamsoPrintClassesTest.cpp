// The form's fixation and the print conditions as the renderer makes and
// drives them by the names a page description gives.
#include <string>

#include <gtest/gtest.h>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/print/PrintDaten.hpp"
#include "comp/vimozym2/print/expressions/Bedingung_istVorschau.hpp"
#include "comp/vimozym2/print/expressions/Bedingung_nichtFuerFABestimmt.hpp"
#include "form/KamsoPlugin.hpp"
#include "form/KamsoVorbereitung.hpp"
#include "host/HostRequest.hpp"
#include "host/print/ObjectFactory.hpp"
#include "host/print/TemplateRenderer.hpp"
#include "tests/support/FileText.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace vimo::kamso {
namespace {

// The smallest page description that touches all three classes: the fixation with one heading
// variable, and one template per condition. The klasse and auswerten names are looked up in the
// object factory, so they must match the names registered in the fixture.
const std::string kPage =
    "<vimoprint><konfigurationen><konfiguration name=\"client\">"
    "<komponente name=\"R\" klasse=\"FormatTemplateRendererIndexed\">"
    "<variable name=\"benutzeKomponenten\" wert=\"\"/></komponente></konfiguration></konfigurationen>"
    "<fixierungen><fixierungsklasse klasse=\"KamsoVorbereitung\">"
    "<variable name=\"absender.unternehmer.ueberschrift\" wert=\"Unternehmer\"/>"
    "</fixierungsklasse></fixierungen>"
    "<laufdaten><vordruck name=\"Bogen\"><block><statischerinhalt>Kopf</statischerinhalt></block></vordruck>"
    "</laufdaten>"
    "<formatvorlagen><bedingtevorlage name=\"kopie\">"
    "<bedingung auswerten=\"Bedingung_nichtFuerFABestimmt\"/></bedingtevorlage>"
    "<bedingtevorlage name=\"vorschau\"><bedingung auswerten=\"Bedingung_istVorschau\"/></bedingtevorlage>"
    "</formatvorlagen></vimoprint>";

// Drives the classes through the real renderer instead of calling them directly, so the lookup by
// name is tested along with them.
class KamsoPrintClassesTest : public ::testing::Test {
 protected:
  // Registers the classes by hand under the names used in kPage and fills one block with just the
  // period and the entrepreneur's name that the expected exports need.
  KamsoPrintClassesTest() {
    factory_.registerClass<KamsoVorbereitung>("KamsoVorbereitung");
    factory_.registerClass<vimo::print2::Bedingung_nichtFuerFABestimmt>("Bedingung_nichtFuerFABestimmt");
    factory_.registerClass<vimo::print2::Bedingung_istVorschau>("Bedingung_istVorschau");
    add("/Anmeldungssteuern/Steuerfall/Kamsobogen/Jahr", "2026");
    add("/Anmeldungssteuern/Steuerfall/Kamsobogen/Zeitraum", "01");
    add("/Anmeldungssteuern/Steuerfall/Unternehmer/Name", "Muster");
  }

  // As the reader stores a field outside repeated groups: one index per level.
  void add(const std::string& path, const std::string& value) {
    const vimo::zym2::ZYMIdentifier identifier(path, vimo::zym2::IndexPerLevel::yes);
    block_.addWert(&identifier, value);
  }

  std::string render(int printMode) {
    vimo::print2::TemplateRendererSettings settings;
    settings.outputDirectory = folder_.path().string();
    // The text trace writes exports and conditions as plain lines into the output file, so the
    // tests can search it although it is called "Block.pdf".
    settings.output = vimo::print2::RenderOutput::textTrace;
    settings.printMode = printMode;
    settings.globals = {{"vimo.betriebsmodus", "2"}};
    // Both tests print a signed return; only the print mode differs between them.
    request_.parameters.headerVersionInfo.signedTransmission = true;
    vimo::print2::TemplateRenderer renderer(settings);
    vimo::zym2::PrintDaten printDaten(block_, 0, 1, validatorInstance(), &request_.parameters, "Block.pdf", nullptr);
    // Expects instead of asserts, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(renderer.render(request_, &printDaten, factory_, {}, kPage, false, nullptr, false), 0);
    return ::kamso::testing::readFileText(folder_.path() / "Block.pdf");
  }

  // Field paths are given without this root, as the calls of add show.
  vimo::zym2::ZYMDaten block_{"/Nutzdaten"};
  vimo::print2::ObjectFactory factory_;
  ::kamso::host::HostRequest request_;
  ::kamso::testing::TemporaryFolder folder_;
};

// Year "2026" and period "01" come out as "Januar 2026", and the heading variable of kPage appears
// beside the name under the same index 2. Each expected line ends with its line break, so a longer
// value with the same beginning does not pass.
TEST_F(KamsoPrintClassesTest, LivePrintOfASignedReturn) {
  const std::string output = render(vimo::print2::kPrintModeLive);
  for (const std::string line :
       {"export export.absender.2.name=Muster\n", "export export.absender.2.ueberschrift=Unternehmer\n",
        "export export.anmeldungszeitraum=Januar 2026\n", "export export.meta.unterfallart=58\n",
        "export export.druckmodus=LIVE\n", "bedingung kopie Bedingung_nichtFuerFABestimmt=ja\n",
        "bedingung vorschau Bedingung_istVorschau=nein\n"}) {
    EXPECT_NE(output.find(line), std::string::npos) << line << "in\n" << output;
  }
}

// With the same block and the same signed request, the preview turns both conditions round:
// "kopie" goes from ja to nein and "vorschau" from nein to ja.
TEST_F(KamsoPrintClassesTest, PreviewPrint) {
  const std::string output = render(vimo::print2::kPrintModePreview);
  for (const std::string line :
       {"export export.druckmodus=PREVIEW\n", "bedingung kopie Bedingung_nichtFuerFABestimmt=nein\n",
        "bedingung vorschau Bedingung_istVorschau=ja\n"}) {
    EXPECT_NE(output.find(line), std::string::npos) << line << "in\n" << output;
  }
}

}  // namespace
}  // namespace vimo::kamso
