#include "util/xml/detail/QueryMatcher.hpp"

#include <algorithm>
#include <memory>

#include "util/xml/detail/XPathMatching.hpp"

namespace vimo::util::xml::detail {

namespace {

constexpr std::size_t kMatchBytes = sizeof(RowTable::Match);
// The copy of a namespace map without its entries.
constexpr std::size_t kMapBytes = sizeof(XmlResultSet::NamespaceMap);

// A new list of rows for the children of a node.
std::size_t subRowListBytes(const QueryNode& node) {
  return node.children.size() * sizeof(RowTable::Row) + sizeof(RowTable::List);
}

void releaseRows(QueryNode& node) {
  node.row = RowTable::kNone;
  for (QueryNode& child : node.children) {
    releaseRows(child);
  }
}

// matchXPath(child.steps, path) for a child of a node that the path has
// prefix-matched.
XPathMatch matchChild(QueryNode& child, const QueryNode& node, const CurrentPath& path) {
  if (!child.plain) {
    return matchXPathAfter(child.steps, path.steps, node.matchedByPrefix);
  }
  const std::size_t length = child.steps.size();
  if (path.steps.size() < length) {
    return NoMatch;
  }
  if (length > node.matchedByPrefix && path.ids[length - 1] != child.prefixId) {
    child.prefixId = path.ids[length - 1];
    child.prefixMatches = true;
    for (std::size_t i = node.matchedByPrefix; i < length && child.prefixMatches; ++i) {
      child.prefixMatches = stepMatches(child.steps[i], path.steps[i]);
    }
  }
  if (length > node.matchedByPrefix && !child.prefixMatches) {
    return NoMatch;
  }
  return path.steps.size() == length ? FullMatch : PrefixMatch;
}

bool limitsReached(const RowTable& table, const QueryNode& node) {
  if (!node.steps.empty() && (node.row == RowTable::kNone || table.row(node.row).matchCount < node.maxMatches)) {
    return false;
  }
  return std::all_of(node.children.begin(), node.children.end(),
                     [&table](const QueryNode& child) { return limitsReached(table, child); });
}

}  // namespace

QueryMatcher::QueryMatcher(const XPathQuery& query, MemoryBudget& budget) : budget_(budget) {
  root_.maxMatches = query.getMaxMatches();
  levelStart_.push_back(0);
  levelFlags_.push_back(0);
  build(query, root_);
  root_.row = table_->addRow();
  table_->setXPath(root_.row, table_->keep(std::make_shared<const std::string>(query.getXPath())));
}

QueryMatcher::~QueryMatcher() { budget_.release(charged_); }

void QueryMatcher::charge(std::size_t bytes) {
  budget_.charge(bytes);
  charged_ += bytes;
}

void QueryMatcher::giveBack(std::size_t bytes) {
  budget_.release(bytes);
  charged_ -= bytes;
}

void QueryMatcher::build(const XPathQuery& query, QueryNode& node) {
  const auto& children = query.getChildren();
  node.children.resize(children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    QueryNode& child = node.children[i];
    child.steps = node.steps;
    const XPath own = parseXPath(children[i].getXPath());
    child.steps.insert(child.steps.end(), own.begin(), own.end());
    child.xpathText = table_->keep(std::make_shared<const std::string>(children[i].getXPath()));
    child.maxMatches = children[i].getMaxMatches();
    child.plain = std::none_of(child.steps.begin(), child.steps.end(),
                               [](const XPathStep& step) { return step.kind == XPathStep::Descendant; });
    child.matchedByPrefix = child.plain ? child.steps.size() : 0;
    child.parent = &node;
    child.shadowed = node.parent != nullptr && node.steps.size() == child.steps.size();
    child.position = i;
    plain_ = plain_ && child.plain;
    if (!child.steps.empty() && child.maxMatches == XPathQuery::kUnlimited) {
      earlyStopPossible_ = false;
    }
    liveNodes_.push_back(&child);
    build(children[i], child);
  }
}

bool QueryMatcher::record(const CurrentPath& path, XmlResultSet::Slice content, XmlResultSet::Slice element,
                          const XmlResultSet::NamespaceMap& namespaces) {
  return record(root_, path, content, element, namespaces);
}

bool QueryMatcher::record(QueryNode& node, const CurrentPath& path, XmlResultSet::Slice content,
                          XmlResultSet::Slice element, const XmlResultSet::NamespaceMap& namespaces) {
  bool matched = false;
  for (QueryNode& child : node.children) {
    switch (matchChild(child, node, path)) {
      case FullMatch:
        matched = recordMatch(child, content, element, namespaces) || matched;
        break;
      case PrefixMatch:
        matched = record(child, path, content, element, namespaces) || matched;
        break;
      case NoMatch:
        break;
    }
  }
  return matched;
}

bool QueryMatcher::recordMatch(QueryNode& node, XmlResultSet::Slice content, XmlResultSet::Slice element,
                               const XmlResultSet::NamespaceMap& namespaces) {
  if (node.row == RowTable::kNone) {
    link(node);
  }
  const RowTable::Row& row = table_->row(node.row);
  if (row.matchCount >= node.maxMatches) {
    return false;
  }
  // Items inside an element are recorded before it: a new list means that
  // nothing inside matched, and the match with its empty rows costs the
  // document; else the match is output.
  const bool newList = !node.children.empty() && row.listCount <= row.matchCount;
  charge((namespaces.empty() ? 0 : kMapBytes + textMapBytes(namespaces)) +
         (newList ? kMatchBytes + subRowListBytes(node) : 0));
  const bool firstInRow = row.matchCount == 0;
  table_->addMatch(node.row, content, element, namespaces);
  // The row, charged with its list, now holds what the caller asked for.
  if (firstInRow) giveBack(sizeof(RowTable::Row));
  if (!node.children.empty()) {
    // A match without matches inside still gets its (empty) list.
    if (row.listCount < row.matchCount) {
      table_->addList(node.row, static_cast<RowTable::Index>(node.children.size()));
    }
    // The next match of this node begins a new list.
    releaseRows(node);
  }
  return true;
}

bool QueryMatcher::recordEntered(std::size_t depth, const XPathStep* attribute, XmlResultSet::Slice content,
                                 XmlResultSet::Slice element, const XmlResultSet::NamespaceMap& namespaces) {
  // The live nodes of the element's level match its whole path; in a plain
  // tree a node is reached by the tree walk exactly when it matches fully
  // and is not shadowed.
  const std::size_t length = attribute != nullptr ? depth + 1 : depth;
  bool matched = false;
  for (std::size_t i = levelStart_.back(); i < liveNodes_.size(); ++i) {
    QueryNode& node = *liveNodes_[i];
    if (node.steps.size() != length || node.shadowed ||
        (attribute != nullptr && !stepMatches(node.steps[depth], *attribute))) {
      continue;
    }
    matched = recordMatch(node, content, element, namespaces) || matched;
  }
  return matched;
}

void QueryMatcher::link(QueryNode& node) {
  QueryNode& parent = *node.parent;
  // The first ancestor with a row keeps adding to the list of its current
  // match; every node linked below it starts a new list.
  const bool anchor = parent.row != RowTable::kNone;
  if (!anchor) {
    link(parent);
  }
  const RowTable::Row& parentRow = table_->row(parent.row);
  if (!anchor || parentRow.listCount == 0) {
    charge(subRowListBytes(parent));
    table_->addList(parent.row, static_cast<RowTable::Index>(parent.children.size()));
  }
  node.row = table_->list(parentRow.lastList).firstRow + static_cast<RowTable::Index>(node.position);
  table_->setXPath(node.row, node.xpathText);
}

bool QueryMatcher::enter(const XPathStep& step, std::size_t depth) {
  const std::size_t parentLevel = levelStart_.back();
  const std::size_t level = liveNodes_.size();
  levelStart_.push_back(level);
  unsigned char flags = 0;
  for (std::size_t i = parentLevel; i < level; ++i) {
    QueryNode* node = liveNodes_[i];
    const std::size_t length = node->steps.size();
    if (length >= depth && stepMatches(node->steps[depth - 1], step)) {
      liveNodes_.push_back(node);
      if (length == depth) {
        flags |= kElementMayMatch;
      } else if (length == depth + 1 && node->steps.back().kind == XPathStep::Attribute) {
        flags |= kAttributeMayMatch;
      }
    }
  }
  levelFlags_.push_back(flags);
  return liveNodes_.size() > level;
}

void QueryMatcher::leave() {
  liveNodes_.resize(levelStart_.back());
  levelStart_.pop_back();
  levelFlags_.pop_back();
}

bool QueryMatcher::allLimitsReached() const { return limitsReached(*table_, root_); }

XmlResultSet::RecordedRows QueryMatcher::takeRows() {
  if (!table_ || table_->row(root_.row).listCount == 0) {
    return {};
  }
  const RowTable::List list = table_->list(table_->row(root_.row).firstList);
  return XmlResultSet::RecordedRows{std::move(table_), list.firstRow, list.rows};
}

}  // namespace vimo::util::xml::detail
