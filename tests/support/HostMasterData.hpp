// The small host's tax-number master data under the names the tests use.
#pragma once

#include "host/HostMasterData.hpp"

namespace vimo::testsupport {

namespace hostmaster = ::kamso::host::hostmaster;
using ::kamso::host::HostMasterData;
using ::kamso::host::oneStateMasterData;

}  // namespace vimo::testsupport
