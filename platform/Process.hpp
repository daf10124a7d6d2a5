// Facts about the running process.
#pragma once

#include <cstdint>

namespace kamso::platform {

// The id of the calling process; never fails.
std::int32_t processId();

}  // namespace kamso::platform
