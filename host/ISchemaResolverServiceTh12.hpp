// The schema-resolver service of hosts that know transfer-header version 12:
// the host tells the service which version its documents carry.
#pragma once

#include "host/ISchemaResolverService.hpp"

namespace vimo::plugin2::iface {

class ISchemaResolverServiceTh12 : public ISchemaResolverService {
 public:
  // The version (11, 12, ...) that the version-dependent answers follow.
  virtual void setTransferHeaderVersion(int version) = 0;
  virtual int getTransferHeaderVersion() const = 0;
};

}  // namespace vimo::plugin2::iface
