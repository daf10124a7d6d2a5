// The reports in process: the summary line, the text lines of blocks never
// checked, and the JSON shape with null codes and the message beside the
// plug-in's text.
#include "cli/ReportWriter.hpp"

#include <ostream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/ResultCodes.hpp"

namespace kamso::cli {
namespace {

using namespace vimo::util;
using ::testing::HasSubstr;

// Builds three reports by hand, one checked, one stopped and one printed, and compares what
// summaryLine, writeText and toJson make of them. The text below carries a field path between $
// signs. The text report and the JSON "message" show a readable field name in its place, while the
// JSON "text" keeps the path as it came.
constexpr const char* kPlaceholderText =
    "Feld '$/Kelbon[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Anmeldungssteuern[1]/Steuerfall[1]/Kamsobogen[1]/"
    "Kz81[1]$': falsch.";

// The field path starts at /Anmeldungssteuern[1], without the leading parts the placeholder has.
// The text report puts rule and field into one column, separated by a blank.
Finding error() {
  return {FindingKind::error, "formalePruefung", "/Anmeldungssteuern[1]/Steuerfall[1]/Kamsobogen[1]/Kz81[1]",
          "zahlHatUngueltigeZeichen", kPlaceholderText};
}

// The empty field leaves the rule alone in its column, with no blank after it.
Finding hint() { return {FindingKind::hint, "/Regel", "", "110085186", "Ein Hinweis."}; }

// Adds up to 2 blocks, 1 error and 2 hints: T1 has one of each kind and T2 repeats the hint.
DocumentReport checked() {
  DocumentReport report;
  report.file = "a.xml";
  report.code = VIMO_GLOBAL_PRUEF_FEHLER;
  report.blocks = {{"T1", VIMO_GLOBAL_PRUEF_FEHLER, {error(), hint()}}, {"T2", VIMO_GLOBAL_HINWEISE, {hint()}}};
  return report;
}

// The document has a code but its blocks have none, which is how a block never checked is told
// from one with code 0. The second block lacks a ticket too, so it can be named just by its
// position, 2.
DocumentReport stopped() {
  DocumentReport report;
  report.file = "b.xml";
  report.code = VIMO_IO_PARSE_FEHLER;
  report.failure = "cannot be read (610301006 VIMO_IO_PARSE_FEHLER)";
  report.blocks = {{"T1", std::nullopt, {}}, {"", std::nullopt, {}}};
  return report;
}

struct SummaryCase {
  std::string name;
  DocumentReport report;
  std::string line;
};

void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.name; }

// The code is left at its default, which the expected summary shows as 0 VIMO_OK.
DocumentReport printed() {
  DocumentReport report;
  report.file = "c.xml";
  report.blocks = {{"", VIMO_OK, {}}};
  report.pdfs = {"out/c.pdf"};
  return report;
}

class SummaryLineTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryLineTest, CountsAndCode) { EXPECT_EQ(summaryLine(GetParam().report), GetParam().line); }

// The rows cover singular and plural, "1 error" against "0 errors" and "2 hints". The PDF count
// appears in the row that has a PDF and is left out of the others.
INSTANTIATE_TEST_SUITE_P(
    Reports, SummaryLineTest,
    ::testing::Values(SummaryCase{"Checked", checked(),
                                  "a.xml: 2 blocks, 1 error, 2 hints: 610001002 VIMO_GLOBAL_PRUEF_FEHLER"},
                      SummaryCase{"Stopped", stopped(), "b.xml: not processed: 610301006 VIMO_IO_PARSE_FEHLER"},
                      SummaryCase{"Printed", printed(), "c.xml: 1 block, 0 errors, 0 hints: 0 VIMO_OK, 1 PDF written"}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(WriteText, BlocksNeverCheckedSayItAndABlockWithoutTicketHasItsPosition) {
  std::ostringstream out;
  // Empty braces take the default options: columns separated by tabs, and the block lines
  // included.
  writeText(out, stopped(), {});
  EXPECT_EQ(out.str(),
            "b.xml block T1: not checked\n"
            "b.xml block 2 (no ticket): not checked\n"
            "b.xml: not processed: 610301006 VIMO_IO_PARSE_FEHLER\n");
}

TEST(WriteText, FindingsInColumnsWithTheFieldsAsAReaderKnowsThem) {
  std::ostringstream tabs;
  writeText(tabs, checked(), {});
  EXPECT_THAT(tabs.str(), HasSubstr("a.xml block T1: 610001002 VIMO_GLOBAL_PRUEF_FEHLER\n"
                                    "  error\tformalePruefung /Anmeldungssteuern[1]/Steuerfall[1]/Kamsobogen[1]/Kz81[1]"
                                    "\tzahlHatUngueltigeZeichen\tFeld 'Kennzahl 81, Zeile 13': falsch.\n"
                                    "  hint\t/Regel\t110085186\tEin Hinweis.\n"));
  // Aligned: the number columns of both lines start at one place.
  std::ostringstream aligned;
  // The first flag aligns the columns with blanks, the second, used further down, reduces the
  // output to the summary line.
  writeText(aligned, checked(), {true, false});
  std::istringstream lines(aligned.str());
  std::string header, errorLine, hintLine;
  std::getline(lines, header);
  std::getline(lines, errorLine);
  std::getline(lines, hintLine);
  // The column before the number is long in the error line and just "/Regel" in the hint line, so
  // equal positions come from padding.
  EXPECT_EQ(errorLine.find("zahlHatUngueltigeZeichen"), hintLine.find("110085186")) << aligned.str();
  EXPECT_EQ(errorLine.find('\t'), std::string::npos);
  std::ostringstream quiet;
  writeText(quiet, checked(), {false, true});
  EXPECT_EQ(quiet.str(), summaryLine(checked()) + "\n");
}

TEST(ToJson, TheShapeWithNullCodesAndTheMessage) {
  // Comparing the dump also fixes the order of the keys, because ordered_json keeps them as
  // inserted. The code stays a number for the document and becomes null, with its name, for the
  // blocks.
  EXPECT_EQ(toJson(stopped()).dump(),
            R"j({"file":"b.xml","code":610301006,"name":"VIMO_IO_PARSE_FEHLER","processed":false,)j"
            R"j("failure":"cannot be read (610301006 VIMO_IO_PARSE_FEHLER)","errors":0,"hints":0,)j"
            R"j("blocks":[{"ticket":"T1","code":null,"name":null,"findings":[]},)j"
            R"j({"ticket":"","code":null,"name":null,"findings":[]}],"pdfs":[]})j");
  const nlohmann::ordered_json document = toJson(checked());
  // A report whose failure was never set gives null here, not an empty string.
  EXPECT_EQ(document["failure"], nullptr);
  EXPECT_EQ(document["errors"], 1);
  EXPECT_EQ(document["hints"], 2);
  const nlohmann::ordered_json& finding = document["blocks"][0]["findings"][0];
  // Readers of the JSON get both forms: "text" with the raw path and "message" with "Kennzahl 81,
  // Zeile 13".
  EXPECT_EQ(
      finding.dump(),
      R"j({"kind":"error","rule":"formalePruefung",)j"
      R"j("field":"/Anmeldungssteuern[1]/Steuerfall[1]/Kamsobogen[1]/Kz81[1]","number":"zahlHatUngueltigeZeichen",)j"
      R"j("text":")j" +
          std::string(kPlaceholderText) + R"j(","message":"Feld 'Kennzahl 81, Zeile 13': falsch."})j");
  EXPECT_EQ(document["blocks"][1]["name"], "VIMO_GLOBAL_HINWEISE");
}

}  // namespace
}  // namespace kamso::cli
