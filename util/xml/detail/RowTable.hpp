// The rows of a query's result in three flat tables (rows, matches, lists of
// rows), which the query reader fills while it reads and every result set cut
// from them shares.
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "util/xml/XmlResultSet.hpp"

namespace vimo::util::xml::detail {

// A list holds one row per child of its query node, side by side; a row
// holds its matches and the lists of rows of its matches, each a chain in the
// order recorded (the list of match k is the k-th list). Entries never move
// once made, so references to them stay valid while the tables grow. Filled
// on one thread; once handed to a result set it only is read, from any
// thread. An addition past Index's range throws std::bad_alloc.
class RowTable {
 public:
  using Index = XmlResultSet::RecordedRows::Index;
  static constexpr Index kNone = std::numeric_limits<Index>::max();

  struct Match {
    XmlResultSet::Slice content;
    XmlResultSet::Slice element;
    Index namespaces = kNone;  // into the maps; none declared on the element
    Index next = kNone;        // the row's next match
  };
  struct Row {
    const std::string* xpath = nullptr;  // null: not matched in this scope
    Index firstMatch = kNone;
    Index lastMatch = kNone;
    Index matchCount = 0;
    Index firstList = kNone;
    Index lastList = kNone;
    Index listCount = 0;
  };
  struct List {
    Index firstRow;
    Index rows;
    Index next = kNone;  // the next list of the same row
  };

  // A row outside every list, for the root of a query.
  Index addRow();
  // Appends to `row` a list of `rows` new rows, none matched; its index.
  Index addList(Index row, Index rows);
  // Appends a match to `row`; a copy of `namespaces` unless it is empty.
  void addMatch(Index row, XmlResultSet::Slice content, XmlResultSet::Slice element,
                const XmlResultSet::NamespaceMap& namespaces);
  // Keeps the text alive as long as the table (once however often it is
  // given) and returns it, for setXPath.
  const std::string* keep(const XmlResultSet::SharedText& text);
  // Gives `row` a text that the table keeps.
  void setXPath(Index row, const std::string* xpath) { rows_[row].xpath = xpath; }

  const Row& row(Index index) const { return rows_[index]; }
  const Match& match(Index index) const { return matches_[index]; }
  const List& list(Index index) const { return lists_[index]; }
  // Null when the match has none.
  const XmlResultSet::NamespaceMap* namespaces(const Match& match) const;

  // The rows as the query reader would have recorded them: one list of the
  // given rows, nested as their sub-row lists are.
  static XmlResultSet::RecordedRows of(const std::vector<XmlResultSet::Row>& rows);

 private:
  static Index next(std::size_t size);
  void fill(Index at, const XmlResultSet::Row& row);

  std::deque<Row> rows_;
  std::deque<Match> matches_;
  std::deque<List> lists_;
  std::deque<XmlResultSet::NamespaceMap> maps_;
  // Every text some row points to, once each.
  std::vector<XmlResultSet::SharedText> texts_;
};

}  // namespace vimo::util::xml::detail
