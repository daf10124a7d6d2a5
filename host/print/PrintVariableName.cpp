/*
 * Hashes the text once and interns it in the process's table to get its number.
 */
#include "host/print/PrintVariableName.hpp"

#include "host/print/detail/VariableNameTable.hpp"

namespace vimo::print2 {

// id_ is computed from text_ and hash_, so both must stay declared before it.
PrintVariableName::PrintVariableName(std::string_view text)
    : text_(text),
      hash_(detail::variableNameHash(text)),
      table_(&detail::VariableNameTable::process()),
      id_(detail::VariableNameTable::process().intern(text_, hash_)) {}

}  // namespace vimo::print2
