// The byte-string primitives that the utility library and the rules runtime
// both offer under their own names: prefix and suffix tests and the
// replacement of every occurrence of a part. One copy here keeps the two
// from drifting apart.
#pragma once

#include <string>
#include <string_view>

namespace kamso::platform {

// Bytewise tests; an empty prefix or suffix always matches, one longer than
// the text never does.
bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);

// Every occurrence of `search` replaced, left to right without overlap; the
// inserted text is not searched again. An empty `search` leaves the text as
// it is.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

}  // namespace kamso::platform
