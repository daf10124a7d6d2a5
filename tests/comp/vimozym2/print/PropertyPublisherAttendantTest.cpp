// The property publisher: export modes, published names and the values of
// every property kind.
#include "comp/vimozym2/print/PropertyPublisherAttendant.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/print/DataItemSetViMoData2.hpp"
#include "tests/comp/vimozym2/print/PrintTesting.hpp"

namespace vimo::print2 {
namespace {

using kamso::host::HostLogger;
using testing::PrintStateTest;
using D = DataItemSetViMoData2;

// Level numbers as the host logger records them in its lines.
constexpr int kLogWarning = 3;
constexpr int kLogError = 4;

// One configured text and the mode it must lead to; without a value the variable is not set at
// all.
struct ModusCase {
  const char* name;
  std::optional<std::string> configured;
  std::int32_t modus;
};

class ExportModusTest : public ::testing::TestWithParam<ModusCase> {};

// The attendant starts in pass-through mode, and the configured text is looked at after the
// variable is set and `initialize` is called.
TEST_P(ExportModusTest, ReadFromConfigurationAfterUpperCasing) {
  PropertyPublisherAttendant attendant;
  EXPECT_EQ(attendant.getExportModus(), kExportDurchreichen);
  if (GetParam().configured) {
    attendant.getConfigVariables()->setStringVariable(kVarExportModus, *GetParam().configured);
  }
  attendant.initialize();
  EXPECT_EQ(attendant.getExportModus(), GetParam().modus);
}

// "mapping" becomes "MAPPING" and matches. "Mapping2" becomes "MAPPING2", which is no known mode,
// so it ends in pass-through just as a missing variable does.
INSTANTIATE_TEST_SUITE_P(Cases, ExportModusTest,
                         ::testing::Values(ModusCase{"Upper", "MAPPING", kExportMapping},
                                           ModusCase{"Lower", "mapping", kExportMapping},
                                           ModusCase{"Other", "Mapping2", kExportDurchreichen},
                                           ModusCase{"Missing", std::nullopt, kExportDurchreichen}),
                         [](const auto& test) { return std::string(test.param.name); });

// A string property; the members for the other kinds keep their defaults.
DataItemProperty text(const std::string& name, const std::string& value) {
  return {.name = name, .type = kPropertyString, .stringValue = value};
}

class PropertyPublisherTest : public PrintStateTest {
 protected:
  // The variable has to be set before `initialize`, which reads it. Tests that skip this call run
  // in the pass-through default.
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
    // A negative number shows that the signed kind keeps its sign on the way to the store.
    item->addProperty({.name = D::getPropertyMzi(), .type = kPropertyInt, .intValue = -3});
    item->addProperty({.name = D::getPropertyWertlaenge(), .type = kPropertyUnsigned, .unsignedValue = 7});
    // Index properties carry their level in the name, so this one is for level 2 and has no fixed
    // name to look up.
    item->addProperty(text(D::getPropertyIndex() + "2", "5"));
    item->addProperty(text(D::getPropertyFeldformat(), "Zahl"));
    item->addProperty(text(D::getPropertyReferenzId(), "R1"));
    item->addProperty(text("Fremd", "x"));
    // Type 9 stands for a kind the publisher doesn't know; it must be logged in mapping mode and
    // be left out of the store in both modes.
    item->addProperty({.name = D::getPropertySachbereich(), .type = 9});
    return makeIntrusive<DataItemDataField>(DataFieldInfo{.feldkennung = "/A/1"}, item);
  }

  // Passes the raw pointer on; the caller's smart pointer, even a temporary one, keeps the field
  // alive until the call is over.
  void handle(const BaseIntrusivePtr<DataField>& dataField) { attendant_.handleDataField(&state_, 0, dataField.get()); }

