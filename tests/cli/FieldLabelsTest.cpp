// The fields of message texts as a reader of the form knows them: Kennzahl
// and form line from the form's field model, else the short path.
#include "cli/FieldLabels.hpp"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace kamso::cli {
namespace {

// The path as a message text carries it, with or without repetition indexes, and the label
// expected for it.
struct LabelCase {
  std::string name;
  std::string path;
  std::string label;
};

// Shows the case name in failure messages instead of the raw struct.
void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }

class FieldLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(FieldLabelTest, AsAReaderKnowsTheField) { EXPECT_EQ(fieldLabel(GetParam().path), GetParam().label); }

// The cases fix how a path becomes a label. The levels above Anmeldungssteuern do not matter, and
// a leading zero goes, so Kz09 reads "Kennzahl 9". The same Kz09 has a line only under
// Dauerfristverlaengerung, so the lookup must go by section and not by the element name alone. A
// path without Kennzahl and line falls back to its last two levels, where an index of 1 is dropped
// and "Fremd[2]" keeps its index.
INSTANTIATE_TEST_SUITE_P(
    Paths, FieldLabelTest,
    ::testing::Values(
        LabelCase{"KennzahlAndLineFromTheDocumentRoot",
                  "/Kelbon[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/Anmeldungssteuern[1]/Steuerfall[1]/"
                  "Kamsobogen[1]/Kz81[1]",
                  "Kennzahl 81, Zeile 13"},
        LabelCase{"KennzahlAlone", "/Anmeldungssteuern[1]/Steuerfall[1]/Kamsobogen[1]/Kz09[1]", "Kennzahl 9"},
        LabelCase{"LineAlone", "/Anmeldungssteuern[1]/Steuerfall[1]/Kamsobogen[1]/WIdNr[1]", "Zeile 1"},
        LabelCase{"NamesakeOfAnotherSection", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz09",
                  "Kennzahl 9, Zeile 6"},
        LabelCase{"NeitherInTheModel", "/Anmeldungssteuern[1]/Steuerfall[1]/Kamsobogen[1]/Steuernummer[1]",
                  "Kamsobogen/Steuernummer"},
        LabelCase{"NotInTheModelWithARepetition", "/Anmeldungssteuern[1]/Fremd[2]/Feld[1]", "Fremd[2]/Feld"},
        LabelCase{"OneLevel", "Kz81", "Kz81"}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(WithFieldLabels, EveryPlaceholderReplacedAndTheRestKept) {
  const std::string kz81 = "/Anmeldungssteuern[1]/Steuerfall[1]/Kamsobogen[1]/Kz81[1]";
  const std::string steuernummer = "/Anmeldungssteuern[1]/Steuerfall[1]/Kamsobogen[1]/Steuernummer[1]";
  // A placeholder runs from '$ to $'. The dollar signs go with the path, while the quotes stay
  // around the label. The second field has no Kennzahl or line, so its short path is put in.
  EXPECT_EQ(withFieldLabels("Feld '$" + kz81 + "$' und '$" + steuernummer + "$': beide."),
            "Feld 'Kennzahl 81, Zeile 13' und 'Kamsobogen/Steuernummer': beide.");
  // A dollar sign on its own and an opening '$ without its end are plain text and must come
  // through unchanged.
  EXPECT_EQ(withFieldLabels("Kein Feld, 5 $ und '$ offen"), "Kein Feld, 5 $ und '$ offen");
  EXPECT_EQ(withFieldLabels(""), "");
}

}  // namespace
}  // namespace kamso::cli
