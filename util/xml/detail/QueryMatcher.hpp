// The query reader's working copy of a query tree and the recording of
// matches into result rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "util/xml/XPath.hpp"
#include "util/xml/XPathQuery.hpp"
#include "util/xml/XmlResultSet.hpp"
#include "util/xml/detail/CurrentPath.hpp"
#include "util/xml/detail/MemoryBudget.hpp"
#include "util/xml/detail/RowTable.hpp"

namespace vimo::util::xml::detail {

// One node of the working tree.
struct QueryNode {
  XPath steps;  // the parent's steps followed by the node's own
  // No descendant step among the steps: they match the path one to one.
  bool plain = true;
  // Leading steps that every item reaching this node's children has matched
  // one to one: all steps when plain, else none.
  std::size_t matchedByPrefix = 0;
  // For a plain node: whether the path prefix of the step id prefixId
  // matched the steps, so that items inside one element compare them once.
  std::uint64_t prefixId = 0;
  bool prefixMatches = false;
  // The node's XPath text, kept by the table and shared by all its rows.
  const std::string* xpathText = nullptr;
  std::size_t maxMatches = XPathQuery::kUnlimited;
  std::vector<QueryNode> children;
  // The row receiving this node's matches now (kNone for none): it lies in
  // the list of rows of the parent's current match.
  RowTable::Index row = RowTable::kNone;
  QueryNode* parent = nullptr;
  std::size_t position = 0;  // among the parent's children
  // An ancestor other than the root has the same steps: that one takes the
  // items, and its matches are never looked into for this node.
  bool shadowed = false;
};

// Records the items of a document (element ends, attributes) into rows. Not
// copyable: nodes point into themselves. What a match costs beyond the rows
// the caller asked for is charged to the document's memory budget while the
// matcher lives: the copy of its namespaces, and the match of a node with
// children together with its list of rows when nothing inside it matched
// (items inside an element are recorded before the element). A match of a
// node without children, one with matches inside and every row that receives
// a match are the caller's output, bounded by the rows the query asks for
// (its limits), not by the budget. A record that does not fit throws the
// budget's OutOfMemoryException with nothing recorded.
class QueryMatcher {
 public:
  // Parses every XPath of the tree; throws boost::bad_lexical_cast for an
  // invalid position. The budget must outlive the matcher.
  QueryMatcher(const XPathQuery& query, MemoryBudget& budget);
  QueryMatcher(const QueryMatcher&) = delete;
  QueryMatcher& operator=(const QueryMatcher&) = delete;
  // Gives the charges back: the rows taken are the caller's from then on.
  ~QueryMatcher();

  // Records the item at `path` for every node whose pattern it fully matches
  // and that is below its limit; true when anything was recorded.
  bool record(const CurrentPath& path, XmlResultSet::Slice content, XmlResultSet::Slice element,
              const XmlResultSet::NamespaceMap& namespaces);

  // Whether no node has a descendant step, so that enter decides for a
  // whole subtree.
  bool isPlain() const { return plain_; }
  // For a plain tree: an element opens at `depth` (from 1) with `step` as the
  // last step of its path; every open element has been entered. Returns
  // whether any node can match the element, one of its attributes or
  // anything inside it; when not, its subtree need not be looked at.
  bool enter(const XPathStep& step, std::size_t depth);
  // The innermost entered element closes.
  void leave();
  // For a plain tree: records the innermost entered element, at `depth`, or
  // with `attribute` that attribute of it, for every node whose pattern it
  // fully matches and that is below its limit; the same as record with the
  // element's path. True when anything was recorded.
  bool recordEntered(std::size_t depth, const XPathStep* attribute, XmlResultSet::Slice content,
                     XmlResultSet::Slice element, const XmlResultSet::NamespaceMap& namespaces);
  // For the innermost entered element: whether a node can match the element
  // itself, and whether one can match one of its attributes.
  bool mayMatchElement() const { return levelFlags_.back() & kElementMayMatch; }
  bool mayMatchAttribute() const { return levelFlags_.back() & kAttributeMayMatch; }

  // Every node is limited, so the parse may stop once all limits are reached.
  bool earlyStop() const { return earlyStopPossible_; }
  bool allLimitsReached() const;

  // The rows of the root's children; none when nothing matched. Once only.
  XmlResultSet::RecordedRows takeRows();

 private:
  void build(const XPathQuery& query, QueryNode& node);
  bool record(QueryNode& node, const CurrentPath& path, XmlResultSet::Slice content, XmlResultSet::Slice element,
              const XmlResultSet::NamespaceMap& namespaces);
  bool recordMatch(QueryNode& node, XmlResultSet::Slice content, XmlResultSet::Slice element,
                   const XmlResultSet::NamespaceMap& namespaces);
  void link(QueryNode& node);
  void charge(std::size_t bytes);
  // Gives back bytes charged before.
  void giveBack(std::size_t bytes);

  MemoryBudget& budget_;
  std::size_t charged_ = 0;
  std::shared_ptr<RowTable> table_ = std::make_shared<RowTable>();
  QueryNode root_;
  bool earlyStopPossible_ = true;
  bool plain_ = true;
  // Per entered element, innermost last, the nodes whose steps begin with its
  // path (stored one level after another; levelStart_ marks each level's
  // first entry). Level 0, the document, holds every node but the root.
  std::vector<QueryNode*> liveNodes_;
  std::vector<std::size_t> levelStart_;
  static constexpr unsigned char kElementMayMatch = 1;
  static constexpr unsigned char kAttributeMayMatch = 2;
  std::vector<unsigned char> levelFlags_;
};

}  // namespace vimo::util::xml::detail
