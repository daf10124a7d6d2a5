/*
 * Answers look-ups on the recorded matches of an XML query without copying the rows. A look-up by
 * XPath text goes through findRow to a row index, rowAt turns the index into a table row or null,
 * and matchAt or forEachMatch follows the row's matches, which are linked by table index. Bytes of
 * a match are copied only when a decoded or raw value is asked for as a string. Sub-results are
 * new result sets over another range of the same shared table, so they keep the table alive after
 * their parent is gone.
 */
#include "util/xml/XmlResultSet.hpp"

#include <utility>

#include "util/xml/XmlEntities.hpp"
#include "util/xml/detail/RowTable.hpp"
#include "util/xml/detail/Transcoders.hpp"

namespace vimo::util::xml {

namespace {

constexpr std::size_t kTranscoderBlockSize = 128;

using detail::RowTable;

// The bound is checked before the narrowing cast, so the cast loses nothing, and kNotFound, the
// largest std::size_t, is below no count and gives null. With first 10 and count 3, row 2 is table
// row 12 and row 3 gives null.
const RowTable::Row* rowAt(const XmlResultSet::RecordedRows& rows, std::size_t row) {
  return rows.table && row < rows.count ? &rows.table->row(rows.first + static_cast<RowTable::Index>(row)) : nullptr;
}

// Calls `visit` with every match of the row, in order.
template <typename Visit>
void forEachMatch(const RowTable& table, const RowTable::Row& row, Visit visit) {
  for (RowTable::Index at = row.firstMatch; at != RowTable::kNone; at = table.match(at).next) {
    visit(table.match(at));
  }
}

// Match k of the row; null without it.
const RowTable::Match* matchAt(const RowTable& table, const RowTable::Row& row, std::size_t k) {
  // This check keeps the walk below inside the chain, since that loop does not test for kNone. For
  // k = 2 it takes two steps from firstMatch.
  if (k >= row.matchCount) {
    return nullptr;
  }
  RowTable::Index at = row.firstMatch;
  for (; k > 0; --k) {
    at = table.match(at).next;
  }
  return &table.match(at);
}

// xpath names the value in a ParseException; null: the row's XPath text.
std::string valueOf(const RowTable::Match* first, const RowTable::Row* row, bool decode, bool removeComments,
                    const std::string* xpath) {
  // Returning here, before row is read, lets callers pass a null row together with a null match.
  // With a match, row must be valid.
  if (first == nullptr) {
    return {};
  }
  const XmlResultSet::Slice raw = first->content;
  std::string value;
  if (decode) {
    try {
      value = decodeXmlEntities(raw.data(), raw.size());
    } catch (XmlResultSet::ParseException& e) {
      // The exception is changed through the reference and the bare throw passes on that same
      // object, so the caller sees the name set here. It stays empty when neither the caller nor
      // the row has a text.
      e.xpath = xpath != nullptr ? *xpath : row->xpath != nullptr ? *row->xpath : std::string();
      throw;
    }
  } else {
    value.assign(raw);
  }
  // Works on the copy in value; the input that the slice points into keeps its comments.
  if (removeComments) {
    removeXmlComments(value);
  }
  return value;
}

}  // namespace

XmlResultSet::XmlResultSet(std::vector<Row> rows, const std::string& encoding, bool encodingDeclared)
    : XmlResultSet(RowTable::of(rows), encoding, encodingDeclared) {}

// The transcoder can be tested only after the delegated constructor has tried to make one. The
// constructors that take a status leave out this test, so the status they are given is not
// overwritten.
XmlResultSet::XmlResultSet(RecordedRows rows, const std::string& encoding, bool encodingDeclared)
    : XmlResultSet(kStatusOk, "", std::move(rows), encoding, encodingDeclared) {
  if (!transcoder_) {
    status_ = kStatusEncoding;
    errorMessage_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
  }
}

XmlResultSet::XmlResultSet(std::int32_t status, std::string errorText, std::vector<Row> rows,
                           const std::string& encoding, bool encodingDeclared)
    : XmlResultSet(status, std::move(errorText), RowTable::of(rows), encoding, encodingDeclared) {}

XmlResultSet::XmlResultSet(std::int32_t status, std::string errorText, RecordedRows rows, const std::string& encoding,
                           bool encodingDeclared)
    : rows_(std::move(rows)),
      errorMessage_(std::move(errorText)),
      status_(status),
      transcoder_(detail::makeTranscoder(encoding.c_str(), kTranscoderBlockSize)),
      encodingDeclared_(encodingDeclared) {}

// rows_ keeps its default of no table and count 0, so rowAt gives null for any index and the
// accessors return their empty results.
XmlResultSet::XmlResultSet(std::int32_t status, std::string errorText, bool encodingDeclared)
    : errorMessage_(std::move(errorText)), status_(status), encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(std::vector<Row> rows, TranscoderHandle transcoder, bool encodingDeclared)
    : XmlResultSet(RowTable::of(rows), std::move(transcoder), encodingDeclared) {}

// Takes the handle without the null test of the encoding constructors, so status_ stays kStatusOk
// even when the parent had no transcoder.
XmlResultSet::XmlResultSet(RecordedRows rows, TranscoderHandle transcoder, bool encodingDeclared)
    : rows_(std::move(rows)), transcoder_(std::move(transcoder)), encodingDeclared_(encodingDeclared) {}

std::size_t XmlResultSet::findRow(const std::string& xpath) const {
  for (std::size_t i = 0; i < rows_.count; ++i) {
    // The dereference relies on the rule that a nonzero count comes with a table. A row whose node
    // has not matched has no text and is passed over, so looking up its path gives kNotFound, not
    // a row with count 0.
    const std::string* text = rowAt(rows_, i)->xpath;
    if (text != nullptr && *text == xpath) {
      return i;
    }
  }
  return kNotFound;
}

bool XmlResultSet::hasMatch(std::size_t row) const { return getCount(row) > 0; }
bool XmlResultSet::hasMatch(const std::string& xpath) const { return hasMatch(findRow(xpath)); }

std::size_t XmlResultSet::getCount(std::size_t row) const {
  const RowTable::Row* r = rowAt(rows_, row);
  return r ? r->matchCount : 0;
}
std::size_t XmlResultSet::getCount(const std::string& xpath) const { return getCount(findRow(xpath)); }

bool XmlResultSet::getRaw(std::size_t row, const char*& data, std::size_t& length) const {
  const RowTable::Row* r = rowAt(rows_, row);
  const RowTable::Match* match = r ? matchAt(*rows_.table, *r, 0) : nullptr;
  if (match == nullptr) {
    return false;
  }
  data = match->content.data();
  length = match->content.size();
  return true;
}
bool XmlResultSet::getRaw(const std::string& xpath, const char*& data, std::size_t& length) const {
  return getRaw(findRow(xpath), data, length);
}

std::vector<XmlResultSet::Slice> XmlResultSet::getRaws(std::size_t row) const {
  std::vector<Slice> raws;
  if (const RowTable::Row* r = rowAt(rows_, row)) {
    raws.reserve(r->matchCount);
    forEachMatch(*rows_.table, *r, [&](const RowTable::Match& match) { raws.push_back(match.content); });
  }
  return raws;
}
std::vector<XmlResultSet::Slice> XmlResultSet::getRaws(const std::string& xpath) const {
  return getRaws(findRow(xpath));
}

bool XmlResultSet::getElementRaw(std::size_t row, std::size_t k, const char*& data, std::size_t& length) const {
  const RowTable::Row* r = rowAt(rows_, row);
  const RowTable::Match* match = r ? matchAt(*rows_.table, *r, k) : nullptr;
  if (match == nullptr) {
    return false;
  }
  // An attribute match has an empty element slice, so it yields true with length 0; false means
  // that the row or match k does not exist.
  data = match->element.data();
  length = match->element.size();
  return true;
}
bool XmlResultSet::getElementRaw(const std::string& xpath, std::size_t k, const char*& data,
                                 std::size_t& length) const {
  return getElementRaw(findRow(xpath), k, data, length);
}

std::vector<XmlResultSet::NamespaceMap> XmlResultSet::getNamespaces(std::size_t row) const {
  std::vector<NamespaceMap> maps;
  if (const RowTable::Row* r = rowAt(rows_, row)) {
    maps.reserve(r->matchCount);
    forEachMatch(*rows_.table, *r, [&](const RowTable::Match& match) {
      const NamespaceMap* map = rows_.table->namespaces(match);
      // An empty map stands in for a missing one, so that entry k of the result still belongs to
      // match k.
      maps.push_back(map != nullptr ? *map : NamespaceMap());
    });
  }
  return maps;
}
std::vector<XmlResultSet::NamespaceMap> XmlResultSet::getNamespaces(const std::string& xpath) const {
  return getNamespaces(findRow(xpath));
}

std::string XmlResultSet::getXPath(std::size_t row) const {
  const RowTable::Row* r = rowAt(rows_, row);
  return r && r->xpath ? *r->xpath : std::string();
}

std::string XmlResultSet::getValue(std::size_t row) const { return getValue(row, true, true); }

std::string XmlResultSet::getValue(std::size_t row, bool decode, bool removeComments) const {
  const RowTable::Row* r = rowAt(rows_, row);
  return valueOf(r ? matchAt(*rows_.table, *r, 0) : nullptr, r, decode, removeComments, nullptr);
}

std::string XmlResultSet::getValue(const std::string& xpath) const {
  const RowTable::Row* r = rowAt(rows_, findRow(xpath));
  return valueOf(r ? matchAt(*rows_.table, *r, 0) : nullptr, r, true, true, &xpath);
}

std::vector<std::string> XmlResultSet::getValues(std::size_t row) const {
  std::vector<std::string> values;
  if (const RowTable::Row* r = rowAt(rows_, row)) {
    values.reserve(r->matchCount);
    forEachMatch(*rows_.table, *r, [&](const RowTable::Match& match) {
      // Calls the decoder directly and not through valueOf, so nothing fills in the exception's
      // xpath. One undecodable match ends the whole call, and the values decoded before it are
      // lost.
      values.push_back(decodeXmlEntities(match.content.data(), match.content.size()));
    });
  }
  return values;
}
std::vector<std::string> XmlResultSet::getValues(const std::string& xpath) const { return getValues(findRow(xpath)); }

XmlResultSet XmlResultSet::getSubResult(std::size_t row) const {
  const RowTable::Row* r = rowAt(rows_, row);
  if (r == nullptr || r->listCount == 0) {
    return XmlResultSet(kStatusNoResults, "No results", encodingDeclared_);
  }
  // Only the head of the chain is used: of a row with three lists this gives the first, while
  // getSubResults walks all three.
  const RowTable::List& list = rows_.table->list(r->firstList);
  return XmlResultSet(RecordedRows{rows_.table, list.firstRow, list.rows}, transcoder_, encodingDeclared_);
}
XmlResultSet XmlResultSet::getSubResult(const std::string& xpath) const { return getSubResult(findRow(xpath)); }

std::vector<XmlResultSet> XmlResultSet::getSubResults(std::size_t row) const {
  std::vector<XmlResultSet> results;
  if (const RowTable::Row* r = rowAt(rows_, row)) {
    results.reserve(r->listCount);
    // A missing row gives an empty vector here, not an entry with status 5 as in getSubResult.
    for (RowTable::Index at = r->firstList; at != RowTable::kNone; at = rows_.table->list(at).next) {
      const RowTable::List& list = rows_.table->list(at);
      // Copies the table handle, not the rows: a list starting at table row 20 with 4 rows becomes
      // a result set whose row 0 is table row 20.
      results.push_back(
          XmlResultSet(RecordedRows{rows_.table, list.firstRow, list.rows}, transcoder_, encodingDeclared_));
    }
  }
  return results;
}
std::vector<XmlResultSet> XmlResultSet::getSubResults(const std::string& xpath) const {
  return getSubResults(findRow(xpath));
}

}  // namespace vimo::util::xml
