/*
 * Tests the formats for a single yes and for yes or no. Small builders turn display texts into
 * presentation settings, and the tables combine these with the texts of two fixed records. Checks
 * go through one template that serves both formats; conversion, ordering and properties are asked
 * of the format directly. The common thread is that a display text, once set, takes the place of
 * the record's text on entry, while stored values keep the record's text.
 */
#include <string>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "rules-runtime/formats/FormatDefinitionJa.hpp"
#include "rules-runtime/formats/FormatDefinitionJaNein.hpp"
#include "tests/support/FormatsTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::CheckBench;

// The form's yes record, and a yes/no record with texts of four and five
// bytes.
constexpr FormatDefinitionDatenJa JA_RECORD{"1"};
// The different lengths let the property test tell the minimum, 4, from the maximum, 5.
constexpr FormatDefinitionDatenJaNein JA_NEIN_RECORD{"wahr", "nicht"};

// An empty argument leaves the setting out and does not set it to an empty text. That is how a row
// can give a display text to only one of the two values.
DarstellungsInformation anzeige(const std::string& wahr, const std::string& falsch = "") {
  DarstellungsInformation settings;
  if (!wahr.empty()) settings.setWert("WertWahr", wahr);
  if (!falsch.empty()) settings.setWert("WertFalsch", falsch);
  return settings;
}

// A row states the expected verdict through its text alone: an empty text means valid, any other
// means refused with that message.
struct CheckCase {
  const char* name;
  std::string wertWahr;    // display text of true, "" for none
  std::string wertFalsch;  // display text of false, "" for none
  std::string wert;
  std::string text;  // the finished message; "" for a valid value
};

// The format class has to be named by the caller, while the record type is deduced. This way both
// formats share one path although their records differ in type.
template <typename Format, typename Record>
void expectCheck(const Record& record, const std::string& key, const CheckCase& c) {
  const Format format(record);
  // No identifier is passed, and the expected texts quote '$Kz83$', the name the bench uses on its
  // own.
  CheckBench bench(anzeige(c.wertWahr, c.wertFalsch));
  FormatCheckContext context = bench.context(c.wert);
  // The key is expected only together with a message, so a valid value must leave both empty.
  testing::expectOutcome(format.check(context, bench.view), bench.ergebnis, c.text.empty() ? "" : key, c.text);
}

class JaCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(JaCheckTest, AcceptsOnlyTheExpectedTrueText) {
  expectCheck<FormatDefinitionJa>(JA_RECORD, "feldJaFalsch", GetParam());
}

// Shared by the rows for "X", "0" and the empty value, all of which fail when no display text is
// set.
const std::string NUR_EINS = "'$Kz83$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) eingetragen werden.";

// With the display text "X" set, the record's "1" is refused and the message asks for 'X'. Only
// one of the two is valid at a time.
INSTANTIATE_TEST_SUITE_P(
    Values, JaCheckTest,
    ::testing::Values(CheckCase{"RecordText", "", "", "1", ""}, CheckCase{"OtherText", "", "", "X", NUR_EINS},
                      CheckCase{"Empty", "", "", "", NUR_EINS}, CheckCase{"Zero", "", "", "0", NUR_EINS},
                      CheckCase{"DisplayText", "X", "", "X", ""},
                      CheckCase{"RecordTextWhereDisplayTextIsSet", "X", "", "1",
                                "'$Kz83$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden."}),
    [](const auto& test) { return std::string(test.param.name); });

class JaNeinCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(JaNeinCheckTest, AcceptsTheExpectedTrueAndFalseTexts) {
  expectCheck<FormatDefinitionJaNein>(JA_NEIN_RECORD, "feldJaNeinFalsch", GetParam());
}

// The two texts are replaced independently: with only "ja" set, "nicht" stays valid while "wahr"
// is refused. The comparison respects case, so "Wahr" fails against "wahr".
INSTANTIATE_TEST_SUITE_P(
    Values, JaNeinCheckTest,
    ::testing::Values(
        CheckCase{"True", "", "", "wahr", ""}, CheckCase{"False", "", "", "nicht", ""},
        CheckCase{"OtherCase", "", "", "Wahr",
                  "'$Kz83$': Unzulässiges Zeichen: Es darf nur 'wahr' (für Ja) oder 'nicht' (für Nein) eingetragen "
                  "werden."},
        CheckCase{"DisplayTexts", "ja", "nein", "nein", ""},
        CheckCase{"RecordTextWhereDisplayTextsAreSet", "ja", "nein", "wahr",
                  "'$Kz83$': Unzulässiges Zeichen: Es darf nur 'ja' (für Ja) oder 'nein' (für Nein) eingetragen "
                  "werden."},
        CheckCase{"OnlyTrueDisplayed", "ja", "", "nicht", ""},
        CheckCase{"OnlyTrueDisplayedRecordTrue", "ja", "", "wahr",
                  "'$Kz83$': Unzulässiges Zeichen: Es darf nur 'ja' (für Ja) oder 'nicht' (für Nein) eingetragen "
                  "werden."}),
    [](const auto& test) { return std::string(test.param.name); });

