// A tree of path queries that the XML query reader runs over a document.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace vimo::util::xml {

// One query node. A child of the root is matched from the document root; a
// deeper node from the match of its parent. A plain value: copying a node
// copies its subtree.
class XPathQuery {
 public:
  // maxMatches value for "no limit".
  static constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);

  // The root node: XPath "/", no limit.
  XPathQuery() : xpath_("/"), maxMatches_(kUnlimited) {}
  // A node without children; maxMatches is the most matches recorded per
  // row of this node.
  XPathQuery(std::string xpath, std::size_t maxMatches) : xpath_(std::move(xpath)), maxMatches_(maxMatches) {}

  // A root with one unlimited child of the XPath.
  static XPathQuery forXPath(const std::string& xpath);
  // A root with a copy of the node as its only child.
  static XPathQuery forQuery(const XPathQuery& query);

  // Appends a copy of the child and returns its index among the children,
  // which is its row index in the result set of this node's matches.
  std::size_t addChild(const XPathQuery& child);
  std::size_t pushChild(const XPathQuery& child);

  const std::vector<XPathQuery>& getChildren() const { return children_; }
  const std::string& getXPath() const { return xpath_; }
  std::size_t getMaxMatches() const { return maxMatches_; }

 private:
  std::vector<XPathQuery> children_;
  std::string xpath_;
  std::size_t maxMatches_;
};

}  // namespace vimo::util::xml
