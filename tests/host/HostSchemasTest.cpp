// The schemas the small host supplies beside the built plug-in's: together
// they resolve every schema that an envelope of either transfer-header
// version reaches, each by exactly one side, and the host's header schemas
// share the namespace of the envelope that includes them.
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/HostContext.hpp"
#include "host/HostSchemas.hpp"
#include "host/ISchemaResolverServiceTh12.hpp"
#include "tests/host/PluginTesting.hpp"
#include "tests/support/PackedStreams.hpp"

namespace kamso::host {
namespace {

using ::testing::ElementsAreArray;

constexpr int kTransferHeaderVersions[] = {11, 12};

std::string targetNamespaceOf(std::string_view schema) {
  static const std::regex attribute("targetNamespace=\"([^\"]*)\"");
  std::match_results<std::string_view::const_iterator> match;
  return std::regex_search(schema.begin(), schema.end(), match, attribute) ? match[1].str() : "";
}

std::vector<std::string> locationsIn(const std::string& schema) {
  static const std::regex location("schemaLocation=\"([^\"]+)\"");
  std::vector<std::string> found;
  for (std::sregex_iterator match(schema.begin(), schema.end(), location), end; match != end; ++match) {
    found.push_back((*match)[1].str());
  }
  return found;
}

class HostSchemasTest : public ::testing::Test {
 protected:
  HostSchemasTest()
      : resolver_(testing::plugin().createService<vimo::plugin2::iface::ISchemaResolverServiceTh12>(
            "vimo_plugin_get_schema_resolver_service_kamso", std::make_unique<HostContext>())) {}

  // The plug-in's text of the URI, or "" when it does not resolve it.
  std::string pluginSchema(const std::string& uri) const {
    const void* data = nullptr;
    std::size_t unpacked = 0;
    std::size_t packed = 0;
    return resolver_->resolve(uri, data, unpacked, packed) ? vimo::testsupport::inflateExactly(data, packed, unpacked)
                                                           : "";
  }

  std::unique_ptr<vimo::plugin2::iface::ISchemaResolverServiceTh12> resolver_;
};

TEST_F(HostSchemasTest, EverySchemaAnEnvelopeReachesIsResolvedByExactlyOneSide) {
  std::set<std::string> fromHost;
  for (const int version : kTransferHeaderVersions) {
    SCOPED_TRACE(version);
    resolver_->setTransferHeaderVersion(version);
    std::string envelope;
    ASSERT_TRUE(resolver_->getNutzdatenSchema(envelope));
    const std::string envelopeText = pluginSchema(envelope);
    std::vector<std::string> pending = locationsIn(envelopeText);
    std::set<std::string> seen;
    while (!pending.empty()) {
      const std::string uri = pending.back();
      pending.pop_back();
      if (!seen.insert(uri).second) continue;
      const std::string text = pluginSchema(uri);
      const std::optional<std::string_view> hosted = hostSchema(uri);
      const bool byPlugin = !text.empty();
      EXPECT_NE(byPlugin, hosted.has_value()) << uri;
      if (hosted) {
        fromHost.insert(uri);
        // An include takes the including schema's namespace.
        EXPECT_EQ(targetNamespaceOf(*hosted), targetNamespaceOf(envelopeText)) << uri;
      }
      for (const std::string& next : locationsIn(byPlugin || !hosted ? text : std::string(*hosted))) {
        pending.push_back(next);
      }
    }
  }
  // The host supplies nothing that no envelope reaches.
  EXPECT_THAT(hostSchemaUris(), ElementsAreArray(fromHost));
}

TEST(HostSchemas, AnUnknownUriHasNoSchema) {
  EXPECT_FALSE(hostSchema("vimo://Kamso-2026.xsd"));
  EXPECT_FALSE(hostSchema("th000011_extern.xsd"));
  EXPECT_FALSE(hostSchema(""));
}

}  // namespace
}  // namespace kamso::host
