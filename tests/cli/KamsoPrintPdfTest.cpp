// kamso print: every block of a document to its valid PDF, which says whose
// return it is and holds each of the block's values on the row of its
// label; a page of each section rendered to PNG, its text inside the
// page's margins.
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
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
using ::kamso::testing::WordBox;
using ::kamso::testing::wordBoxes;
using testing::examplesDir;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::runKamso;

// What every example's block says of whom: the small host's master data
// know no name of the tax office 2812 and give the tax numbers of state 28
// in their state form.
const std::vector<std::string> kWhose = {"Finanzamt 2812",
                                         "Steuernummer 12/345/67890",
                                         "Petersen Bootsbau Jan Petersen",
                                         "Im Auftrag von:",
                                         "Mandant Petersen Jan",
                                         "Kanzlei Ostufer Ilse Brandt",
                                         "Bei Rückfragen wenden Sie sich bitte an:",
                                         "Lieferwerk Nord",
                                         "Übermittelt von:"};

// Directory iteration has no fixed order, so the names are sorted and the lists they are compared
// with must be sorted too. Entries of every kind are listed, so a leftover that is no PDF shows up
// as a mismatch.
std::vector<std::string> pdfsIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The text of each page (pdftotext ends every page with a form feed).
std::vector<std::string> pagesOf(const std::string& text) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  // Text behind the last form feed is dropped: "a\fb\f" gives "a" and "b", and text without a form
  // feed gives no page at all, which callers have to check for.
  for (std::size_t end = text.find('\f'); end != std::string::npos; end = text.find('\f', start)) {
    pages.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pages;
}

// The example's first block: each leaf of the section with its value.
std::map<std::string, std::string> sectionValues(const std::string& example, const std::string& section) {
  const std::string document = testing::readFileText(examplesDir() / (example + ".xml"));
  const std::size_t start = document.find("<" + section + ">");
  // The search for the end tag starts at the section's own start tag, so a section of the same
  // name in a later block is not reached. A section missing from the document makes substr throw.
  const std::size_t end = document.find("</" + section + ">", start);
  std::map<std::string, std::string> values;
  const std::string body = document.substr(start, end - start);
  // The back-reference demands the matching end tag straight after the text, so an element that
  // holds other elements, the section itself included, is passed over. An empty leaf matches with
  // an empty value; of repeated leaves the last one stays.
  const std::regex leaf("<(\\w+)>([^<]*)</\\1>");
  for (std::sregex_iterator it(body.begin(), body.end(), leaf), last; it != last; ++it) values[(*it)[1]] = (*it)[2];
  return values;
}

// The labels the built-in template gives the section's fields, by leaf.
std::map<std::string, std::string> sectionLabels(const std::string& section) {
  const std::string page = testing::readFileText(testing::sourceDir() / "resources/2026_kamso.xml");
  // The match depends on the order of the attributes and on the single spaces between them. A
  // field written otherwise gets no entry here, and the test then fails on its leaf.
  const std::regex field("<feld pfad=\"/Anmeldungssteuern/Steuerfall/" + section +
                         "/(\\w+)\" zeile=\"\\d+\" bezeichnung=\"([^\"]+)\"/>");
  std::map<std::string, std::string> labels;
  for (std::sregex_iterator it(page.begin(), page.end(), field), last; it != last; ++it) labels[(*it)[1]] = (*it)[2];
  return labels;
}

// Makes values comparable whatever their separators: "1.234,56" and "1234.56" both become
// "123456". The cast is needed because the bytes of umlauts can be negative as char, which isalnum
// does not allow.
std::string lettersAndDigits(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) kept += c;
  }
  return kept;
}

// The row of the label: form line, label, then Kennzahl and value.
std::string rowOf(const std::string& text, const std::string& label) {
  // The label goes into the pattern with its special characters escaped, so "(" or "." stand for
  // themselves. At least two spaces must part it from what follows; a longer label that merely
  // begins the same way therefore does not match.
  const std::regex row("(^|\\n) *\\d+ +" + std::regex_replace(label, std::regex("[()%.+]"), "\\$&") +
                       "( {2,}([^\\n]*))?(\\n|$)");
  std::smatch match;
  // The added bar tells a row without a value ("|") from no row at all (""). A line "30 Label   81
  // 100" gives "81   100|"; lettersAndDigits later removes the bar.
  return std::regex_search(text, match, row) ? match[3].str() + "|" : "";
}

