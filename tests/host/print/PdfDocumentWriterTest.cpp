// The PDF engine's pages as a reader's tools see them: texts cut to their
// place or wrapped inside the margins, what Windows-1252 lacks as "?", head
// and numbered foot on every page, and one engine writing document after
// document as if each were its first.
#include "host/print/PdfDocumentWriter.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/ExternalTools.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace vimo::print2 {
namespace {

using ::kamso::testing::pdfText;
using ::kamso::testing::qpdfCheck;
using ::kamso::testing::WordBox;
using ::kamso::testing::wordBoxes;
using ::testing::HasSubstr;
using ::testing::Not;

// The page's margins: left 56, right 42, top and bottom 48 points; a
// glyph's box may reach a little past its line's top.
constexpr double kPageWidth = 595.0;
constexpr double kPageHeight = 842.0;
constexpr double kSlack = 2.0;

PrintedItem field(const std::string& label, const std::string& value) {
  return {PrintedItem::Kind::field, label, "13", "81", value};
}

// Puts the items into a second block, behind one that holds just a heading; an empty list gives a
// block without items.
PrintedPages pagesOf(std::vector<PrintedItem> items) {
  PrintedVordruck vordruck;
  vordruck.name = "Bogen";
  vordruck.head = {{PrintedLine::Style::title, false, "Kopfzeile"},
                   {PrintedLine::Style::normal, false, "Steuernummer\t12/345/67890"},
                   {PrintedLine::Style::small, true, "Rechte Spalte"}};
  // Page number and count stay placeholders here. The writer has to fill them in for each page,
  // and the test of many pages looks for a leftover "${".
  vordruck.foot = {{PrintedLine::Style::small, false, "Fußzeile"},
                   {PrintedLine::Style::normal, true, "Seite ${ausgabe.seite} von ${ausgabe.seiten}"}};
  vordruck.blocks = {{{PrintedItem::Kind::heading, "Abschnitt", "", "", ""}}, std::move(items)};
  PrintedPages pages;
  pages.vordrucke.push_back(std::move(vordruck));
  return pages;
}

class PdfDocumentWriterTest : public ::testing::Test {
 protected:
  // The document's bytes through the fixture's engine.
  std::string bytesOf(const PrintedPages& pages) {
    std::string bytes;
    std::string error;
    EXPECT_TRUE(writePdfDocument(engine_, pages, bytes, error)) << error;
    EXPECT_EQ(error, "");
    return bytes;
  }

  // The document written to the file `name`; its path.
  std::string write(const PrintedPages& pages, const std::string& name) {
    const std::string path = (folder_.path() / name).string();
    // Binary mode keeps the bytes as they are, since a PDF finds its objects by byte offset. The
    // temporary stream closes at the end of this statement, so the file is complete before a tool
    // opens it.
    std::ofstream(path, std::ios::binary) << bytesOf(pages);
    return path;
  }

