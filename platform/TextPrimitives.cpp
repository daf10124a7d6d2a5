/*
 * Searches and edits byte strings with the standard string operations, without regard to character
 * boundaries.
 */
#include "platform/TextPrimitives.hpp"

namespace kamso::platform {

bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  std::string out(text);
  // An empty `search` matches at every position, so the loop below might never end.
  if (search.empty()) {
    return out;
  }
  // Replacing "a" by "aa" in "aba" resumes at 2, behind the inserted text, and gives "aabaa".
  for (std::size_t p = out.find(search); p != std::string::npos; p = out.find(search, p + replacement.size())) {
    out.replace(p, search.size(), replacement);
  }
  return out;
}

}  // namespace kamso::platform
