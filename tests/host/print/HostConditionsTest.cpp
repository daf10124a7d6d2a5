// The host's own conditions, which the renderer answers itself: each reads
// the variable its parameter names.
#include "host/print/detail/HostConditions.hpp"

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace vimo::print2::detail {
namespace {

struct ConditionCase {
  std::string name;
  // The class name of the condition, by which evaluateHostCondition decides whether and how it
  // answers.
  std::string klasse;
  std::map<std::string, std::string> parameters;
  // Without a value when the class is none of the host's own conditions, which is a different
  // answer from false.
  std::optional<bool> verdict;
};

void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.name; }

// Holds no state: the parameter is the whole input of a case.
class HostConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(HostConditionTest, AnswersOverTheVariables) {
  // "nein" holds "0", so it is set but not true; "leer" holds two blanks; "fehlt" of the cases
  // below is left out here.
  const std::map<std::string, std::string> variables = {{"eins", "1"}, {"ja", "ja"}, {"nein", "0"}, {"leer", "  "}};
  // Reports a missing name by returning false and leaves value as it was, so the condition has to
  // go by the result and not by the text.
  const VariableLookup lookup = [&](const std::string& name, std::string& value) {
    const auto found = variables.find(name);
    if (found == variables.end()) return false;
    value = found->second;
    return true;
  };
  // Both sides are optionals: an empty one equals neither true nor false, so an unknown class
  // cannot pass as a condition that failed.
  EXPECT_EQ(evaluateHostCondition(GetParam().klasse, GetParam().parameters, lookup), GetParam().verdict);
}

// A missing variable is not the same as an empty one: comparing "fehlt" with wert "" gives false.
// "Set" and "NotTrue" both read "nein" with its "0", which counts as set but not as true. Both "1"
// and "ja" count as true. Blanks alone do not count as set.
INSTANTIATE_TEST_SUITE_P(
    Classes, HostConditionTest,
    ::testing::Values(
        ConditionCase{"ValueMatches", "Bedingung_variablenWert", {{"variable", "eins"}, {"wert", "1"}}, true},
        ConditionCase{"ValueDiffers", "Bedingung_variablenWert", {{"variable", "nein"}, {"wert", "1"}}, false},
        ConditionCase{
            "ValueOfAMissingVariable", "Bedingung_variablenWert", {{"variable", "fehlt"}, {"wert", ""}}, false},
        ConditionCase{"TrueAsOne", "Bedingung_istWahr", {{"variable", "eins"}}, true},
        ConditionCase{"TrueAsJa", "Bedingung_istWahr", {{"variable", "ja"}}, true},
        ConditionCase{"NotTrue", "Bedingung_istWahr", {{"variable", "nein"}}, false},
        ConditionCase{"TrueOfAMissingVariable", "Bedingung_istWahr", {{"variable", "fehlt"}}, false},
        ConditionCase{"Set", "Bedingung_istGesetzt", {{"variable", "nein"}}, true},
        ConditionCase{"BlanksAreNotSet", "Bedingung_istGesetzt", {{"variable", "leer"}}, false},
        ConditionCase{"MissingIsNotSet", "Bedingung_istGesetzt", {{"variable", "fehlt"}}, false},
        ConditionCase{"AnotherClass", "Bedingung_desHosts", {{"variable", "eins"}}, std::nullopt}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace vimo::print2::detail