  PdfEngine engine_;
  kamso::testing::TemporaryFolder folder_;
};

// With the slack a word may lie between 54 and 555 across and between 46 and 796 down. An empty
// list passes, so callers check the text on its own.
void expectInsideTheMargins(const std::vector<WordBox>& boxes) {
  for (const WordBox& box : boxes) {
    EXPECT_GE(box.xMin, 56.0 - kSlack) << box.word;
    EXPECT_LE(box.xMax, kPageWidth - 42.0 + kSlack) << box.word;
    EXPECT_GE(box.yMin, 48.0 - kSlack) << box.word;
    EXPECT_LE(box.yMax, kPageHeight - 48.0 + kSlack) << box.word;
  }
}

TEST_F(PdfDocumentWriterTest, TextsBeyondTheirPlaceAreCutOrWrappedInsideTheMargins) {
  std::string longLabel;
  // Twenty times twelve characters, blank included, then "Ende": 244 characters, too long for the
  // label's place. The missing last word shows that the label was cut.
  for (int word = 0; word < 20; ++word) longLabel += "Bezeichnung ";
  longLabel += "Ende";
  // Seventy digits without a blank leave no word boundary to wrap at, so the line has to break
  // inside the word.
  const std::string digits(70, '7');
  const std::string pdf = write(
      pagesOf({field(longLabel, "eins zwei drei vier fünf sechs sieben acht neun zehn"), field("Ziffern", digits)}),
      "lang.pdf");
  ASSERT_EQ(qpdfCheck(pdf), 0);
  const std::string text = pdfText(pdf);
  EXPECT_THAT(text, HasSubstr("Bezeichnung Bezeichnung")) << text;
  EXPECT_THAT(text, HasSubstr("…")) << text;
  EXPECT_THAT(text, Not(HasSubstr("Ende"))) << text;
  double width = 0;
  double height = 0;
  const std::vector<WordBox> boxes = wordBoxes(pdf, width, height);
  ASSERT_EQ(width, kPageWidth);
  ASSERT_EQ(height, kPageHeight);
  expectInsideTheMargins(boxes);
  // The value's words all there, on more lines than one; the digits broken
  // between lines, none lost.
  std::set<double> valueLines;
  std::string printedDigits;
  for (const WordBox& box : boxes) {
    // Words on one line share their yMin and fall together in the set; two entries mean that the
    // first and the last word stand on different lines.
    if (box.word == "eins" || box.word == "zehn") valueLines.insert(box.yMin);
    // Only words made of sevens count. "12/345/67890" in the head holds other characters and stays
    // out, so the joined pieces must come to exactly 70 sevens.
    if (box.word.find_first_not_of('7') == std::string::npos) printedDigits += box.word;
  }
  EXPECT_EQ(valueLines.size(), 2u) << text;
  EXPECT_EQ(printedDigits, digits) << text;
  for (const char* word : {"eins", "fünf", "zehn"}) EXPECT_THAT(text, HasSubstr(word));
}

// Windows-1252 has ó but neither Ł nor ź, so "Łódź" becomes "?ód?". The lone byte C3 opens a UTF-8
// sequence that is never completed and prints as a question mark too.
TEST_F(PdfDocumentWriterTest, CharactersOutsideWindows1252PrintAsQuestionMarks) {
  const std::string text =
      pdfText(write(pagesOf({field("Größe „Zitat“ – Š € …", "Łódź"), field("Zeichen", "a\xC3")}), "zeichen.pdf"));
  EXPECT_THAT(text, HasSubstr("Größe „Zitat“ – Š € …")) << text;
  EXPECT_THAT(text, HasSubstr("?ód?")) << text;
  EXPECT_THAT(text, HasSubstr("a?")) << text;
}

TEST_F(PdfDocumentWriterTest, EveryPageCarriesTheHeadAndItsNumberOfAll) {
  std::vector<PrintedItem> rows;
  for (int row = 0; row < 100; ++row) rows.push_back(field("Zeile " + std::to_string(row), std::to_string(row)));
  const std::string pdf = write(pagesOf(std::move(rows)), "seiten.pdf");
  ASSERT_EQ(qpdfCheck(pdf), 0);
  const std::string text = pdfText(pdf);
  EXPECT_THAT(text, Not(HasSubstr("${"))) << text;
  // Each page's text is expected to end with a form feed, the last one included, so their count is
  // the number of pages and the find in the loop succeeds on every round.
  const auto pages = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\f'));
  ASSERT_GE(pages, 2u) << text;
  std::size_t start = 0;
  for (std::size_t page = 1; page <= pages; ++page) {
    const std::size_t end = text.find('\f', start);
    const std::string onPage = text.substr(start, end - start);
    for (const char* line : {"Kopfzeile", "Steuernummer", "12/345/67890", "Rechte Spalte", "Fußzeile"}) {
      EXPECT_THAT(onPage, HasSubstr(line)) << "page " << page;
    }
    EXPECT_THAT(onPage, HasSubstr("Seite " + std::to_string(page) + " von " + std::to_string(pages)));
    start = end + 1;
  }
  EXPECT_THAT(text, HasSubstr("Zeile 99"));
  double width = 0;
  double height = 0;
  expectInsideTheMargins(wordBoxes(pdf, width, height));
}

TEST_F(PdfDocumentWriterTest, OneEngineWritesEachDocumentAsItsFirst) {
  const PrintedPages first = pagesOf({field("Erstes", "1")});
  const std::string bytes = bytesOf(first);
  const std::string second = write(pagesOf({field("Zweites", "2")}), "zweites.pdf");
  EXPECT_EQ(qpdfCheck(second), 0);
  EXPECT_THAT(pdfText(second), Not(HasSubstr("Erstes")));
  // The first document, written again after another one, must match byte for byte; anything left
  // over from the second would show. A fresh engine then has to give the same bytes.
  EXPECT_EQ(bytesOf(first), bytes);
  PdfEngine fresh;
  std::string freshBytes;
  std::string error;
  ASSERT_TRUE(writePdfDocument(fresh, first, freshBytes, error)) << error;
  EXPECT_EQ(freshBytes, bytes);
}

TEST_F(PdfDocumentWriterTest, AppendsToWhatTheBufferHolds) {
  std::string bytes = "vorher";
  std::string error;
  ASSERT_TRUE(writePdfDocument(engine_, pagesOf({}), bytes, error)) << error;
  // Searching backwards from position 0 can match only at the start, so this asks whether the old
  // content comes first and the PDF follows directly.
  EXPECT_EQ(bytes.rfind("vorher%PDF-", 0), 0u);
}

TEST_F(PdfDocumentWriterTest, NoVordruckGivesOneEmptyPage) {
  // Without a Vordruck there is neither head nor foot, yet the file must be valid: one form feed
  // for one page, and nothing but white space in its text.
  const std::string pdf = write(PrintedPages{}, "leer.pdf");
  ASSERT_EQ(qpdfCheck(pdf), 0);
  const std::string text = pdfText(pdf);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << text;
  EXPECT_EQ(text.find_first_not_of("\f\n "), std::string::npos) << text;
}

}  // namespace
}  // namespace vimo::print2
