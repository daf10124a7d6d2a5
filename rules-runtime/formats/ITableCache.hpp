// The tables of the generated code from which enumerations draw their values,
// unpacked once from their zlib-packed ';'-separated text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules-runtime/formats/PackedTableDescriptor.hpp"

namespace kelbonrules_54_0 {

// The table cache of a data kind: every packed table of the generated code,
// unpacked and parsed by the constructor and read-only afterwards, so any
// number of threads may read it without a lock.
class ITableCache {
 public:
  // A table: column name to the cells of that column in row order; index i
  // of every column belongs to row i.
  using Table = std::map<std::string, std::vector<std::string>>;

  // The largest unpacked text a descriptor may declare (64 MiB).
  static constexpr std::int32_t MAX_UNPACKED_LENGTH = 64 * 1024 * 1024;

  // Reads the descriptors from first up to the one whose data is null. A
  // name that repeats is read all the same, but the first table of that name
  // stays. Throws std::runtime_error as readPackedTable does; no cache then
  // comes into being.
  explicit ITableCache(const PackedTableDescriptor* first);
  virtual ~ITableCache() = default;

  // The table of that name, valid as long as the cache. Throws
  // std::out_of_range "invalid map<K, T> key" for a name the cache lacks.
  const Table& getTable(const std::string& name) const;

 private:
  std::map<std::string, Table> tables_;
};

// Unpacks the descriptor's data and parses it as the table named by the
// descriptor. A declared length below 0 or above MAX_UNPACKED_LENGTH is
// refused before anything is allocated, as a zlib buffer error with nothing
// unpacked. Unpacking that fails, or gives another number of bytes than
// declared, throws std::runtime_error "<zlib code> != Z_OK || <bytes
// unpacked> != static_cast<uLongf>(<declared length>)"; parse errors throw as
// parseSemicolonTable does.
ITableCache::Table readPackedTable(const PackedTableDescriptor& descriptor);

// Parses text made of lines ended by '\n' (a '\r' stays in its line; the last
// line needs no '\n'). The first line names the columns; every further line
// that is not empty is a row of exactly as many ';'-separated cells. Column
// names and cells are trimmed of " \t\n\v\f\r". A column exists only once it
// has a cell, so a table without rows has no columns; two header cells of one
// name feed one column. Throws std::runtime_error "Erroneous csv-file <name>
// values <line> do not correspond to header size <count>" for a row of
// another size.
ITableCache::Table parseSemicolonTable(const std::string& text, const std::string& name);

}  // namespace kelbonrules_54_0
