// How the rules runtime reads the return code of a PCRE2 search.
#pragma once

#include <string>

namespace kelbonrules_54_0::detail {

// The answer of a search of expression that PCRE2 ended with rc: true for a
// match (rc >= 0), false for no match and for a subject that is not valid
// UTF-8 (such a value matches nothing). Any other code means the search gave
// up (a match, depth or heap limit, no memory) and throws std::runtime_error
// "Pattern <expression> konnte nicht auf den Wert angewendet werden
// (PCRE2-Fehler <rc>)": a search cut short is never read as no match.
bool matchAnswer(const std::string& expression, int rc);

}  // namespace kelbonrules_54_0::detail
