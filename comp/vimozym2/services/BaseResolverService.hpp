// The schema-resolver service: the plug-in's built-in XML schemas, held as
// zlib streams and handed out by URI, and the envelope schema, base schema and
// schema version that belong to each transfer-header version.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "comp/vimozym2/services/BasePluginService.hpp"
#include "host/ISchemaResolverServiceTh12.hpp"

namespace vimo::zym2 {

// One registered schema: a complete zlib stream (header, deflate data,
// Adler-32 trailer) in the library's constant data, and the length of the
// text it inflates to. Not owned.
struct PackedSchema {
  const unsigned char* data = nullptr;
  std::uint64_t packedSize = 0;
  std::uint64_t unpackedSize = 0;
};

// The URI texts of the version rules.
inline constexpr std::string_view kSchemaScheme = "vimo://";
inline constexpr std::string_view kSchemaPrefixTh11 = "vimo://th11/";
inline constexpr std::string_view kSchemaPrefixTh12 = "vimo://th12/";

// The version of the version maps that stands for every transfer-header version.
inline constexpr int kAnyTransferHeaderVersion = 0;
inline constexpr int kTransferHeaderVersion11 = 11;
inline constexpr int kTransferHeaderVersion12 = 12;

// What getSchemaVersion answers without a schema version.
inline constexpr std::string_view kNoSchemaVersion = "NN";

// The log texts (none carries a URI).
inline constexpr std::string_view kLogDuplicateNutzdatenSchema =
    "Uneindeutige Basisschema-Version des Nutzdatenschemas";
inline constexpr std::string_view kLogDuplicateBasisSchema = "Uneindeutige Basisschema-Version des Basisschemas";
inline constexpr std::string_view kLogAmbiguousNutzdatenSchema =
    "Uneindeutige Basisschema-Version fuer Nutzdatenschema";
inline constexpr std::string_view kLogAmbiguousBasisSchema = "Uneindeutige Basisschema-Version fuer Basisschema";
inline constexpr std::string_view kLogAmbiguousSchemaVersion = "Uneindeutige Schema-Version";
inline constexpr std::string_view kLogDuplicateSchema =
    "BaseResolverService: Ein Schema mit diesem Namen existiert bereits";

// 11 for a URI that begins with "vimo://th11/", 12 for "vimo://th12/", else
// 0; byte-wise and case-sensitive.
int transferHeaderVersionOfUri(std::string_view uri);

// Read-only after construction and registration except for the
// transfer-header version that the host sets; no locks. Logs
// through the host logger; throws nothing but allocation failures.
class BaseResolverService : public BasePluginService<vimo::plugin2::iface::ISchemaResolverServiceTh12> {
 public:
  using VersionMap = std::map<int, std::string>;

  // The lists are texts of URIs separated by ";" (empty pieces kept and
  // taken as URIs of version 0); each piece is stored under its URI's
  // version, the first piece of a version winning (a later one is logged at
  // level 4 and dropped). A given schema version text becomes the entry for
  // every version. Any of the three may be null. Owns the context.
  BaseResolverService(vimo::plugin2::iface::IPluginContext* context, const char* nutzdatenSchemaList,
                      const char* basisSchemaList, const char* schemaVersion);
  // The three version maps as given, no schemas.
  BaseResolverService(vimo::plugin2::iface::IPluginContext* context, VersionMap nutzdatenSchemas,
                      VersionMap basisSchemas, VersionMap schemaVersions);

  // Registers the rows of four parallel tables up to the first null data
  // pointer. A URI registered before is logged at level 3 and keeps its
  // first registration. The tables and the bytes must outlive the service.
  void registerSchemas(const unsigned char* const* data, const char* const* uris, const std::uint32_t* packedSizes,
                       const std::uint32_t* unpackedSizes);

  // The version rule: a version-0 entry answers alone for every version and,
  // beside other entries, is ambiguous (logged at level 4, no answer);
  // otherwise the entry of the current version answers.
  bool getNutzdatenSchema(std::string& uri) const override;
  bool getBasisSchema(std::string& uri) const override;
  // The answer of the version rule, or "NN".
  std::string getSchemaVersion() const override;

  // The exact URI, or with version 11 the first registered URI (in byte
  // order) of version 11 or 0 that ends with "/" + uri. Hands out the stored
  // stream, neither copied nor inflated; false leaves the out-parameters
  // untouched.
  bool resolve(std::string uri, const void*& data, std::size_t& unpackedSize, std::size_t& packedSize) const override;

  // Always empty.
  std::string getExtraText() const override;

  // Stored without a check; 11 after construction.
  void setTransferHeaderVersion(int version) override;
  int getTransferHeaderVersion() const override;

 private:
  const std::string* answerFor(const VersionMap& map, std::string_view ambiguityMessage) const;
  // The answer copied into uri; false leaves uri untouched.
  bool copyAnswer(const VersionMap& map, std::string_view ambiguityMessage, std::string& uri) const;
  const PackedSchema* findBareName(const std::string& name) const;

  std::map<std::string, PackedSchema> schemas_;
  VersionMap nutzdatenSchemas_;
  VersionMap basisSchemas_;
  VersionMap schemaVersions_;
  // Set by the host, read by every answer; a relaxed atomic, so a setter on
  // one thread and readers on others do not race.
  std::atomic<int> transferHeaderVersion_ = kTransferHeaderVersion11;
};

}  // namespace vimo::zym2
