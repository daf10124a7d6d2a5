/*
 * Answers which schema URI or schema version fits the current transfer header, and hands out
 * registered schemas as packed bytes. The constructors fill three maps keyed by version, and
 * registerSchemas fills a table keyed by URI. That table has no lock, so registration must be
 * finished before other threads call resolve. The three version queries share the rule in
 * answerFor, while resolve consults the current version when the exact URI is not found.
 */
#include "comp/vimozym2/services/BaseResolverService.hpp"

#include <utility>
#include <vector>

#include "comp/vimozym2/base/HostLog.hpp"
#include "util/Utf8String.hpp"

namespace vimo::zym2 {

// The prefixes are compile-time texts, so nothing depends on the order in
// which the library's statics are initialised.
static_assert(kSchemaPrefixTh11.substr(0, kSchemaScheme.size()) == kSchemaScheme &&
              kSchemaPrefixTh11.substr(kSchemaScheme.size()) == "th11/");
static_assert(kSchemaPrefixTh12.substr(0, kSchemaScheme.size()) == kSchemaScheme &&
              kSchemaPrefixTh12.substr(kSchemaScheme.size()) == "th12/");

namespace {

// Two th11 pieces and one th12 piece leave two entries, with 11 holding the earlier th11 piece. An
// empty piece, as after a closing ";", counts as version 0 and makes answerFor refuse an answer if
// other entries stand beside it.
void storeByVersion(const char* list, BaseResolverService::VersionMap& map, std::string_view duplicateMessage) {
  if (list == nullptr) {
    return;
  }
  for (std::string& piece : vimo::util::utf8str::split(list, ";")) {
    // The version must be read before the piece is moved into the map.
    const int version = transferHeaderVersionOfUri(piece);
    if (map.contains(version)) {
      hostLog(kLogError, std::string(duplicateMessage));
    } else {
      map.emplace(version, std::move(piece));
    }
  }
}

}  // namespace

int transferHeaderVersionOfUri(std::string_view uri) {
  if (uri.starts_with(kSchemaPrefixTh11)) {
    return kTransferHeaderVersion11;
  }
  if (uri.starts_with(kSchemaPrefixTh12)) {
    return kTransferHeaderVersion12;
  }
  return kAnyTransferHeaderVersion;
}

BaseResolverService::BaseResolverService(vimo::plugin2::iface::IPluginContext* context, const char* nutzdatenSchemaList,
                                         const char* basisSchemaList, const char* schemaVersion)
    : BasePluginService(context) {
  // A std::string cannot be built from a null pointer. Without an entry, getSchemaVersion answers
  // "NN".
  if (schemaVersion != nullptr) {
    schemaVersions_.emplace(kAnyTransferHeaderVersion, schemaVersion);
  }
  storeByVersion(nutzdatenSchemaList, nutzdatenSchemas_, kLogDuplicateNutzdatenSchema);
  storeByVersion(basisSchemaList, basisSchemas_, kLogDuplicateBasisSchema);
}

// The maps are taken unchecked, so the caller must not mix a version 0 entry with others if it
// expects an answer.
BaseResolverService::BaseResolverService(vimo::plugin2::iface::IPluginContext* context, VersionMap nutzdatenSchemas,
                                         VersionMap basisSchemas, VersionMap schemaVersions)
    : BasePluginService(context),
      nutzdatenSchemas_(std::move(nutzdatenSchemas)),
      basisSchemas_(std::move(basisSchemas)),
      schemaVersions_(std::move(schemaVersions)) {}

void BaseResolverService::registerSchemas(const unsigned char* const* data, const char* const* uris,
                                          const std::uint32_t* packedSizes, const std::uint32_t* unpackedSizes) {
  // The data table alone carries the end mark; the other three need no entry in that row, but a
  // valid one in every row before it.
  for (std::size_t row = 0; data[row] != nullptr; ++row) {
    const auto [entry, inserted] =
        schemas_.try_emplace(uris[row], PackedSchema{data[row], packedSizes[row], unpackedSizes[row]});
    if (!inserted) {
      hostLog(kLogWarning, std::string(kLogDuplicateSchema));
    }
  }
}

// The map {0: a} answers a for any version; {0: a, 11: b} is logged and gives null even when the
// current version is 11; {11: b} under version 12 gives null without a log entry. The pointer
// refers into the map, which is not changed after construction.
const std::string* BaseResolverService::answerFor(const VersionMap& map, std::string_view ambiguityMessage) const {
  const auto any = map.find(kAnyTransferHeaderVersion);
  if (any != map.end()) {
    if (map.size() == 1) {
      return &any->second;
    }
    hostLog(kLogError, std::string(ambiguityMessage));
    return nullptr;
  }
  const auto current = map.find(getTransferHeaderVersion());
  return current == map.end() ? nullptr : &current->second;
}

bool BaseResolverService::copyAnswer(const VersionMap& map, std::string_view ambiguityMessage, std::string& uri) const {
  const std::string* answer = answerFor(map, ambiguityMessage);
  if (answer != nullptr) {
    uri = *answer;
  }
  return answer != nullptr;
}

bool BaseResolverService::getNutzdatenSchema(std::string& uri) const {
  return copyAnswer(nutzdatenSchemas_, kLogAmbiguousNutzdatenSchema, uri);
}

bool BaseResolverService::getBasisSchema(std::string& uri) const {
  return copyAnswer(basisSchemas_, kLogAmbiguousBasisSchema, uri);
}

std::string BaseResolverService::getSchemaVersion() const {
  const std::string* answer = answerFor(schemaVersions_, kLogAmbiguousSchemaVersion);
  // A missing entry and an ambiguous map look the same to the caller here; the log tells them
  // apart.
  return answer == nullptr ? std::string(kNoSchemaVersion) : *answer;
}

const PackedSchema* BaseResolverService::findBareName(const std::string& name) const {
  // The slash makes the name match a whole last part: "a.xsd" finds ".../a.xsd" but not
  // ".../ba.xsd".
  const std::string suffix = "/" + name;
  for (const auto& [registered, schema] : schemas_) {
    const int version = transferHeaderVersionOfUri(registered);
    if ((version == kTransferHeaderVersion11 || version == kAnyTransferHeaderVersion) && registered.ends_with(suffix)) {
      return &schema;
    }
  }
  return nullptr;
}

bool BaseResolverService::resolve(std::string uri, const void*& data, std::size_t& unpackedSize,
                                  std::size_t& packedSize) const {
  const PackedSchema* schema = nullptr;
  const auto exact = schemas_.find(uri);
  if (exact != schemas_.end()) {
    schema = &exact->second;
  } else if (getTransferHeaderVersion() == kTransferHeaderVersion11) {
    schema = findBareName(uri);
  }
  if (schema == nullptr) {
    return false;
  }
  data = schema->data;
  unpackedSize = static_cast<std::size_t>(schema->unpackedSize);
  packedSize = static_cast<std::size_t>(schema->packedSize);
  return true;
}

std::string BaseResolverService::getExtraText() const { return {}; }

void BaseResolverService::setTransferHeaderVersion(int version) {
  // Relaxed order is enough because the number stands alone and no other data is published through
  // it.
  transferHeaderVersion_.store(version, std::memory_order_relaxed);
}

int BaseResolverService::getTransferHeaderVersion() const {
  return transferHeaderVersion_.load(std::memory_order_relaxed);
}

}  // namespace vimo::zym2
