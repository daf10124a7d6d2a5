#include "comp/vimozym2/print/PrintUtils.hpp"

namespace vimo::zym2::PrintUtils {

std::string druckvorlageInformation(const std::string& fileName, const std::string& version) {
  return fileName + "*" + version;
}

}  // namespace vimo::zym2::PrintUtils
