// Printers of the XML value types, so that failed expectations show values.
#pragma once

#include <ostream>

#include "util/xml/XPath.hpp"

namespace vimo::util::xml {

inline void PrintTo(const XPathStep& step, std::ostream* out) {
  *out << (step.kind == XPathStep::Attribute ? "@" : step.kind == XPathStep::Descendant ? "//" : "") << step.name;
  if (step.index != -1) {
    *out << "[" << step.index << "]";
  }
}

inline void PrintTo(XPathMatch match, std::ostream* out) {
  *out << (match == FullMatch ? "FullMatch" : match == PrefixMatch ? "PrefixMatch" : "NoMatch");
}

}  // namespace vimo::util::xml
