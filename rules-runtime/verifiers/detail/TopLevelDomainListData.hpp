// Bytes of the embedded list of top-level domains, defined by a source that
// the build generates from data/tlds-2021042200.txt.
#pragma once

#include <cstddef>

namespace kelbonrules_54_0::detail {

// The list text, not zero-terminated: a version line, then one label per line,
// lines separated by a single line feed.
extern const char topLevelDomainListBytes[];
extern const std::size_t topLevelDomainListSize;

}  // namespace kelbonrules_54_0::detail
