/*
 * Checks the small element tree that is built from a whole XML text. parseXmlElementTree fills the
 * root element and returns true, or returns false and leaves a message in the error string.
 * Documents with a document type declaration or with deeper nesting than the caller allows are
 * refused just like malformed ones. The tree then answers lookups by child name and collects the
 * variable elements into a map.
 */
#include "util/xml/XmlElementTree.hpp"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace vimo::util::xml {
namespace {

constexpr std::size_t kDepth = 20;

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct TreeCase {
  std::string name;
  std::string text;
  bool readable;
};

class XmlElementTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(XmlElementTreeTest, OnlyPlainDocumentsAreRead) {
  XmlElement root;
  std::string error;
  EXPECT_EQ(parseXmlElementTree(GetParam().text, root, error, kDepth), GetParam().readable) << error;
  // The message is the counterpart of the return value: empty after success, filled after each
  // refusal.
  EXPECT_EQ(error.empty(), GetParam().readable);
}

std::string nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<e>";
  for (int i = 0; i < depth; ++i) text += "</e>";
  return text;
}

// The limit counts the root as level one: 20 nested elements are still read, 21 are not. A
// document type is refused even without an entity declaration in it.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlElementTreeTest,
    ::testing::Values(TreeCase{"Plain", "<vimoprint><a x=\"1\">t</a></vimoprint>", true}, TreeCase{"Empty", "", false},
                      TreeCase{"Broken", "<vimoprint><a></vimoprint>", false},
                      TreeCase{"DocumentType",
                               "<!DOCTYPE v [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><vimoprint>&e;</vimoprint>",
                               false},
                      TreeCase{"DocumentTypeWithoutSubset", "<!DOCTYPE vimoprint><vimoprint/>", false},
                      TreeCase{"DeepButAllowed", nested(static_cast<int>(kDepth)), true},
                      TreeCase{"TooDeep", nested(static_cast<int>(kDepth) + 1), false}),
    [](const auto& test) { return test.param.name; });

TEST(XmlElementTree, ElementsKeepAttributesTextAndOrder) {
  XmlElement root;
  std::string error;
  ASSERT_TRUE(parseXmlElementTree(
      "<vimoprint><variable name=\"a\" wert=\"1\"/><x>Ü &amp; b</x><variable name=\"a\" wert=\"2\"/></vimoprint>", root,
      error, kDepth));
  EXPECT_EQ(root.name, "vimoprint");
  ASSERT_EQ(root.children.size(), 3u);
  EXPECT_EQ(root.child("x")->text, "Ü & b");
  // When two variable elements share a name, the first one wins: a stays "1" although "2" follows
  // later.
  EXPECT_EQ(root.variables(), (std::map<std::string, std::string>{{"a", "1"}}));
}

}  // namespace
}  // namespace vimo::util::xml
