// The label map of the registration, from the answers of a rule set's
// validator.
#include <map>
#include <stdexcept>
#include <ostream>
#include <string>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/PluginLabels.hpp"
#include "rules-runtime/core/ITQValidator.hpp"

namespace vimo::zym2 {
namespace {

using Properties = std::map<std::string, boost::any>;

// Answers the properties it is given; any other key as the generated
// validators do.
class PropertyValidator : public kelbonrules_54_0::ITQValidator {
 public:
  explicit PropertyValidator(Properties properties) : properties_(std::move(properties)) {}

  // Neither this method nor getMeta matters for the labels, which these tests expect to follow
  // from the property answers alone.
  void checkAll(kelbonrules_54_0::IDaten*, const std::map<std::string, kelbonrules_54_0::IApplikationsBed*>&,
                kelbonrules_54_0::IErgebnis*, const kelbonrules_54_0::Kontrolldaten&,
                kelbonrules_54_0::ILogger*) const override {}
  const kelbonrules_54_0::IMetaDatenartVZApp* getMeta() const override { return nullptr; }
  // The key has to match exactly. A missing key throws instead of yielding an empty any, which
  // lets the tests tell an unserved property from one with an unusable value.
  boost::any getProperty(const std::string& key) const override {
    const auto found = properties_.find(key);
    if (found == properties_.end()) {
      throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
    }
    return found->second;
  }

 private:
  Properties properties_;
};

// The answers of the form's validator.
Properties formAnswers() {
  // The property names are not the label names: the answer to "Version" appears under
  // "Label-Information". "VZ" and "AppVersion" carry the same text, so in the cases below it is
  // the label's key, not its value, that shows whether the period-based branch ran.
  return {{"Version", std::string("6.0")},
          {"Datenart", std::string("Kamso")},
          {"VZbasiert", true},
          {"VZ", std::string("2026")},
          {"AppVersion", std::string("2026")}};
}

struct LabelCase {
  const char* name;
  // Overlaid on the form's answers key by key, so a case lists only what differs from them.
  Properties changes;  // replace the form's answers
  LabelMap labels;

  friend void PrintTo(const LabelCase& value, std::ostream* out) { *out << value.name; }
};

class PluginLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PluginLabels, FollowTheValidatorsAnswers) {
  // Assignment through the index can replace a value together with its type, for instance the bool
  // of "VZbasiert" by a text. It cannot take a key away, which is why the test of the unserved
  // property erases it by hand.
  Properties answers = formAnswers();
  for (const auto& [key, value] : GetParam().changes) {
    answers[key] = value;
  }
  // Compares the whole map, so a surplus label fails as much as a missing one.
  EXPECT_EQ(buildPluginLabels(PropertyValidator(answers)), GetParam().labels);
}

// The runtime version is the one label without a counterpart in the answers; it stays even when
// every other label is left out.
const LabelMap kFormLabels = {{"Label-Information", "6.0"},
                              {"Datenart", "Kamso"},
                              {"Veranlagungszeitraum", "2026"},
                              {"ZYM Runtime-Version", "54_0"}};

// "VZbasiert" chooses between "Veranlagungszeitraum" (true) and "Version" (false). The text "true"
// is no bool, so neither label appears. In the last case the version is an empty string,
// "Datenart" holds a character literal rather than a std::string, and "VZ" holds an int; all three
// are dropped without an error.
INSTANTIATE_TEST_SUITE_P(
    Answers, PluginLabels,
    ::testing::Values(LabelCase{"PeriodBased", {}, kFormLabels},
                      LabelCase{"NotPeriodBased",
                                {{"VZbasiert", false}},
                                {{"Label-Information", "6.0"},
                                 {"Datenart", "Kamso"},
                                 {"Version", "2026"},
                                 {"ZYM Runtime-Version", "54_0"}}},
                      LabelCase{"PeriodAnswerNoBool",
                                {{"VZbasiert", std::string("true")}},
                                {{"Label-Information", "6.0"}, {"Datenart", "Kamso"}, {"ZYM Runtime-Version", "54_0"}}},
                      LabelCase{"EmptyAndUntypedAnswersLeftOut",
                                {{"Version", std::string()}, {"Datenart", "Kamso"}, {"VZ", 2026}},
                                {{"ZYM Runtime-Version", "54_0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// "VZbasiert" is still true here, so the period is asked for and getProperty throws. The exception
// reaches the caller; only an answer of the wrong type or an empty one is skipped quietly.
TEST(PluginLabelsErrors, AnUnservedPropertyPassesItsException) {
  Properties answers = formAnswers();
  answers.erase("VZ");
  EXPECT_THROW(buildPluginLabels(PropertyValidator(answers)), std::runtime_error);
}

// The first value under a key wins, so the order of the calls decides which text is registered.
TEST(PluginLabelsErrors, ALabelIsNeverReplaced) {
  LabelMap labels = {{"Datenart", "Erste"}};
  addLabelIfText(labels, std::string("Zweite"), kLabelDatenart);
  EXPECT_EQ(labels.at("Datenart"), "Erste");
}

}  // namespace
}  // namespace vimo::zym2
