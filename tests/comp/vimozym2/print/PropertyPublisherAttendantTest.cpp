// The property publisher: export modes, published names and the values of
// every property kind.
#include "comp/vimozym2/print/PropertyPublisherAttendant.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/print/DataItemSetViMoData2.hpp"
#include "tests/comp/vimozym2/print/PrintTesting.hpp"

namespace vimo::print2 {
namespace {

using kamso::host::HostLogger;
using testing::PrintStateTest;
using D = DataItemSetViMoData2;

constexpr int kLogWarning = 3;
constexpr int kLogError = 4;

struct ModusCase {
  const char* name;
  std::optional<std::string> configured;
  std::int32_t modus;
};

class ExportModusTest : public ::testing::TestWithParam<ModusCase> {};

TEST_P(ExportModusTest, ReadFromConfigurationAfterUpperCasing) {
  PropertyPublisherAttendant attendant;
  EXPECT_EQ(attendant.getExportModus(), kExportDurchreichen);
  if (GetParam().configured) {
    attendant.getConfigVariables()->setStringVariable(kVarExportModus, *GetParam().configured);
  }
  attendant.initialize();
  EXPECT_EQ(attendant.getExportModus(), GetParam().modus);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportModusTest,
                         ::testing::Values(ModusCase{"Upper", "MAPPING", kExportMapping},
                                           ModusCase{"Lower", "mapping", kExportMapping},
                                           ModusCase{"Other", "Mapping2", kExportDurchreichen},
                                           ModusCase{"Missing", std::nullopt, kExportDurchreichen}),
                         [](const auto& test) { return std::string(test.param.name); });

DataItemProperty text(const std::string& name, const std::string& value) {
  return {.name = name, .type = kPropertyString, .stringValue = value};
}

class PropertyPublisherTest : public PrintStateTest {
 protected:
  void configure(const std::string& modus) {
    attendant_.getConfigVariables()->setStringVariable(kVarExportModus, modus);
    attendant_.initialize();
  }

  // A field whose data item holds one property of each kind, the index
  // properties, the two never exported in mapping mode, one without a
  // published name and one of an unknown kind.
  BaseIntrusivePtr<DataField> itemField() {
    auto item = makeIntrusive<DataItem>(D::getPropertySetName());
    item->addProperty(text(D::getPropertyFeldkennung(), "/A/1"));
    item->addProperty({.name = D::getPropertyMzi(), .type = kPropertyInt, .intValue = -3});
    item->addProperty({.name = D::getPropertyWertlaenge(), .type = kPropertyUnsigned, .unsignedValue = 7});
    item->addProperty(text(D::getPropertyIndex() + "2", "5"));
    item->addProperty(text(D::getPropertyFeldformat(), "Zahl"));
    item->addProperty(text(D::getPropertyReferenzId(), "R1"));
    item->addProperty(text("Fremd", "x"));
    item->addProperty({.name = D::getPropertySachbereich(), .type = 9});
    return makeIntrusive<DataItemDataField>(DataFieldInfo{.feldkennung = "/A/1"}, item);
  }

  void handle(const BaseIntrusivePtr<DataField>& dataField) { attendant_.handleDataField(&state_, 0, dataField.get()); }

  PropertyPublisherAttendant attendant_;
};

TEST_F(PropertyPublisherTest, MappingPublishesUnderFeldNames) {
  configure("MAPPING");
  handle(itemField());
  EXPECT_EQ(local_->getOwnVariables(), (FormatStateVariables::Variables{{"feld.kennung", std::string("/A/1")},
                                                                        {"feld.mzi", -3},
                                                                        {"feld.wert.laenge", 7u},
                                                                        {"feld.index.2", std::string("5")}}));
  EXPECT_EQ(
      lines(),
      (std::vector<HostLogger::Line>{
          {kLogError,
           "Fehlende Information, worunter die Property [Fremd] veroeffentlicht werden soll - wird "
           "ignoriert"},
          {kLogWarning, "Unerwartete Typinformation, Property nicht exportiert: " + D::getPropertySachbereich()}}));
}

TEST_F(PropertyPublisherTest, PassThroughPublishesUnderOwnNames) {
  handle(itemField());
  EXPECT_EQ(local_->getOwnVariables(),
            (FormatStateVariables::Variables{{D::getPropertyFeldkennung(), std::string("/A/1")},
                                             {D::getPropertyMzi(), -3},
                                             {D::getPropertyWertlaenge(), 7u},
                                             {D::getPropertyIndex() + "2", std::string("5")},
                                             {D::getPropertyFeldformat(), std::string("Zahl")},
                                             {D::getPropertyReferenzId(), std::string("R1")},
                                             {"Fremd", std::string("x")}}));
}

TEST_F(PropertyPublisherTest, PublishNamesOfMapping) {
  configure("mapping");
  std::string published;
  EXPECT_TRUE(attendant_.getPublishName(D::getPropertyAnzahlnachkommastellen(), published));
  EXPECT_EQ(published, "feld.anzahlNachkommastellen");
  EXPECT_TRUE(attendant_.getPublishName(D::getPropertyKennzahl_ignoriert(), published));
  EXPECT_EQ(published, "feld.kennzahlIgnoriert");
  EXPECT_TRUE(attendant_.getPublishName(D::getPropertyIndex(), published));
  EXPECT_EQ(published, "feld.index.");
  EXPECT_TRUE(attendant_.getPublishName(D::getPropertyReferenzId(), published));
  EXPECT_EQ(published, kWirdNichtExportiert);
  EXPECT_FALSE(attendant_.getPublishName("Fremd", published));
}

TEST_F(PropertyPublisherTest, FieldWithoutDataItemIsSkipped) {
  const std::string fehler =
      "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API benutzt "
      "werden!";
  handle(field({.feldkennung = "/A/1"}));
  handle(makeIntrusive<DataItemDataField>(DataFieldInfo{.feldkennung = "/A/2"}, nullptr));
  EXPECT_EQ(lines(), (std::vector<HostLogger::Line>{{kLogError, fehler}, {kLogError, fehler}}));
  EXPECT_TRUE(local_->getOwnVariables().empty());
}

TEST_F(PropertyPublisherTest, StateWithoutLocalStoreIsSkipped) {
  state_.setVariables(kScopeLocal, nullptr);
  handle(itemField());
  EXPECT_EQ(lines(), (std::vector<HostLogger::Line>{
                         {kLogError, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"}}));
}

}  // namespace
}  // namespace vimo::print2
