// A print variable's name as the variable stores take it at their fastest:
// its text, its hash and its number in the process's table of names, all
// fixed when the name is made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vimo::print2 {

namespace detail {
class VariableNameTable;
}

// Immutable once made, so one name (a function-local static, say) serves
// every thread. Made where a name is used again and again; a store hashes a
// name given as text on every access instead. A name the process's table
// cannot take (longer than 256 bytes, or more than 4096 names in the
// process) still works: the stores then keep it by its text.
class PrintVariableName {
 public:
  explicit PrintVariableName(std::string_view text);

  const std::string& text() const { return text_; }
  std::uint64_t hash() const { return hash_; }

  // The store's side: the name's number in `table`, or -1 when the name has
  // none there (it was made in another part of the program, or has no
  // number at all).
  std::int32_t idIn(const detail::VariableNameTable& table) const { return &table == table_ ? id_ : -1; }
  // The table the name was made in and its number there (-1 for none).
  const detail::VariableNameTable& table() const { return *table_; }
  std::int32_t id() const { return id_; }

 private:
  std::string text_;
  std::uint64_t hash_;
  const detail::VariableNameTable* table_;
  std::int32_t id_;
};

}  // namespace vimo::print2
