// The processing-information list: the fixed settings of a form that the
// host and the pipeline read by key.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vimo::zym2 {

// (key, value) pairs in their order; keys compare byte for byte.
using ProcessingInformation = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* kKeyIsBetaVersion = "isBetaVersion";

// ("isBetaVersion", "false") first, then every given entry in order except
// those keyed "isBetaVersion". Throws only for lack of memory.
ProcessingInformation buildProcessingInformation(const ProcessingInformation& entries);

}  // namespace vimo::zym2
