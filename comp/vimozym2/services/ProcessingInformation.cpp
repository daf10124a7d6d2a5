/*
 * Rebuilds a settings list so that the beta marker stands once, at the front, with the text for
 * false; a beta entry supplied by the caller is dropped.
 */
#include "comp/vimozym2/services/ProcessingInformation.hpp"

#include "util/TextConversion.hpp"

namespace vimo::zym2 {

ProcessingInformation buildProcessingInformation(const ProcessingInformation& entries) {
  ProcessingInformation information;
  information.reserve(entries.size() + 1);
  information.emplace_back(kKeyIsBetaVersion, vimo::util::toString<bool>(false));
  for (const auto& entry : entries) {
    if (entry.first != kKeyIsBetaVersion) {
      information.push_back(entry);
    }
  }
  return information;
}

}  // namespace vimo::zym2
