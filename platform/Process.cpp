/*
 * Answers getpid as a fixed-width number, sparing callers the type pid_t.
 */
#include "platform/Process.hpp"

#include <unistd.h>

namespace kamso::platform {

std::int32_t processId() { return static_cast<std::int32_t>(::getpid()); }

}  // namespace kamso::platform