struct PdfCase {
  std::string example;
  // The complete content of the output folder, in sorted order; the first must belong to the
  // document's first block.
  std::vector<std::string> pdfs;
  std::string section;  // the container of the block's section
  std::string kind;     // the section in words
  // When empty, just the word "Zeitraum" and its space are asked for, which suits a document whose
  // blocks differ in period.
  std::string period;
  std::size_t maxPages;
};

void PrintTo(const PdfCase& c, std::ostream* out) { *out << c.example; }

class KamsoPrintPdfTest : public ::testing::TestWithParam<PdfCase> {
 protected:
  ::kamso::testing::TemporaryFolder folder_;
};

TEST_P(KamsoPrintPdfTest, EveryBlockHasItsValidPdfSayingWhoseReturnItIs) {
  const PdfCase& c = GetParam();
  // Neither folder level is created by the test, so kamso print has to make both.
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
    const std::vector<std::string> pages = pagesOf(text);
    // Without this stop the loop over the pages would run zero times and prove nothing.
    ASSERT_FALSE(pages.empty()) << pdf;
    EXPECT_LE(pages.size(), c.maxPages) << text;
    for (std::size_t page = 0; page < pages.size(); ++page) {
      const std::string number = "Seite " + std::to_string(page + 1) + " von " + std::to_string(pages.size());
      EXPECT_THAT(pages[page], HasSubstr(number)) << pdf;
      for (const std::string& whose : kWhose) EXPECT_THAT(pages[page], HasSubstr(whose)) << pdf << " " << number;
      EXPECT_THAT(pages[page], HasSubstr(c.kind)) << pdf;
      EXPECT_THAT(pages[page], HasSubstr("Zeitraum " + c.period)) << pdf;
    }
    EXPECT_THAT(text, Not(HasSubstr("${"))) << text;
    // Looks for 57 or 58 standing alone. "157", "57,00" and "12/58" do not count, as a digit,
    // comma, point or slash next to the number makes it part of an amount, date or tax number.
    EXPECT_FALSE(std::regex_search(text, std::regex("(^|[^0-9.,/])5[78]([^0-9.,/]|$)"))) << "a section code:\n" << text;
  }
}

