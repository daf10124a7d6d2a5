/*
 * Builds query trees by value: the factories put a node under a fresh root, and each added child
 * is stored as a copy, so later changes to the caller's node do not reach the tree.
 */
#include "util/xml/XPathQuery.hpp"

namespace vimo::util::xml {

XPathQuery XPathQuery::forXPath(const std::string& xpath) { return forQuery(XPathQuery(xpath, kUnlimited)); }

XPathQuery XPathQuery::forQuery(const XPathQuery& query) {
  XPathQuery root;
  root.addChild(query);
  return root;
}

std::size_t XPathQuery::addChild(const XPathQuery& child) { return pushChild(child); }

std::size_t XPathQuery::pushChild(const XPathQuery& child) {
  children_.push_back(child);
  return children_.size() - 1;
}

}  // namespace vimo::util::xml
