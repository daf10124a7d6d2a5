// The replacements of the five XML special characters with which the data
// writer escapes field values and every attribute value it writes.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kelbonrules_54_0::detail {

// '&' "&amp;", '"' "&quot;", '\'' "&apos;", '<' "&lt;", '>' "&gt;".
std::map<char, std::string> buildXmlEscapeTable();

// The process-wide table, built once when the library is loaded and only
// read afterwards, from any thread.
const std::map<char, std::string>& xmlEscapeTable();

// Appends text to out with every character of the table replaced; all other
// bytes, UTF-8 sequences included, are copied unchanged. Nothing throws but
// std::bad_alloc.
void appendXmlEscaped(std::string& out, std::string_view text);

}  // namespace kelbonrules_54_0::detail
