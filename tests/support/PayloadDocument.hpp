// Generated payloads of an advance return, as the payload reader reads them,
// for tests and benchmarks.
#pragma once

#include <cstddef>
#include <string>

namespace vimo::testsupport {

// A payload in UTF-8: root "Anmeldungssteuern" (art "Kamso", version "2026")
// with one "Steuerfall" that holds ceil(leaves / 10) "Kamsobogen" groups of
// ten amount fields each, the last one cut to make `leaves` values in all.
// Leaf j (from 0) of group g (from 1) is "/Anmeldungssteuern/Steuerfall/
// Kamsobogen/" + kPayloadFields[j] with the indices 1, 1, g, 1.
std::string makePayload(std::size_t leaves);

inline constexpr std::size_t kPayloadLeavesPerGroup = 10;
inline constexpr const char* kPayloadFields[kPayloadLeavesPerGroup] = {"Kz81", "Kz86", "Kz35", "Kz36", "Kz41",
                                                                       "Kz44", "Kz66", "Kz61", "Kz62", "Kz83"};

}  // namespace vimo::testsupport
