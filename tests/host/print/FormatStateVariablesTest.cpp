// The variable stores: the same answers whether a name comes as text, as a
// PrintVariableName or is one the process's table of names cannot take.
#include "host/print/FormatStateVariables.hpp"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "host/print/PrintVariableName.hpp"

namespace vimo::print2 {
namespace {

// How a test names its variables.
enum class Naming { text, printVariableName };

struct NamingCase {
  // gtest appends this to the test's name, so it has to be unique within the suite and hold
  // nothing but letters, digits and underscores.
  std::string name;
  Naming naming;
  // Joined in front of each suffix: prefix "var." and suffix "a" make the variable "var.a".
  std::string prefix;  // of every variable name of the case
};

// gtest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it a struct is shown as raw bytes.
void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.name; }

class FormatStateVariablesTest : public ::testing::TestWithParam<NamingCase> {
 protected:
  std::string name(const std::string& suffix) const { return GetParam().prefix + suffix; }

  // The case picks the overload: the name goes in as plain text or wrapped in a PrintVariableName.
  // The test bodies stay the same for both.
  void setText(FormatStateVariables& store, const std::string& suffix, const std::string& value) const {
    if (GetParam().naming == Naming::text) {
      store.setStringVariable(name(suffix), value);
    } else {
      store.setStringVariable(PrintVariableName(name(suffix)), value);
    }
  }
  void setInt(FormatStateVariables& store, const std::string& suffix, int value) const {
    if (GetParam().naming == Naming::text) {
      store.setIntVariable(name(suffix), value);
    } else {
      store.setIntVariable(PrintVariableName(name(suffix)), value);
    }
  }
  // The text of the variable, "-" when it reads as absent.
  std::string text(const FormatStateVariables& store, const std::string& suffix) const {
    // The getter's result is not looked at. The preset "-" tells an absent variable, which must
    // leave the string alone, from one holding the empty text.
    std::string value = "-";
    if (GetParam().naming == Naming::text) {
      store.getStringVariable(name(suffix), value);
    } else {
      store.getStringVariable(PrintVariableName(name(suffix)), value);
    }
    // The pointer lookup takes the name as text in every case, so a name written as a
    // PrintVariableName must also be found by its text.
    const std::string* found = store.findStringVariable(name(suffix));
    EXPECT_EQ(found == nullptr ? std::string("-") : *found, value);
    return value;
  }
  // Asks both ways and expects one answer. Unlike text(), it is also true for a variable that
  // holds a number.
  bool has(const FormatStateVariables& store, const std::string& suffix) const {
    const bool byText = store.hasVariable(name(suffix));
    EXPECT_EQ(store.hasVariable(PrintVariableName(name(suffix))), byText);
    return byText;
  }
};

TEST_P(FormatStateVariablesTest, ReadsAreTypedAndWritesReplaceValueAndKind) {
  FormatStateVariables store(2);
  setText(store, "a", "eins");
  setInt(store, "b", 7);
  EXPECT_EQ(text(store, "a"), "eins");
  // "b" holds the number 7: a read as text does not convert it and reports it as absent, while
  // hasVariable still finds it.
  EXPECT_EQ(text(store, "b"), "-");
  EXPECT_TRUE(has(store, "b"));
  int number = 0;
  EXPECT_TRUE(store.getIntVariable(PrintVariableName(name("b")), number));
  EXPECT_EQ(number, 7);
  setText(store, "b", "sieben");
  EXPECT_EQ(text(store, "b"), "sieben");
  // The text "sieben" has taken the place of the number under the same name, so the typed read as
  // a number now fails.
  EXPECT_FALSE(store.getIntVariable(name("b"), number));
  // An empty text is a value of its own: the read gives "" and not the "-" of an absent name.
  setText(store, "a", "");
  EXPECT_EQ(text(store, "a"), "");
  EXPECT_FALSE(has(store, "c"));
}

TEST_P(FormatStateVariablesTest, ReadsReachTheParentUntilTheStoreHoldsTheName) {
  auto global = makeIntrusive<FormatStateVariables>(1u);
  setText(*global, "g", "global");
  // The second argument is the parent, which answers for names that the local store does not hold.
  FormatStateVariables local(2, global);
  EXPECT_EQ(text(local, "g"), "global");
  // The own lookup stops at the store itself, so it finds nothing although the read one line
  // earlier got the parent's value.
  EXPECT_EQ(local.findOwnVariable(name("g")), nullptr);
  // A write goes to the store it is called on. It hides the parent's "g" and leaves the parent
  // unchanged, as the two reads below check.
  setText(local, "g", "local");
  EXPECT_EQ(text(local, "g"), "local");
  EXPECT_EQ(text(*global, "g"), "global");
  // Taking away the own entry uncovers the parent's value again; the name does not become absent.
  local.removeVariable(name("g"));
  EXPECT_EQ(text(local, "g"), "global");
  EXPECT_EQ(local.getOwnVariables(), FormatStateVariables::Variables{});
}

TEST_P(FormatStateVariablesTest, RemovesWhatWasSetWhileNoting) {
  auto global = makeIntrusive<FormatStateVariables>(1u);
  setText(*global, "k", "global");
  FormatStateVariables local(2, global);
  setText(local, "before", "bleibt");
  // Writes from here to setNoting(false) are noted: "k" and "n", but not "before" or "after".
  local.setNoting(true);
  setText(local, "k", "feld");
  setInt(local, "n", 3);
  local.setNoting(false);
  setText(local, "after", "bleibt");
  // Noting changes nothing about the values while they stand: noted and other variables are listed
  // together, text and number alike, in the order of their names.
  EXPECT_EQ(local.getOwnVariables(), (FormatStateVariables::Variables{{name("after"), std::string("bleibt")},
                                                                      {name("before"), std::string("bleibt")},
                                                                      {name("k"), std::string("feld")},
                                                                      {name("n"), 3}}));
  // Removes "k" and "n". "k" then reads "global" from the parent, and "n", which the parent lacks,
  // is gone.
  local.removeNoted();
  EXPECT_EQ(text(local, "k"), "global");
  EXPECT_FALSE(has(local, "n"));
  EXPECT_EQ(local.getOwnVariables(), (FormatStateVariables::Variables{{name("after"), std::string("bleibt")},
                                                                      {name("before"), std::string("bleibt")}}));
  // Noting ended with removeNoted's list: a second call removes nothing.
  setText(local, "k", "wieder");
  local.removeNoted();
  EXPECT_EQ(text(local, "k"), "wieder");
}

// Each kind of naming runs with a short and with an overlong prefix. The long ones have 301
// characters, so the variable "a" has a name of 302. They differ in their letter, l or m, so these
// two cases share no variable name.
INSTANTIATE_TEST_SUITE_P(Names, FormatStateVariablesTest,
                         ::testing::Values(NamingCase{"AsText", Naming::text, "var."},
                                           NamingCase{"AsPrintVariableName", Naming::printVariableName, "var."},
                                           // Longer than the table takes: kept by its text.
                                           NamingCase{"TooLongForTheTable", Naming::text, std::string(300, 'l') + "."},
                                           NamingCase{"TooLongAsPrintVariableName", Naming::printVariableName,
                                                      std::string(300, 'm') + "."}),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace vimo::print2
