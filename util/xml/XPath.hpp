// The small XPath subset of the XML query reader: element names with an
// optional position, attributes after "@" and the descendant step "//".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vimo::util::xml {

// One step of a path. Names are local names (no namespace prefix), compared
// byte for byte.
struct XPathStep {
  enum Kind : std::int32_t { Element = 0, Attribute = 1, Descendant = 2 };

  std::string name;         // empty for a descendant step
  std::int64_t index = -1;  // position among same-named siblings from 1; -1: none
  Kind kind = Element;

  friend bool operator==(const XPathStep&, const XPathStep&) = default;
};

// A path, outermost step first; empty for the document root.
using XPath = std::vector<XPathStep>;

// How a pattern relates to the path of the current item. PrefixMatch: the
// pattern is used up while the path goes on (the item lies inside a match).
enum XPathMatch : std::int32_t { NoMatch = 0, PrefixMatch = 1, FullMatch = 2 };

// Cuts a path text into steps. "/" and "" give the root; a leading "/" is
// ignored ("/a" equals "a"); an empty segment between two slashes is a
// descendant step. Throws boost::bad_lexical_cast for a position that is no
// 32-bit integer ("a[x]", "a[]").
XPath parseXPath(const std::string& text);

// Reads one non-empty segment: "@name", "name[position]" (text after the first
// "]" ignored) or "name". Throws boost::bad_lexical_cast like parseXPath.
XPathStep parseXPathStep(const std::string& segment);

// Compares a pattern with a path from their first steps. A step without
// position matches every position; a descendant step stands for any number of
// path steps while the path has one left. Takes time of at most pattern steps
// times path steps and no recursion, however deep the path.
XPathMatch matchXPath(const XPath& pattern, const XPath& path);

bool isFullMatch(const XPath& pattern, const XPath& path);

// Prints steps as "/name[position]", "/@name" and "//".
std::string xpathToString(const XPath& steps);

}  // namespace vimo::util::xml