// The first block's values, each on the row of its label; the tax number
// in its state form.
TEST_P(KamsoPrintPdfTest, EveryValueIsOnTheRowOfItsLabel) {
  const PdfCase& c = GetParam();
  const testing::ProgramRun run = runKamso(
      "print --test-date 2026-06-01 --out " + folder_.path().string() + " " + c.example + ".xml", examplesDir());
  ASSERT_EQ(run.exitCode, kExitNoErrors) << run.err;
  // The first PDF is set against the values of the first block, which is the one sectionValues
  // reads.
  const std::string text = pdfText((folder_.path() / c.pdfs.front()).string());
  const std::map<std::string, std::string> labels = sectionLabels(c.section);
  const std::map<std::string, std::string> values = sectionValues(c.example, c.section);
  ASSERT_FALSE(values.empty());
  for (const auto& [leaf, value] : values) {
    // Checked before at(), which would throw without naming the leaf.
    ASSERT_EQ(labels.count(leaf), 1u) << leaf;
    const std::string row = rowOf(text, labels.at(leaf));
    ASSERT_FALSE(row.empty()) << labels.at(leaf) << " has no row in\n" << text;
    // The page shows the tax number as 12/345/67890, not in the document's form, so its digits are
    // given here instead of the document's value.
    const std::string expected = leaf == "Steuernummer" ? "1234567890" : lettersAndDigits(value);
    // A yes/no value is followed by its word.
    const std::string printed = lettersAndDigits(std::regex_replace(row, std::regex(" \\(= (Ja|Nein)\\)"), ""));
    // The Kennzahl may stand before the value, hence a comparison of the ends: "81   100|" becomes
    // "81100" and ends with "100". The size is tested first because the unsigned subtraction would
    // wrap for a shorter row and compare would throw.
    EXPECT_TRUE(printed.size() >= expected.size() &&
                printed.compare(printed.size() - expected.size(), expected.size(), expected) == 0)
        << leaf << ": " << value << " not at the end of the row \"" << row << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, KamsoPrintPdfTest,
    ::testing::Values(PdfCase{"valid", {"valid.pdf"}, "Kamsobogen", "Voranmeldung", "April 2026", 2},
                      PdfCase{"extension",
                              {"extension.pdf"},
                              "Dauerfristverlaengerung",
                              "Dauerfristverlängerung",
                              "Kalenderjahr 2026",
                              1},
                      PdfCase{"special-payment",
                              {"special-payment.pdf"},
                              "Umsatzsteuersondervorauszahlung",
                              "Sondervorauszahlung",
                              "Kalenderjahr 2026",
                              1},
                      PdfCase{"many-blocks",
                              {"many-blocks_R00001.pdf", "many-blocks_R00002.pdf", "many-blocks_R00003.pdf",
                               "many-blocks_R00004.pdf", "many-blocks_R00005.pdf", "many-blocks_R00006.pdf",
                               "many-blocks_R00007.pdf", "many-blocks_R00008.pdf", "many-blocks_R00009.pdf",
                               "many-blocks_R00010.pdf", "many-blocks_R00011.pdf", "many-blocks_R00012.pdf"},
                              "Kamsobogen",
                              "Voranmeldung",
                              "",
                              2}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.example;
      // GoogleTest does not take hyphens in parameter names, so "many-blocks" becomes
      // "manyblocks"; the names must stay distinct afterwards.
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      return name;
    });

// The parameter is an example with a single block, since the PDF is opened under the example's
// plain name, without a block's suffix.
class KamsoPrintPageTest : public ::testing::TestWithParam<std::string> {};

// The renderer's margins: left 56, right 42, top and bottom 48 points; a
// glyph's box may reach a little past its line's top.
TEST_P(KamsoPrintPageTest, APageRendersToPngWithItsTextInsideTheMargins) {
  ::kamso::testing::TemporaryFolder folder;
  const testing::ProgramRun run = runKamso(
      "print --test-date 2026-06-01 --out " + folder.path().string() + " " + GetParam() + ".xml", examplesDir());
  ASSERT_EQ(run.exitCode, kExitNoErrors) << run.err;
  const std::string pdf = (folder.path() / (GetParam() + ".pdf")).string();
  const fs::path png = folder.path() / "seite";
  // The target is passed without its extension; the file is then expected with ".png" added.
  ASSERT_EQ(::kamso::testing::renderFirstPage(pdf, png.string()), 0);
  ASSERT_TRUE(fs::exists(png.string() + ".png"));
  EXPECT_GT(fs::file_size(png.string() + ".png"), 1000u);
  double width = 0;
  double height = 0;
  const std::vector<WordBox> boxes = wordBoxes(pdf, width, height);
  // The page is A4 in points. Both sizes start at 0, so they also fail here if wordBoxes did not
  // set them.
  ASSERT_EQ(width, 595.0);
  ASSERT_EQ(height, 842.0);
  // Keeps the loop below from passing on a page with little or no text.
  ASSERT_GT(boxes.size(), 50u);
  // With the slack, x must lie between 54 and 555 and y between 46 and 796. Top and bottom margins
  // are equal, so the check does not depend on the end from which y is counted.
  constexpr double kSlack = 2.0;
  for (const WordBox& box : boxes) {
    EXPECT_GE(box.xMin, 56.0 - kSlack) << box.word;
    EXPECT_LE(box.xMax, width - 42.0 + kSlack) << box.word;
    EXPECT_GE(box.yMin, 48.0 - kSlack) << box.word;
    EXPECT_LE(box.yMax, height - 48.0 + kSlack) << box.word;
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, KamsoPrintPageTest, ::testing::Values("valid", "extension", "special-payment"),
                         [](const auto& testInfo) {
                           std::string name = testInfo.param;
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace
}  // namespace kamso::cli
