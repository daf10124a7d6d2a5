/*
 * Searches a constant table row by row and hands out views into it, so no schema text is copied
 * and the caller frees nothing.
 */
#include "host/HostSchemas.hpp"

#include <algorithm>
#include <iterator>

#include "host/detail/HostSchemaTexts.hpp"

namespace kamso::host {

namespace {

std::string_view textOf(const detail::HostSchemaText& row) {
  // The length comes from the row, so the text needs no terminating zero.
  return {reinterpret_cast<const char*>(row.text), row.size};
}

}  // namespace

std::optional<std::string_view> hostSchema(std::string_view uri) {
  const auto* const end = detail::kHostSchemaTexts + detail::kHostSchemaCount;
  const auto* const found =
      std::find_if(detail::kHostSchemaTexts, end, [uri](const detail::HostSchemaText& row) { return row.uri == uri; });
  if (found == end) {
    return std::nullopt;
  }
  return textOf(*found);
}

std::vector<std::string_view> hostSchemaUris() {
  std::vector<std::string_view> uris;
  // Nothing is sorted here: the promised byte order rests on the order of the table's rows.
  std::transform(detail::kHostSchemaTexts, detail::kHostSchemaTexts + detail::kHostSchemaCount,
                 std::back_inserter(uris), [](const detail::HostSchemaText& row) { return std::string_view(row.uri); });
  return uris;
}

}  // namespace kamso::host