  PropertyPublisherAttendant attendant_;
};

// Eight properties go in and four come out. The index name is built from the prefix "feld.index."
// and the level "2". Field format and reference id are dropped without a line, while the property
// without a published name and the one of unknown kind each leave one, in the order they were
// added.
TEST_F(PropertyPublisherTest, MappingPublishesUnderFeldNames) {
  configure("MAPPING");
  handle(itemField());
  // Comparing the whole store also catches a variable that should not have been published.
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

// No `configure` here, so the default mode applies. Seven of the eight properties arrive under
// their own names, including the three that mapping mode holds back; only the one of unknown type
// is missing.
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

// The result tells whether a name is known, not whether the property is exported: the reference id
// answers true with the marker `kWirdNichtExportiert`, and only the unknown name answers false. A
// caller must therefore check both the result and the marker.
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

// A plain field and an item field whose item is null are treated alike: one error line each and
// nothing published.
TEST_F(PropertyPublisherTest, FieldWithoutDataItemIsSkipped) {
  const std::string fehler =
      "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API benutzt "
      "werden!";
  handle(field({.feldkennung = "/A/1"}));
  handle(makeIntrusive<DataItemDataField>(DataFieldInfo{.feldkennung = "/A/2"}, nullptr));
  EXPECT_EQ(lines(), (std::vector<HostLogger::Line>{{kLogError, fehler}, {kLogError, fehler}}));
  EXPECT_TRUE(local_->getOwnVariables().empty());
}

// The single line shows that the publisher stops before it looks at the properties; otherwise the
// unknown kind in the item would have added its own line.
TEST_F(PropertyPublisherTest, StateWithoutLocalStoreIsSkipped) {
  state_.setVariables(kScopeLocal, nullptr);
  handle(itemField());
  EXPECT_EQ(lines(), (std::vector<HostLogger::Line>{
                         {kLogError, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"}}));
}

// A field that holds its properties and yields the same through its item.
class HeldPropertiesField final : public DataItemDataField {
 public:
  // The base is built before the members, so `itemOf` still reads the full list; the move empties
  // the parameter only afterwards.
  explicit HeldPropertiesField(std::vector<DataItemProperty> properties)
      : DataItemDataField(DataFieldInfo{}, itemOf(properties)), properties_(std::move(properties)) {}
  // Points into this field, so the list is valid only as long as the field lives.
  const std::vector<DataItemProperty>* getHeldProperties() const override { return &properties_; }

 private:
  // Static because it runs while the base is being built, before `properties_` exists.
  static BaseIntrusivePtr<DataItem> itemOf(const std::vector<DataItemProperty>& properties) {
    auto item = makeIntrusive<DataItem>(D::getPropertySetName());
    for (const DataItemProperty& property : properties) item->addProperty(property);
    return item;
  }
  std::vector<DataItemProperty> properties_;
};

// The properties of a field with `indices` index properties: the value's
// text, the indices, then the field type and one without published name.
std::vector<DataItemProperty> occurrenceProperties(int indices, const std::string& value) {
  // For 2 indices and value "1" the list is: value "1", index 1, index 2, format "Zahl1", and
  // "Fremd" with "1". With 0 indices the format moves from position 3 to position 1, counted from
  // 0.
  std::vector<DataItemProperty> properties{text(D::getPropertyWert(), value)};
  for (int level = 1; level <= indices; ++level) {
    properties.push_back(
        {.name = D::getPropertyIndex() + std::to_string(level), .type = kPropertyInt, .intValue = level});
  }
  properties.push_back(text(D::getPropertyFeldformat(), "Zahl" + value));
  properties.push_back(text("Fremd", value));
  return properties;
}

// Takes its parameter through `WithParamInterface`, because the fixture it extends already derives
// from the gtest base class.
class HeldPropertiesTest : public PropertyPublisherTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // What `field` publishes into a new local store, and the lines it logs.
  std::pair<FormatStateVariables::Variables, std::vector<HostLogger::Line>> publishAlone(
      PropertyPublisherAttendant& attendant, const BaseIntrusivePtr<DataField>& field) {
    // A state and store of its own for each call, so variables of an earlier field can't hide a
    // missing one.
    FormatState state;
    const auto store = makeIntrusive<FormatStateVariables>(kLocalContextId);
    state.setVariables(kScopeLocal, store);
    // The logger collects lines over the whole test, so only those added after this point belong
    // to the field.
    const std::size_t before = lines().size();
    attendant.handleDataField(&state, 0, field.get());
    const std::vector<HostLogger::Line> all = lines();
    return {store->getOwnVariables(),
            std::vector<HostLogger::Line>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end())};
  }
};

// Fields of other numbers of indices in turn publish and log, from what they
// hold, what each publishes and logs through its item to a new attendant.
TEST_P(HeldPropertiesTest, PublishesWhatTheItemYields) {
  configure(GetParam());
  // The index counts go 2, 0, 2, 1, so the later properties change their position from field to
  // field. Anything `attendant_` keeps from an earlier field and wrongly reuses shows up as a
  // difference in names or values.
  for (const auto& [indices, value] :
       std::vector<std::pair<int, std::string>>{{2, "1"}, {0, "2"}, {2, "3"}, {1, "4"}}) {
    const auto held = makeIntrusive<HeldPropertiesField>(occurrenceProperties(indices, value));
    // Made anew for every field, so the expected result can't depend on the fields before it;
    // `attendant_` in contrast lives through all four.
    PropertyPublisherAttendant fresh;
    fresh.getConfigVariables()->setStringVariable(kVarExportModus, GetParam());
    fresh.initialize();
    // Wraps the same item in a plain item field, which lacks the override of `getHeldProperties`,
    // so both runs start from equal properties.
    const auto expected = publishAlone(fresh, makeIntrusive<DataItemDataField>(DataFieldInfo{}, held->getDataItem()));
    EXPECT_EQ(publishAlone(attendant_, held), expected) << "field " << value;
  }
}

// Both modes are needed, since the names and the log lines for "Fremd" differ between them.
INSTANTIATE_TEST_SUITE_P(Modes, HeldPropertiesTest, ::testing::Values("MAPPING", "DURCHREICHEN"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace vimo::print2
