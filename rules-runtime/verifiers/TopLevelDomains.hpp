// The built-in list of top-level domains of the DNS root zone (version
// 2021042200), against which e-mail domains are checked.
#pragma once

#include <set>
#include <string>

namespace kelbonrules_54_0 {

// The embedded list text: a version line, then one label per line in capitals,
// lines separated by a single line feed. Built at start-up; never changes.
const std::string& topLevelDomainListText();

// Every label of a list text in lower case: the first line is dropped whatever
// it holds, empty lines are skipped. Throws nothing but std::bad_alloc.
std::set<std::string> loadTopLevelDomains(const std::string& listText);

// The labels of the embedded list, lower case. Built at start-up after the text;
// read-only afterwards, so any thread may read it.
const std::set<std::string>& topLevelDomains();

}  // namespace kelbonrules_54_0