// The any_cast calls need the exact type stored; another type would throw and fail the test.
TEST(JaFormatTest, PropertiesConversionAndOrder) {
  const FormatDefinitionJa format(JA_RECORD);
  EXPECT_EQ(boost::any_cast<int>(format.getWert("MaxLaenge")), 1);
  EXPECT_EQ(boost::any_cast<int>(format.getWert("MinLaenge")), 1);
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "Ja");
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("WertWahr")), "1");
  // This format has no text for false, so the answer is an empty any and not an empty string.
  EXPECT_TRUE(format.getWert("WertFalsch").empty());
  EXPECT_EQ(format.getFormatTyp(), formatTyp::JA);
  EXPECT_EQ(format.getLeerwertText(testing::SeparatorView(), nullptr), "");

  const CheckBench mitAnzeige(anzeige("X"));
  EXPECT_EQ(format.convert("X", &mitAnzeige.konverter, false, nullptr), "1");
  // On the way back from the display a value is not compared with "X": with a display text set,
  // even "irgendwas" becomes "1". Only the empty value stays empty.
  EXPECT_EQ(format.convert("irgendwas", &mitAnzeige.konverter, false, nullptr), "1");
  EXPECT_EQ(format.convert("1", &mitAnzeige.konverter, true, nullptr), "X");
  EXPECT_EQ(format.convert("", &mitAnzeige.konverter, false, nullptr), "");
  const CheckBench ohne;
  // Without a display text nothing is mapped, and "X" is not turned into "1".
  EXPECT_EQ(format.convert("X", &ohne.konverter, false, nullptr), "X");
  EXPECT_EQ(format.convert("X", nullptr, false, nullptr), "X");

  // With only one valid value there is nothing to order, so even different texts count as equal.
  EXPECT_EQ(format.compare("1", "X"), 0);
}

TEST(JaNeinFormatTest, Properties) {
  const FormatDefinitionJaNein format(JA_NEIN_RECORD);
  EXPECT_EQ(boost::any_cast<int>(format.getWert("MinLaenge")), 4);
  EXPECT_EQ(boost::any_cast<int>(format.getWert("MaxLaenge")), 5);
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "JaNein");
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("WertWahr")), "wahr");
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("WertFalsch")), "nicht");
  EXPECT_EQ(format.getFormatTyp(), formatTyp::JA_NEIN);
  EXPECT_EQ(format.getLeerwertText(testing::SeparatorView(), nullptr), "");
}

// The order depends on whether a value is the record's true text, so "wahr" comes before "nicht"
// against the alphabet.
TEST(JaNeinFormatTest, TrueSortsFirst) {
  const FormatDefinitionJaNein format(JA_NEIN_RECORD);
  EXPECT_EQ(format.compare("wahr", "nicht"), -1);
  EXPECT_EQ(format.compare("nicht", "wahr"), 1);
  EXPECT_EQ(format.compare("nicht", "nicht"), 0);
  EXPECT_EQ(format.compare("wahr", "wahr"), 0);
  EXPECT_EQ(format.compare("ja", "nein"), 0);  // only the record's true text counts
}

struct ConvertCase {
  const char* name;
  std::string wertWahr;
  std::string wertFalsch;
  std::string wert;
  // True leads from the record's text to the display text, false the other way.
  bool toDisplay;
  std::string expected;
};

class JaNeinConvertTest : public ::testing::TestWithParam<ConvertCase> {};

// The settings come from the row, while the record is the same throughout, so "wahr" and "nicht"
// are the internal texts in each case.
TEST_P(JaNeinConvertTest, MapsRecordAndDisplayTexts) {
  const ConvertCase& c = GetParam();
  const CheckBench bench(anzeige(c.wertWahr, c.wertFalsch));
  EXPECT_EQ(FormatDefinitionJaNein(JA_NEIN_RECORD).convert(c.wert, &bench.konverter, c.toDisplay, nullptr), c.expected);
}

// A text that matches neither side passes unchanged, as "vielleicht" does. Direction matters too:
// "ja" towards the display is not a record text and stays. With only the false text set, "wahr"
// has no counterpart and is kept.
INSTANTIATE_TEST_SUITE_P(Values, JaNeinConvertTest,
                         ::testing::Values(ConvertCase{"TrueToDisplay", "ja", "nein", "wahr", true, "ja"},
                                           ConvertCase{"FalseToDisplay", "ja", "nein", "nicht", true, "nein"},
                                           ConvertCase{"FalseToInternal", "ja", "nein", "nein", false, "nicht"},
                                           ConvertCase{"TrueToInternal", "ja", "nein", "ja", false, "wahr"},
                                           ConvertCase{"OtherValue", "ja", "nein", "vielleicht", true, "vielleicht"},
                                           ConvertCase{"DisplayTextAsIsTowardsDisplay", "ja", "nein", "ja", true, "ja"},
                                           ConvertCase{"NoSettings", "", "", "wahr", true, "wahr"},
                                           ConvertCase{"OnlyFalseSet", "", "nein", "wahr", true, "wahr"},
                                           ConvertCase{"Empty", "ja", "nein", "", false, ""},
                                           // Both tests look at the value; the second replaces in the
                                           // first's result, where the display text is gone.
                                           ConvertCase{"SameDisplayTexts", "?", "?", "?", false, "wahr"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Shares its name with the parameterised class but does not use it. The table's tests are
// registered under the prefix "Values/", so the two do not collide.
TEST(JaNeinConvertTest, WithoutConverterTheValueStays) {
  EXPECT_EQ(FormatDefinitionJaNein(JA_NEIN_RECORD).convert("wahr", nullptr, true, nullptr), "wahr");
}

}  // namespace
}  // namespace kelbonrules_54_0
