// Which test marker ("Testmerker") of a transfer header marks a test case:
// the one rule behind the host's test-case answer of a request and the
// plug-in's print of the case, so that both agree.
#pragma once

#include <string_view>

namespace kamso::host {

// True unless the marker is empty, "0" or "000000000".
inline bool isTestCaseMarker(std::string_view testmerker) {
  return !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
}

}  // namespace kamso::host
