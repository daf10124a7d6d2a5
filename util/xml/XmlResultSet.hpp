// The result of running a query tree over an XML document: per query node the
// raw slices of the input that it matched, nested per match of its parent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XmlTranscoding.hpp"

namespace vimo::util::xml {

namespace detail {
class RowTable;
}

// Every slice points into the buffer given to the query; that buffer must
// outlive the result set, its copies and every sub-result set, unchanged.
// A value whose rows never change once it is made: copies and sub-result sets
// share them (and the XPath texts and the transcoder) instead of copying
// them. Accessors never throw for a bad row index: a row past the last one,
// or the "not found" index of findRow, gives the "no row" result stated
// below. Only decoding throws, with ParseException.
class XmlResultSet {
 public:
  using Slice = std::string_view;
  using NamespaceMap = std::map<std::string, std::string>;  // prefix -> URI
  using SharedText = std::shared_ptr<const std::string>;

  // Statuses (getStatus) of a query.
  static constexpr std::int32_t kStatusOk = 0;
  static constexpr std::int32_t kStatusEncoding = 1;    // wrong or unsupported encoding
  static constexpr std::int32_t kStatusXmlError = 2;    // the parser raised an XML exception
  static constexpr std::int32_t kStatusParseError = 3;  // not well-formed or refused; rows so far kept
  static constexpr std::int32_t kStatusHandlerError = 4;
  static constexpr std::int32_t kStatusNoResults = 5;  // getSubResult of a row without a match

  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

  // One recorded match.
  struct Match {
    Slice content;  // element content or attribute value
    // Declared on the matched element; null when it declares none, as most
    // elements do, so that a match stays small.
    std::shared_ptr<const NamespaceMap> namespaces;
    Slice element;  // the whole element; empty for an attribute
  };

  // The matches of one query node within one match of its parent.
  struct Row {
    SharedText xpath;            // absent: the node has not matched here
    std::vector<Match> matches;  // in the order recorded
    // Only for a node with children: per match, one row per child node.
    std::vector<std::vector<Row>> subRows;
  };

  // Rows as the query reader records them: `count` rows side by side from
  // `first` in a table that result sets share; no table for no rows.
  struct RecordedRows {
    using Index = std::uint32_t;
    std::shared_ptr<const detail::RowTable> table;
    Index first = 0;
    Index count = 0;
  };

  // Raised while a value is decoded; xpath names the value when a look-up by
  // row or XPath passes it on.
  class ParseException : public std::runtime_error {
   public:
    explicit ParseException(const std::string& message) : std::runtime_error(message) {}
    std::string xpath;
  };

  // No rows, status 0.
  XmlResultSet() = default;
  // Status 0, or 1 when no transcoder can be made for the encoding; the
  // rows stay in either case.
  XmlResultSet(std::vector<Row> rows, const std::string& encoding, bool encodingDeclared);
  // The given status and text with rows; a missing transcoder leaves them.
  XmlResultSet(std::int32_t status, std::string errorText, std::vector<Row> rows, const std::string& encoding,
               bool encodingDeclared);
  // A failure without rows and without transcoder.
  XmlResultSet(std::int32_t status, std::string errorText, bool encodingDeclared);
  // A sub-result set sharing its parent's transcoder; status 0.
  XmlResultSet(std::vector<Row> rows, TranscoderHandle transcoder, bool encodingDeclared);
  // The three above over rows that the query reader recorded.
  XmlResultSet(RecordedRows rows, const std::string& encoding, bool encodingDeclared);
  XmlResultSet(std::int32_t status, std::string errorText, RecordedRows rows, const std::string& encoding,
               bool encodingDeclared);
  XmlResultSet(RecordedRows rows, TranscoderHandle transcoder, bool encodingDeclared);

  bool hasError() const { return status_ != kStatusOk; }
  std::int32_t getStatus() const { return status_; }
  std::string getErrorText() const { return errorMessage_; }
  bool isEncodingDeclared() const { return encodingDeclared_; }

  // Index of the first row whose XPath text equals the argument byte for
  // byte (no normalisation); kNotFound when none does.
  std::size_t findRow(const std::string& xpath) const;

  bool hasMatch(std::size_t row) const;
  bool hasMatch(const std::string& xpath) const;
  std::size_t getCount(std::size_t row) const;
  std::size_t getCount(const std::string& xpath) const;
  // The first match's slice; false (outputs untouched) without one.
  bool getRaw(std::size_t row, const char*& data, std::size_t& length) const;
  bool getRaw(const std::string& xpath, const char*& data, std::size_t& length) const;
  std::vector<Slice> getRaws(std::size_t row) const;
  std::vector<Slice> getRaws(const std::string& xpath) const;
  // The whole-element slice of match k; false without that match. Steps
  // through the row's matches up to k.
  bool getElementRaw(std::size_t row, std::size_t k, const char*& data, std::size_t& length) const;
  bool getElementRaw(const std::string& xpath, std::size_t k, const char*& data, std::size_t& length) const;
  std::vector<NamespaceMap> getNamespaces(std::size_t row) const;
  std::vector<NamespaceMap> getNamespaces(const std::string& xpath) const;
  // The row's XPath text; "" for a row without one or past the last row.
  std::string getXPath(std::size_t row) const;

  // The first match decoded, then comments removed; "" without a match.
  // Throws ParseException with xpath set to the row's XPath text.
  std::string getValue(std::size_t row) const;
  // As above with the steps chosen; without decoding the bytes are copied.
  std::string getValue(std::size_t row, bool decode, bool removeComments) const;
  // As getValue(row); the exception's xpath is the argument.
  std::string getValue(const std::string& xpath) const;
  // Every match decoded, comments kept; ParseException with an empty xpath.
  std::vector<std::string> getValues(std::size_t row) const;
  std::vector<std::string> getValues(const std::string& xpath) const;

  // The result set over the children found in the first match; status 5
  // "No results" when the row has none.
  XmlResultSet getSubResult(std::size_t row) const;
  XmlResultSet getSubResult(const std::string& xpath) const;
  // One result set per match that has children lists, in match order.
  std::vector<XmlResultSet> getSubResults(std::size_t row) const;
  std::vector<XmlResultSet> getSubResults(const std::string& xpath) const;

 private:
  RecordedRows rows_;
  std::string errorMessage_;
  std::int32_t status_ = kStatusOk;
  TranscoderHandle transcoder_;
  bool encodingDeclared_ = false;
};

}  // namespace vimo::util::xml
