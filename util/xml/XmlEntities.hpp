// Decoding of the references in a raw XML slice and removal of comments.
#pragma once

#include <cstddef>
#include <string>

namespace vimo::util::xml {

// Resolves character references (decimal, or hexadecimal after a lower-case
// "x", any code point up to U+10FFFF, written in UTF-8) and the five
// predefined entities (names compared regardless of case). Any other "&" --
// an unknown name, a missing ";", a non-digit, a value beyond U+10FFFF --
// makes the whole result "". A character reference without digits ("&#;")
// throws XmlResultSet::ParseException.
std::string decodeXmlEntities(const char* data, std::size_t length);

// Removes every "<!--" ... "-->" in one pass (an unterminated comment runs to
// the end; markup and CDATA sections are not special).
void removeXmlComments(std::string& text);

}  // namespace vimo::util::xml
