// The host's schema-resolver service (kind 7): the XML schemas of a plug-in,
// asked for by their "vimo://" URIs when the host validates a transfer
// document.
#pragma once

#include <cstddef>
#include <string>

#include "host/IPluginContext.hpp"

namespace vimo::plugin2::iface {

// The answers may be asked from several host threads at once; those that
// depend on the transfer-header version follow the version set last, by any
// thread. Created by the plug-in's export with a context it owns; the host
// owns the service and deletes it through the virtual destructor.
class ISchemaResolverService {
 public:
  virtual ~ISchemaResolverService() = default;
  // The URI of the payload-envelope schema for the current transfer-header
  // version; false without one (uri untouched).
  virtual bool getNutzdatenSchema(std::string& uri) const = 0;
  // The URI of the base schema for the current version; false without one.
  virtual bool getBasisSchema(std::string& uri) const = 0;
  // The zlib stream of the schema under uri with its inflated and packed
  // sizes; the bytes belong to the plug-in and stay valid until it is
  // unloaded. false for an unknown URI (out-parameters untouched).
  virtual bool resolve(std::string uri, const void*& data, std::size_t& unpackedSize,
                       std::size_t& packedSize) const = 0;
  virtual std::string getSchemaVersion() const = 0;
  virtual std::string getExtraText() const = 0;
  // The context the service was created with; ownership stays with the service.
  virtual IPluginContext* getContext() = 0;
  virtual const IPluginContext* getContext() const = 0;
};

}  // namespace vimo::plugin2::iface
