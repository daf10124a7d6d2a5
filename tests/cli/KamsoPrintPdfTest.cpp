// kamso print: every block of a document to its valid PDF, holding the
// block's values; one page rendered to PNG for a person to look at.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/ExitCodes.hpp"
#include "tests/cli/KamsoProgram.hpp"

namespace kamso::cli {
namespace {

namespace fs = std::filesystem;
using ::kamso::testing::pdfText;
using ::kamso::testing::qpdfCheck;
using testing::examplesDir;
using ::testing::HasSubstr;
using testing::runKamso;

std::vector<std::string> pdfsIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct PdfCase {
  std::string example;
  std::vector<std::string> pdfs;
  // Values of the document's blocks each PDF must hold: fields and the
  // header's exports.
  std::vector<std::string> values;
};

class KamsoPrintPdfTest : public ::testing::TestWithParam<PdfCase> {
 protected:
  ::kamso::testing::TemporaryFolder folder_;
};

TEST_P(KamsoPrintPdfTest, EveryBlockHasItsValidPdfWithItsValues) {
  const PdfCase& c = GetParam();
  const fs::path out = folder_.path() / "neu" / "pdf";
  const testing::ProgramRun run =
      runKamso("print --test-date 2026-06-01 --out " + out.string() + " " + c.example + ".xml", examplesDir());
  EXPECT_EQ(run.exitCode, kExitNoErrors) << run.err;
  EXPECT_THAT(run.out, HasSubstr(std::to_string(c.pdfs.size()) + (c.pdfs.size() == 1 ? " PDF" : " PDFs") + " written"));
  ASSERT_EQ(pdfsIn(out), c.pdfs);
  for (const std::string& pdf : c.pdfs) {
    const std::string path = (out / pdf).string();
    EXPECT_EQ(qpdfCheck(path), 0) << pdf;
    const std::string text = pdfText(path);
    for (const std::string& value : c.values) EXPECT_THAT(text, HasSubstr(value)) << pdf << ":\n" << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, KamsoPrintPdfTest,
    ::testing::Values(
        PdfCase{"valid",
                {"valid.pdf"},
                {"2812034567890", "12.000", "2.480,35", "-180,45", "April 2026", "Lieferwerk Nord"}},
        PdfCase{"special-payment", {"special-payment.pdf"}, {"1.200", "Kalenderjahr 2026", "Lieferwerk Nord"}},
        PdfCase{
            "many-blocks",
            {"many-blocks_R00001.pdf", "many-blocks_R00002.pdf", "many-blocks_R00003.pdf", "many-blocks_R00004.pdf",
             "many-blocks_R00005.pdf", "many-blocks_R00006.pdf", "many-blocks_R00007.pdf", "many-blocks_R00008.pdf",
             "many-blocks_R00009.pdf", "many-blocks_R00010.pdf", "many-blocks_R00011.pdf", "many-blocks_R00012.pdf"},
            {"2812034567890", "12.000", "April 2026"}}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.example;
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      return name;
    });

TEST(KamsoPrintPdf, APageRendersToPng) {
  ::kamso::testing::TemporaryFolder folder;
  const testing::ProgramRun run =
      runKamso("print --test-date 2026-06-01 --out " + folder.path().string() + " valid.xml", examplesDir());
  ASSERT_EQ(run.exitCode, kExitNoErrors) << run.err;
  const fs::path png = folder.path() / "seite";
  ASSERT_EQ(::kamso::testing::renderFirstPage((folder.path() / "valid.pdf").string(), png.string()), 0);
  ASSERT_TRUE(fs::exists(png.string() + ".png"));
  EXPECT_GT(fs::file_size(png.string() + ".png"), 1000u);
}

}  // namespace
}  // namespace kamso::cli
