/*
 * Checks how replacements registered for an XPath are applied while a document is copied to an
 * output string, and how the set reports where they landed. Entries are numbered in the order they
 * are added, whether the replacement is a fixed text or a function object that the caller keeps
 * alive. parseXml appends the rewritten document to the output and records an offset and a length
 * under the entry that matched. transformXml covers a single path and returns the new text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "util/xml/TransformationSet.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace vimo::util::xml {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Result = TransformationSet::Result;

// Wraps the content it is given, so the tests see what the reader passed.
class Bracketing : public ITransformationFunction {
 public:
  std::string apply(const std::string& content) override {
    seen.push_back(content);
    return "[" + content + "]";
  }
  std::vector<std::string> seen;
};

TEST(TransformationSetTest, EntriesAndTheirResults) {
  TransformationSet set;
  Bracketing function;
  EXPECT_EQ(set.addStatic("/r/v", "X"), 0u);
  EXPECT_EQ(set.add("/r/w", &function), 1u);
  EXPECT_EQ(set.addStatic("/r/v", "Y"), 2u);
  // An entry without results, an index past the last entry and an unknown path are all answered
  // with an empty list, not with an exception.
  EXPECT_THAT(set.getResults(0), IsEmpty());
  EXPECT_THAT(set.getResults("/r/w"), IsEmpty());
  // Entries 0 and 2 share the text "/r/v", and recording them out of order shows that results are
  // kept by index.
  set.recordResult(2, {7, 1});
  set.recordResult(0, {3, 2});
  EXPECT_THAT(set.getResults("/r/v"), ElementsAre(Result{3, 2}));  // the first entry of that text
  EXPECT_THAT(set.getResults(2), ElementsAre(Result{7, 1}));
  EXPECT_THAT(set.getResults(3), IsEmpty());
  EXPECT_THAT(set.getResults("/r/x"), IsEmpty());
}

TEST(TransformationSetTest, ParseRecordsWhereEachReplacementLanded) {
  const std::string doc = "<r><v>a</v><v>b</v></r>";
  TransformationSet set;
  set.addStatic("/r/v", "X");
  std::string output;
  const XmlResultSet result = parseXml(doc.data(), doc.size(), XPathQuery(), set, &output);
  EXPECT_FALSE(result.hasError());
  EXPECT_EQ(output, "<r><v>X</v><v>X</v></r>");
  // "<r><v>" takes 6 bytes, so the first X lands at 6; "X</v><v>" adds 8, so the second lands at
  // 14.
  EXPECT_THAT(set.getResults(0), ElementsAre(Result{6, 1}, Result{14, 1}));
}

TEST(TransformationSetTest, FunctionsReceiveTheRawContent) {
  const std::string doc = "<r><v k=\"1\">a&amp;<b/>c</v><v/><w></w><v></v></r>";
  TransformationSet set;
  Bracketing function;
  set.add("/r/v", &function);
  set.addStatic("/r/w", "");
  // The output is appended to, and offsets count from its first byte: "kept:" is 5 bytes, "<r>" 3
  // and the start tag 9, which puts the first replacement at 17. Its length is 13, the 11 raw
  // bytes plus two brackets.
  std::string output = "kept:";
  parseXml(doc.data(), doc.size(), XPathQuery(), set, &output);
  EXPECT_EQ(output, "kept:<r><v k=\"1\">[a&amp;<b/>c]</v><v>[]</v><w></w><v>[]</v></r>");
  EXPECT_THAT(function.seen, ElementsAre("a&amp;<b/>c", "", ""));
  EXPECT_THAT(set.getResults(0), ElementsAre(Result{17, 13}, Result{37, 2}, Result{53, 2}));
  EXPECT_THAT(set.getResults(1), ElementsAre(Result{46, 0}));
}

TEST(TransformXmlTest, ReplacesTheContentOfEveryElementAtThePath) {
  EXPECT_EQ(transformXml("<r><v>old</v></r>", "/r/v", "new"), "<r><v>new</v></r>");
  EXPECT_EQ(transformXml("<r><v/></r>", "/r/v", "new"), "<r><v>new</v></r>");
  EXPECT_EQ(transformXml("<r><v></v></r>", "/r/v", "new"), "<r><v>new</v></r>");
  // A step without a prefix also finds p:v. The empty-element tag is opened into a start and an
  // end tag, and the replacement goes in as markup, unescaped.
  EXPECT_EQ(transformXml("<r><p:v xmlns:p=\"u\"/></r>", "/r/v", "<n/>"), "<r><p:v xmlns:p=\"u\"><n/></p:v></r>");
  EXPECT_EQ(transformXml("<?xml version=\"1.0\"?>\n<r>\n <w>old</w>\n</r>\n", "/r/v", "new"),
            "<?xml version=\"1.0\"?>\n<r>\n <w>old</w>\n</r>\n");
  // An attribute path leaves the document as it was.
  EXPECT_EQ(transformXml("<r v=\"old\"/>", "/r/@v", "new"), "<r v=\"old\"/>");
  const std::string doc = "<r><v>1</v><v>2</v></r>";
  EXPECT_EQ(transformXml(doc.data(), doc.size(), "/r/v[2]", "x"), "<r><v>1</v><v>x</v></r>");
}

TEST(TransformXmlTest, FailedParseRaises) {
  try {
    transformXml("<r><v>old</r>", "/r/v", "new");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), StartsWith("Fehler beim Transformieren der XML-Daten (XPath: /r/v): "
                                     "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte "));
  }
}

}  // namespace
}  // namespace vimo::util::xml
