/*
 * Stores query results as entries that refer to each other by index, with kNone as the missing
 * link. Rows hold the first and last index of their match and list chains, so appending needs no
 * walk along the chain. The same adding methods serve of() and fill(), which turn nested rows into
 * this flat form depth first.
 */
#include "util/xml/detail/RowTable.hpp"

#include <algorithm>
#include <memory>
#include <new>

namespace vimo::util::xml::detail {

RowTable::Index RowTable::next(std::size_t size) {
  // An index equal to kNone would read as a missing link, so it is refused too.
  if (size >= kNone) {
    throw std::bad_alloc();
  }
  return static_cast<Index>(size);
}

RowTable::Index RowTable::addRow() {
  const Index at = next(rows_.size());
  rows_.emplace_back();
  return at;
}

RowTable::Index RowTable::addList(Index row, Index rows) {
  const Index at = next(lists_.size());
  const Index first = next(rows_.size());
  // Compared by subtraction because first + rows could wrap around in Index.
  if (rows > kNone - first) {
    throw std::bad_alloc();
  }
  lists_.push_back(List{first, rows});
  rows_.resize(rows_.size() + rows);
  Row& owner = rows_[row];
  (owner.lastList == kNone ? owner.firstList : lists_[owner.lastList].next) = at;
  // The old last entry, or the row itself when the chain was empty, has just been linked to the
  // new one; only now may the tail move.
  owner.lastList = at;
  ++owner.listCount;
  return at;
}

void RowTable::addMatch(Index row, XmlResultSet::Slice content, XmlResultSet::Slice element,
                        const XmlResultSet::NamespaceMap& namespaces) {
  const Index at = next(matches_.size());
  Index map = kNone;
  if (!namespaces.empty()) {
    map = next(maps_.size());
    maps_.push_back(namespaces);
  }
  matches_.push_back(Match{content, element, map});
  Row& owner = rows_[row];
  (owner.lastMatch == kNone ? owner.firstMatch : matches_[owner.lastMatch].next) = at;
  owner.lastMatch = at;
  ++owner.matchCount;
}

const std::string* RowTable::keep(const XmlResultSet::SharedText& text) {
  if (!text) {
    return nullptr;
  }
  // A query has few nodes, and every row of a node shares its text.
  if (std::none_of(texts_.begin(), texts_.end(), [&](const XmlResultSet::SharedText& kept) { return kept == text; })) {
    texts_.push_back(text);
  }
  return text.get();
}

const XmlResultSet::NamespaceMap* RowTable::namespaces(const Match& match) const {
  return match.namespaces == kNone ? nullptr : &maps_[match.namespaces];
}

XmlResultSet::RecordedRows RowTable::of(const std::vector<XmlResultSet::Row>& rows) {
  if (rows.empty()) {
    return {};
  }
  auto table = std::make_shared<RowTable>();
  // A list needs an owning row, so row 0 serves as holder. With two given rows the list covers
  // rows 1 and 2, and a list of three below the first starts at row 3.
  const Index holder = table->addRow();
  const List& list = table->list(table->addList(holder, next(rows.size())));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    table->fill(list.firstRow + static_cast<Index>(i), rows[i]);
  }
  return XmlResultSet::RecordedRows{table, list.firstRow, list.rows};
}

void RowTable::fill(Index at, const XmlResultSet::Row& row) {
  setXPath(at, keep(row.xpath));
  for (const XmlResultSet::Match& match : row.matches) {
    addMatch(at, match.content, match.element, match.namespaces ? *match.namespaces : XmlResultSet::NamespaceMap());
  }
  for (const std::vector<XmlResultSet::Row>& subRows : row.subRows) {
    // The reference outlives the recursive additions because a deque that grows at its end keeps
    // its elements in place.
    const List& list = lists_[addList(at, next(subRows.size()))];
    for (std::size_t i = 0; i < subRows.size(); ++i) {
      fill(list.firstRow + static_cast<Index>(i), subRows[i]);
    }
  }
}

}  // namespace vimo::util::xml::detail
