#include "util/xml/XmlResultSet.hpp"

#include <utility>

#include "util/xml/XmlEntities.hpp"
#include "util/xml/detail/Transcoders.hpp"

namespace vimo::util::xml {

namespace {

constexpr std::size_t kTranscoderBlockSize = 128;

}  // namespace

XmlResultSet::XmlResultSet(std::vector<Row> rows, const std::string& encoding, bool encodingDeclared)
    : XmlResultSet(kStatusOk, "", std::move(rows), encoding, encodingDeclared) {
  if (!transcoder_) {
    status_ = kStatusEncoding;
    errorMessage_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
  }
}

XmlResultSet::XmlResultSet(std::int32_t status, std::string errorText, std::vector<Row> rows,
                           const std::string& encoding, bool encodingDeclared)
    : rows_(std::move(rows)),
      errorMessage_(std::move(errorText)),
      status_(status),
      transcoder_(detail::makeTranscoder(encoding.c_str(), kTranscoderBlockSize)),
      encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(std::int32_t status, std::string errorText, bool encodingDeclared)
    : errorMessage_(std::move(errorText)), status_(status), encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(std::vector<Row> rows, TranscoderHandle transcoder, bool encodingDeclared)
    : rows_(std::move(rows)), transcoder_(std::move(transcoder)), encodingDeclared_(encodingDeclared) {}

const XmlResultSet::Row* XmlResultSet::rowAt(std::size_t row) const {
  return row < rows_.size() ? &rows_[row] : nullptr;
}

std::size_t XmlResultSet::findRow(const std::string& xpath) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].xpath && *rows_[i].xpath == xpath) {
      return i;
    }
  }
  return kNotFound;
}

bool XmlResultSet::hasMatch(std::size_t row) const { return getCount(row) > 0; }
bool XmlResultSet::hasMatch(const std::string& xpath) const { return hasMatch(findRow(xpath)); }

std::size_t XmlResultSet::getCount(std::size_t row) const {
  const Row* r = rowAt(row);
  return r ? r->matches.size() : 0;
}
std::size_t XmlResultSet::getCount(const std::string& xpath) const { return getCount(findRow(xpath)); }

bool XmlResultSet::getRaw(std::size_t row, const char*& data, std::size_t& length) const {
  return getElementRawOf(row, 0, false, data, length);
}
bool XmlResultSet::getRaw(const std::string& xpath, const char*& data, std::size_t& length) const {
  return getRaw(findRow(xpath), data, length);
}

std::vector<XmlResultSet::Slice> XmlResultSet::getRaws(std::size_t row) const {
  std::vector<Slice> raws;
  if (const Row* r = rowAt(row)) {
    raws.reserve(r->matches.size());
    for (const Match& match : r->matches) {
      raws.push_back(match.content);
    }
  }
  return raws;
}
std::vector<XmlResultSet::Slice> XmlResultSet::getRaws(const std::string& xpath) const {
  return getRaws(findRow(xpath));
}

bool XmlResultSet::getElementRaw(std::size_t row, std::size_t k, const char*& data, std::size_t& length) const {
  return getElementRawOf(row, k, true, data, length);
}
bool XmlResultSet::getElementRaw(const std::string& xpath, std::size_t k, const char*& data,
                                 std::size_t& length) const {
  return getElementRaw(findRow(xpath), k, data, length);
}

bool XmlResultSet::getElementRawOf(std::size_t row, std::size_t k, bool element, const char*& data,
                                   std::size_t& length) const {
  const Row* r = rowAt(row);
  if (r == nullptr || k >= r->matches.size()) {
    return false;
  }
  const Slice slice = element ? r->matches[k].element : r->matches[k].content;
  data = slice.data();
  length = slice.size();
  return true;
}

std::vector<XmlResultSet::NamespaceMap> XmlResultSet::getNamespaces(std::size_t row) const {
  std::vector<NamespaceMap> maps;
  if (const Row* r = rowAt(row)) {
    maps.reserve(r->matches.size());
    for (const Match& match : r->matches) {
      maps.push_back(match.namespaces ? *match.namespaces : NamespaceMap());
    }
  }
  return maps;
}
std::vector<XmlResultSet::NamespaceMap> XmlResultSet::getNamespaces(const std::string& xpath) const {
  return getNamespaces(findRow(xpath));
}

std::string XmlResultSet::getXPath(std::size_t row) const {
  const Row* r = rowAt(row);
  return r && r->xpath ? *r->xpath : std::string();
}

std::string XmlResultSet::getValue(std::size_t row) const { return getValue(row, true, true); }

std::string XmlResultSet::getValue(std::size_t row, bool decode, bool removeComments) const {
  return valueOf(rowAt(row), decode, removeComments, nullptr);
}

std::string XmlResultSet::getValue(const std::string& xpath) const {
  return valueOf(rowAt(findRow(xpath)), true, true, &xpath);
}

std::string XmlResultSet::valueOf(const Row* row, bool decode, bool removeComments, const std::string* xpath) const {
  if (row == nullptr || row->matches.empty()) {
    return {};
  }
  const Slice raw = row->matches.front().content;
  std::string value;
  if (decode) {
    try {
      value = decodeXmlEntities(raw.data(), raw.size());
    } catch (ParseException& e) {
      e.xpath = xpath != nullptr ? *xpath : row->xpath ? *row->xpath : std::string();
      throw;
    }
  } else {
    value.assign(raw);
  }
  if (removeComments) {
    removeXmlComments(value);
  }
  return value;
}

std::vector<std::string> XmlResultSet::getValues(std::size_t row) const {
  std::vector<std::string> values;
  if (const Row* r = rowAt(row)) {
    values.reserve(r->matches.size());
    for (const Match& match : r->matches) {
      values.push_back(decodeXmlEntities(match.content.data(), match.content.size()));
    }
  }
  return values;
}
std::vector<std::string> XmlResultSet::getValues(const std::string& xpath) const { return getValues(findRow(xpath)); }

XmlResultSet XmlResultSet::getSubResult(std::size_t row) const {
  const Row* r = rowAt(row);
  if (r == nullptr || r->subRows.empty()) {
    return XmlResultSet(kStatusNoResults, "No results", encodingDeclared_);
  }
  return XmlResultSet(r->subRows.front(), transcoder_, encodingDeclared_);
}
XmlResultSet XmlResultSet::getSubResult(const std::string& xpath) const { return getSubResult(findRow(xpath)); }

std::vector<XmlResultSet> XmlResultSet::getSubResults(std::size_t row) const {
  std::vector<XmlResultSet> results;
  if (const Row* r = rowAt(row)) {
    results.reserve(r->subRows.size());
    for (const std::vector<Row>& subRows : r->subRows) {
      results.emplace_back(subRows, transcoder_, encodingDeclared_);
    }
  }
  return results;
}
std::vector<XmlResultSet> XmlResultSet::getSubResults(const std::string& xpath) const {
  return getSubResults(findRow(xpath));
}

}  // namespace vimo::util::xml
