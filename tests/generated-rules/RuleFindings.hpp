// The finding each of the form's 109 rules makes when it fires, and matchers
// of whole lists of findings: tests of whole runs state the findings they
// expect by rule function name, and formal findings by field and key.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "tests/support/FieldValues.hpp"
#include "tests/support/CopyingErgebnis.hpp"

namespace vimo_kamso_2026::testing {

using kelbonrules_54_0::testing::CopiedFinding;

// What a rule reports: the kind (findingKind::FEHLER or HINWEIS), its rule
// path, message number, the path of its report field and its text with
// every placeholder filled for the first occurrence of its field.
struct RuleFinding {
  std::string kind;
  std::string rulePath;
  std::string number;
  std::string fieldPath;
  std::string text;
};

// The 109 rules by function name ("mvk_..."), built on first use.
const std::map<std::string, RuleFinding>& ruleFindings();

// The first occurrence of the field at fieldPath: index 1 on every path
// level, no Usb; every rule of the form reports on such an occurrence.
kelbonrules_54_0::RtExternalIdentifier firstOccurrenceOf(const std::string& fieldPath);

using FindingMatcher = ::testing::Matcher<const CopiedFinding&>;

// The finding of the rule function, exactly. Throws std::out_of_range for a
// name that is no rule.
FindingMatcher fires(const std::string& function);

// The formal check's error with key on the first occurrence of the field at
// fieldPath, whatever its catalogue text.
FindingMatcher refused(const std::string& fieldPath, const std::string& key);

// The findings of rules, in this order.
std::vector<FindingMatcher> firing(const std::vector<std::string>& functions);

// A named block and the whole list of findings of a run over it.
struct RunCase {
  std::string name;
  kelbonrules_54_0::testing::FieldValues values;
  std::vector<FindingMatcher> findings;
};

inline void PrintTo(const RunCase& runCase, std::ostream* out) { *out << runCase.name; }

// The test name of a parameterised case: the case's name.
inline std::string caseName(const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; }

// Runs each case through all rules and expects exactly its findings, in
// order. Test files instantiate it with their tables of cases.
class WholeRunTest : public ::testing::TestWithParam<RunCase> {};

}  // namespace vimo_kamso_2026::testing
