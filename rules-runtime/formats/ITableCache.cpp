/*
 * Inflates zlib-packed tables of ';'-separated text into maps from column name to cells, and finds
 * them by name. The constructor walks the descriptor array and passes each entry to
 * readPackedTable, which inflates into a buffer of the declared size and gives the text to
 * parseSemicolonTable. An exception from either function leaves the constructor. Afterwards
 * getTable only reads the map.
 */
#include "rules-runtime/formats/ITableCache.hpp"

#include <sstream>
#include <stdexcept>

#include "platform/ZlibInflate.hpp"
#include "rules-runtime/formats/detail/CheckedAccess.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

namespace {

[[noreturn]] void throwUnpackError(int code, std::size_t unpacked, std::int32_t declared) {
  std::ostringstream message;
  // Under a global locale with digit grouping the stream could write 1000 as 1,000 and change the
  // message.
  message.imbue(std::locale::classic());
  message << code << " != Z_OK || " << unpacked << " != static_cast<uLongf>(" << declared << ")";
  throw std::runtime_error(message.str());
}

std::vector<std::string> trimmedCells(const std::string& line) {
  std::vector<std::string> cells;
  split(line, ';', cells);
  for (std::string& cell : cells) {
    cell = trimWhitespace(cell);
  }
  return cells;
}

}  // namespace

ITableCache::ITableCache(const PackedTableDescriptor* first) {
  for (const PackedTableDescriptor* descriptor = first; descriptor->packedData != nullptr; ++descriptor) {
    Table table = readPackedTable(*descriptor);
    tables_.emplace(descriptor->name, std::move(table));
  }
}

const ITableCache::Table& ITableCache::getTable(const std::string& name) const { return detail::mapAt(tables_, name); }

ITableCache::Table readPackedTable(const PackedTableDescriptor& descriptor) {
  const std::int32_t declared = descriptor.unpackedLength;
  // The length comes from data, so it is bounded before it sizes a buffer.
  if (declared < 0 || declared > ITableCache::MAX_UNPACKED_LENGTH) {
    throwUnpackError(::kamso::platform::kZlibBufferError, 0, declared);
  }
  std::string text(static_cast<std::size_t>(declared), '\0');
  const ::kamso::platform::Inflation inflation =
      ::kamso::platform::inflateZlib(descriptor.packedData, descriptor.packedLength, text);
  // The byte count is compared as well as the code: with code 0, 90 bytes written and 100
  // declared, the message begins "0 != Z_OK || 90 != ".
  if (!inflation.ok() || inflation.written != text.size()) {
    throwUnpackError(inflation.zlibCode, inflation.written, declared);
  }
  return parseSemicolonTable(text, descriptor.name);
}

ITableCache::Table parseSemicolonTable(const std::string& text, const std::string& name) {
  std::istringstream lines(text);
  std::string line;
  // For an empty text this read fails and leaves line empty; the loop then finds no rows and an
  // empty table is returned.
  std::getline(lines, line);
  const std::vector<std::string> header = trimmedCells(line);

  ITableCache::Table table;
  while (std::getline(lines, line)) {
    // A line holding only '\r' is not empty, so it still has to match the header size.
    if (line.empty()) {
      continue;
    }
    std::vector<std::string> cells = trimmedCells(line);
    if (cells.size() != header.size()) {
      std::ostringstream message;
      message.imbue(std::locale::classic());
      message << "Erroneous csv-file " << name << " values " << line << " do not correspond to header size "
              << header.size();
      throw std::runtime_error(message.str());
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // A header A;B with the rows 1;2 and 3;4 gives A = {1, 3} and B = {2, 4}.
      table[header[i]].push_back(std::move(cells[i]));
    }
  }
  return table;
}

}  // namespace kelbonrules_54_0
