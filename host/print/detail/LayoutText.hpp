// A layout's lines with their variables' values, as the page head, foot and
// a field's row print them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/print/FormatStateVariables.hpp"
#include "host/print/PageDescription.hpp"

namespace vimo::print2::detail {

// Where a layout's variable was found: nowhere, among the values of the
// print (exports and the walk's store) or among the page's fixed texts and
// labels (the globals).
enum class VariableSource { none, data, label };

using SourcedLookup = std::function<VariableSource(const std::string& name, std::string& value)>;

// True and `value` set when the store itself (not its parent) holds the
// variable; a number reads as its decimal text.
bool ownText(const FormatStateVariables& store, const std::string& name, std::string& value);

// The layout's lines, each variable replaced by its value ("" when unset),
// blanks trimmed at the ends of the line and around its tabs. A line that
// names values of the print and none of them holds more than blanks is left
// out: labels alone are no line. The page variables (the page's number and
// the document's pages) stay as written for the PDF to fill in.
std::vector<std::string> renderLayout(const PageDescription::Layout& layout, const SourcedLookup& lookup);

}  // namespace vimo::print2::detail
