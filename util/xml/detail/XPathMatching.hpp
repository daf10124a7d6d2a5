// Pieces of XPath matching for the query reader's faster matching.
#pragma once

#include <cstddef>

#include "util/xml/XPath.hpp"

namespace vimo::util::xml::detail {

// Whether a pattern step and a path step match one to one (neither a
// descendant step): positions agree or one is absent, names and kinds equal.
bool stepMatches(const XPathStep& pattern, const XPathStep& path);

// matchXPath(pattern, path) for a pattern and a path whose first `matched`
// steps match one to one (no descendant step among them): the comparison
// starts after them.
XPathMatch matchXPathAfter(const XPath& pattern, const XPath& path, std::size_t matched);

}  // namespace vimo::util::xml::detail
