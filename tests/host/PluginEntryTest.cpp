// The plug-in as the host meets it: loaded from its file, asked for its kinds
// and labels, and taken into service through its registry.
#include <list>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/IPluginRegistry.hpp"
#include "host/PluginRegistry.hpp"
#include "tests/host/PluginTesting.hpp"
#include "tests/support/HostTesting.hpp"

namespace kamso::host {
namespace {

namespace iface = vimo::plugin2::iface;
using ::testing::ElementsAre;
using testing::plugin;

using Labels = std::map<std::string, std::string>;

// The list belongs to the host and may already hold entries of others, here 7 and 3. They must
// keep their place in front of the plug-in's kind.
TEST(PluginEntry, KindsAreAppendedToTheHostsList) {
  std::list<int> kinds{7, 3};
  plugin().appendPluginKinds(kinds);
  EXPECT_THAT(kinds, ElementsAre(7, 3, iface::kPluginKind2));
  // A second call appends the kind again: the plug-in does not look for duplicates.
  plugin().appendPluginKinds(kinds);
  EXPECT_THAT(kinds, ElementsAre(7, 3, iface::kPluginKind2, iface::kPluginKind2));
}

// Seven semicolons separate the eight fields: 2026, Kamso, 4.0, two empty ones, 6.0, another empty
// one, and a last one that holds just the line feed.
TEST(PluginEntry, LabelsTextHasEightFieldsAndStaysInPlace) {
  const char* labels = plugin().zymLabels();
  ASSERT_NE(labels, nullptr);
  EXPECT_STREQ(labels, "2026;Kamso;4.0;;;6.0;;\n");
  // This compares addresses, not text: a repeated call returns the same buffer.
  EXPECT_EQ(plugin().zymLabels(), labels);
}

// Each test gets a fresh registry that the plug-in has filled once. If initialize fails, the fatal
// assertion in SetUp keeps the test body from running on an empty registry.
class PluginRegistration : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(plugin().initialize(registry_)); }

  PluginRegistry registry_;
};

TEST_F(PluginRegistration, HandsOverTheThreeVersionTexts) {
  EXPECT_THAT(registry_.versions(), ElementsAre(Versions{"43, 4, 4, 0", "2026, 43, 4, 4", "42.0.0.0"}));
}

TEST_F(PluginRegistration, RegistersFourServicesInOrderWithTheirLabels) {
  const Labels ruleSetLabels = {
      {"Datenart", "Kamso"},
      {"Label-Information", "6.0"},
      {"Veranlagungszeitraum", "2026"},
      {"ZYM Runtime-Version", "54_0"},
  };
  // The data processing service carries the common four labels and two more. An empty label value
  // still counts, since the maps are compared key by key.
  Labels dataProcessingLabels = ruleSetLabels;
  dataProcessingLabels["ZYM Paketbezeichnung"] = "";
  dataProcessingLabels["Druckvorlage-Information"] = "2026_kamso.xml*6.0";

  // The order of registration is part of the expectation, so reordering the services in the
  // plug-in fails here.
  EXPECT_THAT(
      registry_.registrations(),
      ElementsAre(
          ServiceRegistration{iface::kServiceSelectList, "vimo_plugin_get_selectlistservice_kamso", "Kamso_2026",
                              ruleSetLabels},
          ServiceRegistration{iface::kServiceProcessingInformation,
                              "vimo_plugin_get_processinginformation_service_kamso", "Kamso_2026", ruleSetLabels},
          ServiceRegistration{iface::kServiceSchemaResolver, "vimo_plugin_get_schema_resolver_service_kamso",
                              "Kamso_2026", ruleSetLabels},
          ServiceRegistration{iface::kServiceDataProcessing, "vimo_plugin_get_dataprocessing_service_kamso",
                              "Kamso_2026", dataProcessingLabels}));
}

// Initializing uses nothing up: a second registry receives the same content as the first.
TEST_F(PluginRegistration, RegisteringAgainGivesTheSameRegistrations) {
  PluginRegistry again;
  ASSERT_TRUE(plugin().initialize(again));
  EXPECT_EQ(again.versions(), registry_.versions());
  EXPECT_EQ(again.registrations(), registry_.registrations());
}

}  // namespace
}  // namespace kamso::host
