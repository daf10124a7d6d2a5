// The form's schema-resolver and select-list services as their exports make
// them: the envelope, schema version and built-in schemas by transfer-header
// version, and the select lists of the form's model.
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "form/PluginExports.hpp"
#include "host/HostContext.hpp"
#include "tests/support/PackedStreams.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::kamso {
namespace {

namespace iface = vimo::plugin2::iface;
using ::kamso::host::ContextRecord;
using ::kamso::host::HostContext;

// Expected answers for the envelope and, further down, URIs to resolve. The header version appears
// in the folder as well as in the file name.
constexpr const char* kEnvelope11 = "vimo://th11/kelbon11_Kamso_2026_extern.xsd";
constexpr const char* kEnvelope12 = "vimo://th12/kelbon12_Kamso_2026_extern.xsd";

// The export takes a raw context, which the service deletes with itself, so only the service needs
// an owner here.
std::unique_ptr<iface::ISchemaResolverServiceTh12> resolver() {
  return std::unique_ptr<iface::ISchemaResolverServiceTh12>(
      vimo_plugin_get_schema_resolver_service_kamso(new HostContext()));
}

// Folds the success flag and the output parameter into one value, so a refusal cannot be mistaken
// for an empty URI.
std::optional<std::string> envelopeOf(const iface::ISchemaResolverService& service) {
  std::string uri;
  return service.getNutzdatenSchema(uri) ? std::optional(uri) : std::nullopt;
}

TEST(KamsoSchemaResolver, StartsAtVersion11WithItsEnvelopeAndSchemaVersion) {
  const auto service = resolver();
  EXPECT_EQ(service->getTransferHeaderVersion(), 11);
  EXPECT_EQ(envelopeOf(*service), kEnvelope11);
  // Filled beforehand so that the test can tell a refused call that leaves the argument alone from
  // one that clears it.
  std::string base = "unberuehrt";
  EXPECT_FALSE(service->getBasisSchema(base));
  EXPECT_EQ(base, "unberuehrt");
  EXPECT_EQ(service->getSchemaVersion(), "Kamso (6.0-43.4-2)");
  EXPECT_EQ(service->getExtraText(), "");
}

TEST(KamsoSchemaResolver, FollowsTheVersionTheHostSets) {
  const auto service = resolver();
  service->setTransferHeaderVersion(12);
  EXPECT_EQ(envelopeOf(*service), kEnvelope12);
  // A version without an envelope is still accepted and reported back; only the envelope query
  // fails, and the schema version stays the same.
  service->setTransferHeaderVersion(13);
  EXPECT_EQ(service->getTransferHeaderVersion(), 13);
  EXPECT_EQ(envelopeOf(*service), std::nullopt);
  EXPECT_EQ(service->getSchemaVersion(), "Kamso (6.0-43.4-2)");
}

TEST(KamsoSchemaResolver, DeletesItsContextWithItself) {
  // Declared before the service because the context counts its deletion in this record, which must
  // still exist at that moment.
  ContextRecord record;
  std::unique_ptr<iface::ISchemaResolverServiceTh12> service(
      vimo_plugin_get_schema_resolver_service_kamso(new HostContext(nullptr, &record)));
  // Shows that creating the service does not already delete the context, so the later count of 1
  // comes from reset().
  EXPECT_EQ(record.deletions, 0);
  service.reset();
  EXPECT_EQ(record.deletions, 1);
}

// A URI asked under a version: the file it resolves to, or none.
struct BuiltInCase {
  const char* name;
  int version;
  const char* uri;
  // Null means that the URI must not resolve under this version.
  const char* file;
};

void PrintTo(const BuiltInCase& c, std::ostream* out) { *out << c.name; }

class KamsoSchemaResolverResolve : public ::testing::TestWithParam<BuiltInCase> {};

// Sets the version before asking, since the same name can resolve under one version and not under
// another. A hit is unpacked and compared with the schema file byte for byte.
TEST_P(KamsoSchemaResolverResolve, InflatesToTheSchemaFileOrFindsNothing) {
  const auto service = resolver();
  service->setTransferHeaderVersion(GetParam().version);
  const void* data = nullptr;
  std::size_t unpacked = 0;
  std::size_t packed = 0;
  // The unpacked size comes before the packed one here, while inflateExactly() takes them the
  // other way round. Both are std::size_t, so swapped arguments would still compile.
  const bool found = service->resolve(GetParam().uri, data, unpacked, packed);
  if (GetParam().file == nullptr) {
    EXPECT_FALSE(found);
    EXPECT_EQ(data, nullptr);
    // Without a hit there is no stream to unpack, and the checks below would work on a null
    // pointer.
    return;
  }
  ASSERT_TRUE(found);
  const std::string file = testsupport::sourceFile(GetParam().file);
  EXPECT_EQ(unpacked, file.size());
  EXPECT_EQ(testsupport::inflateExactly(data, packed, unpacked), file);
}

// Bare file names resolve under version 11 only, and there just for the wrapper and the envelope
// of version 11. "Kamso-2026-Nutzdaten.xsd" is found under 11 but not under 12, where the wrapper
// needs its full URI. The bare name of the version 12 envelope is found under neither.
INSTANTIATE_TEST_SUITE_P(
    Uris, KamsoSchemaResolverResolve,
    ::testing::Values(
        BuiltInCase{"PayloadSchema", 11, "vimo://Kamso-2026.xsd", "resources/Kamso-2026.xsd"},
        BuiltInCase{"Wrapper", 12, "vimo://Kamso-2026-Nutzdaten.xsd", "resources/Kamso-2026-Nutzdaten.xsd"},
        BuiltInCase{"Envelope11", 11, kEnvelope11, "resources/kelbon11_Kamso_2026_extern.xsd"},
        BuiltInCase{"Envelope12", 12, kEnvelope12, "resources/kelbon12_Kamso_2026_extern.xsd"},
        BuiltInCase{"BareWrapperName11", 11, "Kamso-2026-Nutzdaten.xsd", "resources/Kamso-2026-Nutzdaten.xsd"},
        BuiltInCase{"BareEnvelopeName11", 11, "kelbon11_Kamso_2026_extern.xsd",
                    "resources/kelbon11_Kamso_2026_extern.xsd"},
        BuiltInCase{"BareEnvelope12Name11", 11, "kelbon12_Kamso_2026_extern.xsd", nullptr},
        BuiltInCase{"BareWrapperName12", 12, "Kamso-2026-Nutzdaten.xsd", nullptr},
        BuiltInCase{"BareEnvelope12Name12", 12, "kelbon12_Kamso_2026_extern.xsd", nullptr},
        BuiltInCase{"HeaderSchemaIsNotBuiltIn", 11, "vimo://th11/th000011_extern.xsd", nullptr}),
    [](const ::testing::TestParamInfo<BuiltInCase>& test) { return std::string(test.param.name); });

std::unique_ptr<iface::ISelectListService> selectLists() {
  return std::unique_ptr<iface::ISelectListService>(vimo_plugin_get_selectlistservice_kamso(new HostContext()));
}

// The form has closed enumerations only, so it offers no select list.
TEST(KamsoSelectLists, TheFormOffersNone) {
  const auto service = selectLists();
  // An empty path, two fields of the form and a path that does not exist must all get the same
  // answer, so a caller cannot tell an unknown field from one without a list.
  for (const char* field : {"", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Zeitraum",
                            "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz81", "/Anmeldungssteuern/Fehlt"}) {
    SCOPED_TRACE(field);
    // Fresh in each round, so text left by one field cannot show up in the check of the next.
    std::string out;
    EXPECT_EQ(service->getSelectList(field, out), vimo::util::VIMO_GLOBAL_KEINE_DATEN_VORHANDEN);
    EXPECT_EQ(out, "");
  }
}

TEST(KamsoSelectLists, DeletesItsContextWithItself) {
  // Has to outlive the service, as in the resolver's test, because the deletion is counted here.
  ContextRecord record;
  std::unique_ptr<iface::ISelectListService> service(
      vimo_plugin_get_selectlistservice_kamso(new HostContext(nullptr, &record)));
  service.reset();
  EXPECT_EQ(record.deletions, 1);
}

}  // namespace
}  // namespace vimo::kamso
