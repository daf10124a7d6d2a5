// Helpers of the print operation.
#pragma once

#include <string>

namespace vimo::zym2::PrintUtils {

// The label of a print template: its file name, "*" and its version.
std::string druckvorlageInformation(const std::string& fileName, const std::string& version);

}  // namespace vimo::zym2::PrintUtils
