// Splitting of list texts of the print template's variables.
#pragma once

#include <string>
#include <vector>

namespace vimo::print2 {

// Replaces `parts` by the pieces of `text` between the occurrences of
// `separator`, left to right, blanks and empty pieces kept ("a,,b " gives
// "a", "", "b "). An empty text gives no piece; an empty separator gives the
// whole text as one piece.
void PrintUtil_splitStringX(const std::string& text, const std::string& separator, std::vector<std::string>& parts);

}  // namespace vimo::print2
