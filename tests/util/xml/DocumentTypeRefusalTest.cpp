// The prolog scan that finds the document type declarations the parser does
// not report, over whole documents as the payload reader passes them.
#include "util/xml/DocumentTypeRefusal.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vimo::util::xml {
namespace {

struct PrologCase {
  const char* name;
  std::string document;
  bool declares;
};

class DeclaresDocumentTypeTest : public ::testing::TestWithParam<PrologCase> {};

TEST_P(DeclaresDocumentTypeTest, FindsADeclarationInThePrologOnly) {
  EXPECT_EQ(declaresDocumentType(GetParam().document), GetParam().declares);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DeclaresDocumentTypeTest,
    ::testing::Values(PrologCase{"Empty", "<!DOCTYPE r><r/>", true},
                      PrologCase{"AfterDeclarationCommentAndPi",
                                 "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- x --><?pi y?>\n<!DOCTYPE r []><r/>", true},
                      PrologCase{"InsideAComment", "<!-- <!DOCTYPE r> --><r/>", false},
                      PrologCase{"InsideAProcessingInstruction", "<?pi <!DOCTYPE r>?><r/>", false},
                      // After the first element the scan stops: there the parser refuses markup itself.
                      PrologCase{"InsideCData", "<r><![CDATA[<!DOCTYPE r>]]></r>", false},
                      PrologCase{"AfterTheRootElement", "<r/><!DOCTYPE r>", false},
                      PrologCase{"UnterminatedComment", "<!-- <!DOCTYPE r>", false},
                      PrologCase{"NoMarkup", "Nutzdaten", false}),
    [](const ::testing::TestParamInfo<PrologCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vimo::util::xml
