/*
 * Constructing PrintDaten rewrites the block it is given: repeated groups are renumbered by their
 * index values, Usb numbers are derived and reference ids move along with their values. The tests
 * therefore describe a small model, fill a block, construct the object and then compare the
 * block's occurrences with the expected ones. Later tests query the constructed object for field
 * properties, display texts and field positions, which are answered from the model and the block
 * together. Where a PrintFactsTable can be passed, the same expectations run with and without it,
 * so both ways of reading the model have to agree.
 */
#include "comp/vimozym2/print/PrintDaten.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comp/vimozym2/print/AbortPrintException.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/PrintDatenTesting.hpp"

namespace vimo::zym2 {
namespace {

using kelbonrules_54_0::testing::FakeMetaModel;
using kelbonrules_54_0::testing::FakeModelSettings;
using testing::ModelValidator;
using testing::Occurrence;
using testing::occurrencesOf;
using Line = kamso::host::HostLogger::Line;

// The level is compared together with the text of a line, so a message that moves to another level
// fails the tests below.
constexpr int kLevelInfo = 2;
constexpr int kLevelWarning = 3;

// --- Renumbering of repeated groups -----------------------------------------

// The group /A/G repeats at index level 2; /A/G/Nr is its index field.
struct RenumberCase {
  std::string name;
  std::string indexType;
  // Without a value the property is not set on the model at all, which is a different case from an
  // empty list.
  std::optional<std::vector<std::string>> enumerationValues;
  // Becomes the SValue of the index field; an empty string leaves the property unset.
  std::string defaultValue;
  std::vector<Occurrence> before;
  std::vector<Occurrence> after;
};

// GoogleTest finds PrintTo by the namespace of its argument and uses it in failure messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const RenumberCase& renumberCase, std::ostream* out) { *out << renumberCase.name; }

class RenumberTest : public ::testing::TestWithParam<RenumberCase> {};

// The model read once for the process (a facts table's plan) renumbers as
// the model read for the block does.
TEST_P(RenumberTest, RepetitionsFollowTheirIndexValues) {
  const RenumberCase& c = GetParam();
  FakeMetaModel model;
  model.indexField("/A/G/Nr").fieldProperty("/A/G/Nr", "Feldtyp", c.indexType).field("/A/G/Wert");
  if (c.enumerationValues) model.fieldProperty("/A/G/Nr", "EnumerationWerte", *c.enumerationValues);
  if (!c.defaultValue.empty()) model.fieldProperty("/A/G/Nr", "SValue", c.defaultValue);
  const ModelValidator validator(model);
  // The table is built from the model after the properties above are set, so it has to be created
  // after them to describe the same index field as the validator.
  const PrintFactsTable facts(model, {});
  // The cast gives both list elements the same type; a bare nullptr next to &facts would keep the
  // loop's list from being deduced.
  for (const PrintFactsTable* table : {static_cast<const PrintFactsTable*>(nullptr), &facts}) {
    // A fresh block per pass is needed because the construction changes it. A second pass over the
    // same block would start from repetitions that are already in order.
    ZYMDaten block("/Nutzdaten");
    testing::fill(block, c.before);

    const PrintDaten printDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr, table);

    EXPECT_EQ(occurrencesOf(block), c.after) << (table == nullptr ? "model read for the block" : "plan");
  }
}

// Repetitions of /A/G in order: (repetition, index value or "" for none,
// value of /A/G/Wert).
struct Repetition {
  int repetition;
  std::string nr;
  std::string wert;
};

// Puts the index values before the Wert values, in the order of the paths, because the comparison
// with occurrencesOf depends on the order. Expected lists must name their repetitions in ascending
// order for the same reason. A repetition without nr gets its Wert alone, which is how a missing
// index value is set up.
std::vector<Occurrence> group(const std::vector<Repetition>& repetitions) {
  std::vector<Occurrence> occurrences;
  for (const Repetition& r : repetitions) {
    if (!r.nr.empty()) occurrences.push_back({"/A/G/Nr", {1, r.repetition, 1}, r.nr});
  }
  for (const Repetition& r : repetitions) occurrences.push_back({"/A/G/Wert", {1, r.repetition, 1}, r.wert});
  return occurrences;
}

// The position in this list, counted from 1, becomes the repetition, so "03" goes to repetition 3
// even when "02" does not occur.
const std::vector<std::string> kOneTwoThree = {"01", "02", "03"};

// Enumerations use the position of the value in the list, while numbers and texts are sorted and
// numbered from 1: 9 comes before 10 as a number, but "10" before "9" as a text. With equal index
// values the later repetition is dropped together with its Wert. A default is also written into
// the block: x without Nr ends up in repetition 2 with Nr "02". A value outside the enumeration,
// such as "09", stays in repetition 3. Without enumeration values there is no table, and even the
// Usb of 4 is left alone.
INSTANTIATE_TEST_SUITE_P(
    IndexTables, RenumberTest,
    ::testing::Values(RenumberCase{"EnumerationPositionsAreNotClosedUp", "Enumeration", kOneTwoThree, "",
                                   group({{1, "03", "x"}, {2, "01", "y"}}), group({{1, "01", "y"}, {3, "03", "x"}})},
                      RenumberCase{"NumberIndexSortsAsNumbers", "Zahl", std::nullopt, "",
                                   group({{1, "9", "x"}, {2, "10", "y"}}), group({{1, "9", "x"}, {2, "10", "y"}})},
                      RenumberCase{"TextIndexSortsByteWise", "String", std::nullopt, "",
                                   group({{1, "9", "x"}, {2, "10", "y"}}), group({{1, "10", "y"}, {2, "9", "x"}})},
                      RenumberCase{"EqualIndexValuesCollapseFirstStays", "String", std::nullopt, "",
                                   group({{1, "5", "x"}, {2, "5", "y"}}), group({{1, "5", "x"}})},
                      RenumberCase{"MissingIndexValueTakesTheDefault", "Enumeration", kOneTwoThree, "02",
                                   group({{1, "", "x"}, {2, "01", "y"}}), group({{1, "01", "y"}, {2, "02", "x"}})},
                      RenumberCase{"IndexValueWithoutPositionKeepsItsRepetition", "Enumeration", kOneTwoThree, "",
                                   group({{3, "09", "x"}}), group({{3, "09", "x"}})},
                      RenumberCase{"EnumerationWithoutValuesGivesNoTable",
                                   "Enumeration",
                                   std::nullopt,
                                   "",
                                   {{"/A/G/Nr", {1, 1, 1}, "02", 4}, {"/A/G/Wert", {1, 1, 1}, "x", 4}},
                                   {{"/A/G/Nr", {1, 1, 1}, "02", 4}, {"/A/G/Wert", {1, 1, 1}, "x", 4}}}),
    [](const auto& test) { return test.param.name; });

// The outer values sort to a = 1 and b = 2, the inner ones to x = 1, y = 2 and z = 3 across both
// outer groups. The value z belongs to a and therefore moves from {1,2,1,1} to {1,1,3,1}, although
// a has no inner repetitions 1 and 2. The W values carry no index of their own and follow the Pos
// of their repetition.
TEST(PrintDatenConstruction, NestedGroupsAreRenumberedLevelByLevel) {
  FakeMetaModel model;
  model.indexField("/A/G/Nr").indexField("/A/G/H/Pos");
  const ModelValidator validator(model);
  ZYMDaten block("/Nutzdaten");
  testing::fill(block, {{"/A/G/Nr", {1, 1, 1}, "b"},
                        {"/A/G/Nr", {1, 2, 1}, "a"},
                        {"/A/G/H/Pos", {1, 1, 1, 1}, "y"},
                        {"/A/G/H/Pos", {1, 1, 2, 1}, "x"},
                        {"/A/G/H/Pos", {1, 2, 1, 1}, "z"},
                        {"/A/G/H/W", {1, 1, 1, 1}, "w11"},
                        {"/A/G/H/W", {1, 1, 2, 1}, "w12"},
                        {"/A/G/H/W", {1, 2, 1, 1}, "w21"}});

  const PrintDaten printDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr);

  // The inner table numbers the inner index values of the whole block.
  EXPECT_EQ(occurrencesOf(block), (std::vector<Occurrence>{{"/A/G/H/Pos", {1, 1, 3, 1}, "z"},
                                                           {"/A/G/H/Pos", {1, 2, 1, 1}, "x"},
                                                           {"/A/G/H/Pos", {1, 2, 2, 1}, "y"},
                                                           {"/A/G/H/W", {1, 1, 3, 1}, "w21"},
                                                           {"/A/G/H/W", {1, 2, 1, 1}, "w12"},
                                                           {"/A/G/H/W", {1, 2, 2, 1}, "w11"},
                                                           {"/A/G/Nr", {1, 1, 1}, "a"},
                                                           {"/A/G/Nr", {1, 2, 1}, "b"}}));
}

// Wert maps a level, yet its Usb of 5 stays and is not replaced by the repetition 2: with no index
// field in the model, the construction leaves Usb values untouched as well.
TEST(PrintDatenConstruction, BlockWithoutIndexFieldsStaysAsItIs) {
  FakeMetaModel model;
  model.fields({"/A/G/Nr", "/A/G/Wert"}).fieldProperty("/A/G/Wert", "HierarchyLevel4UsbMapping", 1);
  const ModelValidator validator(model);
  const std::vector<Occurrence> values = {{"/A/G/Nr", {1, 2, 1}, "7", 3}, {"/A/G/Wert", {1, 2, 1}, "x", 5}};
  ZYMDaten block("/Nutzdaten");
  testing::fill(block, values);

  const PrintDaten printDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr);

  EXPECT_EQ(occurrencesOf(block), values);
}

// A null validator is allowed. Index, count and PDF name still answer, isQ77DV is false, and a
// path cannot be resolved even though the block holds a field of that name.
TEST(PrintDatenConstruction, WithoutValidatorNothingIsRenumbered) {
  const std::vector<Occurrence> values = {{"/A/G/Nr", {1, 2, 1}, "7"}};
  ZYMDaten block("/Nutzdaten");
  testing::fill(block, values);

  const PrintDaten printDaten(block, 2, 3, nullptr, nullptr, "b.pdf", nullptr);

  EXPECT_EQ(occurrencesOf(block), values);
  EXPECT_EQ(printDaten.getIndex(), 2);
  EXPECT_EQ(printDaten.getAnzahl(), 3);
  EXPECT_EQ(printDaten.getPdfName(), "b.pdf");
  EXPECT_FALSE(printDaten.isQ77DV());
  std::string path;
  EXPECT_FALSE(printDaten.getPfadName("Nr", path));
}

// The Usb of a value whose field maps a hierarchy level: the deepest index
// value read as a number, else that level's repetition.
struct UsbCase {
  std::string name;
  std::vector<Occurrence> before;
  std::vector<Occurrence> after;
};

void PrintTo(const UsbCase& usbCase, std::ostream* out) { *out << usbCase.name; }

class UsbTest : public ::testing::TestWithParam<UsbCase> {
 protected:
  UsbTest() {
    // The mapped level counts from 0 within the indices: level 1 of {1,4} is the repetition 4. A
    // level of -1 stands for no mapping, and level 5 lies beyond the indices of /B/Weit.
    model_.indexField("/A/G/Nr")
        .fieldProperty("/A/G/Nr", "Feldtyp", std::string("Enumeration"))
        .fieldProperty("/A/G/Nr", "EnumerationWerte", std::vector<std::string>{"1", "2", "3", "x"})
        .fieldProperty("/A/G/Wert", "HierarchyLevel4UsbMapping", 1)
        .fieldProperty("/A/G/Ohne", "HierarchyLevel4UsbMapping", -1)
        .fieldProperty("/B/Feld", "HierarchyLevel4UsbMapping", 1)
        .fieldProperty("/B/Weit", "HierarchyLevel4UsbMapping", 5);
  }

  FakeMetaModel model_;
};

TEST_P(UsbTest, UsbComesFromTheMappedLevel) {
  const ModelValidator validator(model_);
  ZYMDaten block("/Nutzdaten");
  testing::fill(block, GetParam().before);

  const PrintDaten printDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr);

  EXPECT_EQ(occurrencesOf(block), GetParam().after);
}

// Usb is taken after the renumbering: Nr "3" moves its group to repetition 3 and gives Wert the
// Usb 3. With "x" the group moves to repetition 4, but the Usb keeps its default, because an index
// value that is no number does not fall back to the repetition. That fallback applies where the
// level has no index value, as in /B/Feld. A field with a negative level loses the Usb it came
// with, here 9.
INSTANTIATE_TEST_SUITE_P(Levels, UsbTest,
                         ::testing::Values(UsbCase{"IndexValueReadAsNumber",
                                                   {{"/A/G/Nr", {1, 1, 1}, "3"}, {"/A/G/Wert", {1, 1, 1}, "w"}},
                                                   {{"/A/G/Nr", {1, 3, 1}, "3"}, {"/A/G/Wert", {1, 3, 1}, "w", 3}}},
                                           UsbCase{"IndexValueThatIsNoNumber",
                                                   {{"/A/G/Nr", {1, 1, 1}, "x"}, {"/A/G/Wert", {1, 1, 1}, "w"}},
                                                   {{"/A/G/Nr", {1, 4, 1}, "x"}, {"/A/G/Wert", {1, 4, 1}, "w"}}},
                                           UsbCase{"NegativeLevelMapsNothing",
                                                   {{"/A/G/Nr", {1, 1, 1}, "2"}, {"/A/G/Ohne", {1, 1, 1}, "w", 9}},
                                                   {{"/A/G/Nr", {1, 2, 1}, "2"}, {"/A/G/Ohne", {1, 2, 1}, "w"}}},
                                           UsbCase{"RepetitionWithoutIndexValue",
                                                   {{"/A/G/Nr", {1, 1, 1}, "1"}, {"/B/Feld", {1, 4}, "w"}},
                                                   {{"/A/G/Nr", {1, 1, 1}, "1"}, {"/B/Feld", {1, 4}, "w", 4}}}),
                         [](const auto& test) { return test.param.name; });

// TEST_F runs the parameterised fixture without a parameter, so this body must not call
// GetParam().
TEST_F(UsbTest, LevelPastTheIndicesThrows) {
  const ModelValidator validator(model_);
  ZYMDaten block("/Nutzdaten");
  testing::fill(block, {{"/A/G/Nr", {1, 1, 1}, "1"}, {"/B/Weit", {1, 4}, "w"}});

  EXPECT_THROW(PrintDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr), std::out_of_range);
}

// A number index has to be converted for sorting, so "sieben" ends the construction with an
// exception and not with a fallback to text order. Building the facts table succeeds, since it
// sees just the model; the error belongs to the block's values.
TEST(PrintDatenConstruction, NumberIndexThatIsNoIntegerThrows) {
  FakeMetaModel model;
  model.indexField("/A/G/Nr").fieldProperty("/A/G/Nr", "Feldtyp", std::string("Zahl"));
  const ModelValidator validator(model);
  const PrintFactsTable facts(model, {});
  for (const PrintFactsTable* table : {static_cast<const PrintFactsTable*>(nullptr), &facts}) {
    ZYMDaten block("/Nutzdaten");
    testing::fill(block, {{"/A/G/Nr", {1, 1, 1}, "7"}, {"/A/G/Nr", {1, 2, 1}, "sieben"}});

    EXPECT_ANY_THROW(PrintDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr, table));
  }
}

// By its enumeration position x moves from repetition 1 to 3 and y from 2 to 1. The value z shares
// "01" with y and comes later, so it is dropped.
TEST(PrintDatenConstruction, ReferenzIdsFollowTheirValues) {
  FakeMetaModel model;
  model.indexField("/A/G/Nr")
      .fieldProperty("/A/G/Nr", "Feldtyp", std::string("Enumeration"))
      .fieldProperty("/A/G/Nr", "EnumerationWerte", std::vector<std::string>{"01", "02", "03"});
  const ModelValidator validator(model);
  ZYMDaten block("/Nutzdaten");
  testing::fill(block, {{"/A/G/Nr", {1, 1, 1}, "03"},
                        {"/A/G/Wert", {1, 1, 1}, "x"},
                        {"/A/G/Nr", {1, 2, 1}, "01"},
                        {"/A/G/Wert", {1, 2, 1}, "y"},
                        {"/A/G/Nr", {1, 4, 1}, "01"},
                        {"/A/G/Wert", {1, 4, 1}, "z"}});
  const ZYMIdentifier first("/A/G/Wert", {1, 1, 1});
  const ZYMIdentifier collapsing("/A/G/Wert", {1, 4, 1});
  block.getRabeDaten().setRabeId("R-1");
  block.getRabeDaten().setReferenzId(&first, "ref-x");
  block.getRabeDaten().setReferenzId(&collapsing, "ref-z");

  const PrintDaten printDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr);

  const ZYMIdentifier moved("/A/G/Wert", {1, 3, 1});
  // This is also the place x had before the renumbering. An empty reference here shows that
  // "ref-x" was moved and not copied, and that y did not inherit "ref-z".
  const ZYMIdentifier kept("/A/G/Wert", {1, 1, 1});
  EXPECT_EQ(block.getRabeDaten().getReferenzId(&moved), "ref-x");
  // z collapsed into y's repetition and was dropped; its reference goes too.
  EXPECT_EQ(block.getWert(&kept), "y");
  EXPECT_EQ(block.getRabeDaten().getReferenzId(&kept), "");
  EXPECT_EQ(block.getRabeDaten().getReferenzIdCount(), 1u);
  EXPECT_EQ(block.getRabeDaten().getRabeId(), "R-1");
  EXPECT_TRUE(printDaten.hasRabeDaten());
}

class MissingContainerTest : public testing::LoggingTest {};

TEST_F(MissingContainerTest, NullContainersAreLoggedAndSkipped) {
  kamso::host::HostLogger& log = logWithThreshold(0);
  FakeMetaModel model;
  model.indexField("/A/G/Nr").fieldProperty("/A/G/Nr", "Feldtyp", std::string("String"));
  using Containers = std::vector<const kelbonrules_54_0::IMetaContainer*>;
  const auto known = boost::any_cast<Containers>(model.getWert("ContainerListe"));
  // The known container sits between two null entries, so the log has to name the indices 0 and 2,
  // and the group must still be renumbered through the container in the middle.
  model.topContainerList(Containers{nullptr, known.front(), nullptr});
  const ModelValidator validator(model);
  // The plan read once logs nothing itself: every block logs its lines.
  const PrintFactsTable facts(model, {});
  EXPECT_TRUE(log.texts().empty());
  for (const PrintFactsTable* table : {static_cast<const PrintFactsTable*>(nullptr), &facts}) {
    ZYMDaten block("/Nutzdaten");
    testing::fill(block, {{"/A/G/Nr", {1, 1, 1}, "b"}, {"/A/G/Nr", {1, 2, 1}, "a"}});
    // The log keeps growing over both passes, so each pass compares just the lines added after
    // this count.
    const std::size_t before = log.texts().size();

    const PrintDaten printDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr, table);

    const std::vector<std::string> texts = log.texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()),
              (std::vector<std::string>{"Unerwarteter Fehler: MetaContainer[0] ist NULL.",
                                        "Unerwarteter Fehler: MetaContainer[2] ist NULL."}));
    EXPECT_EQ(occurrencesOf(block),
              (std::vector<Occurrence>{{"/A/G/Nr", {1, 1, 1}, "a"}, {"/A/G/Nr", {1, 2, 1}, "b"}}));
  }
}

// --- Properties from the model ----------------------------------------------

class PrintDatenMetaTest : public testing::LoggingTest {
 protected:
  PrintDatenMetaTest() {
    // The model has no index field, so constructing PrintDaten leaves the filled values in their
    // repetitions. /K/L/Art is declared earlier in the chain than metaFeld asks for it; keep that
    // order.
    model_.fieldProperty("/A/G/Betrag", "Feldtyp", std::string("Zahl"))
        .fieldProperty("/A/G/Betrag", "Format", std::string("JJJJ"))
        .fieldProperty("/A/G/Betrag", "Nachkommastellen", 2)
        .fieldProperty("/A/G/Betrag", "Sonderdruck", std::string("S"))
        .fieldProperty("/A/G/Text", "Feldtyp", std::string("String"))
        .fieldProperty("/E/F/Art", "Feldtyp", std::string("Enumeration"))
        .displayTexts("/E/F/Art", {{"01", "eins"}})
        .sbKz("/A/G/Kz", "", "SB1", "KZ1")
        .field("/K/L/Art")
        .fieldProperty("/K/L/Betrag", "IndexFieldRequired4SbKzQuery", model_.metaFeld("/K/L/Art"))
        .sbKz("/K/L/Betrag", "02", "SB2", "KZ2");
  }

  // The object is created on first use, so that a test can fill block_ or set up its log
  // beforehand. Later calls return the same object, which lets a switch set through it last for
  // the rest of the test.
  PrintDaten& printDaten() {
    if (!printDaten_) printDaten_ = std::make_unique<PrintDaten>(block_, 0, 1, &validator_, nullptr, "a.pdf", nullptr);
    return *printDaten_;
  }

  // The order of these members matters: validator_ is built from model_, and printDaten_, which
  // works with validator_ and block_, is declared last so that it is destroyed first.
  FakeMetaModel model_;
  ModelValidator validator_{model_};
  ZYMDaten block_{"/Nutzdaten"};
  std::unique_ptr<PrintDaten> printDaten_;
};

struct PropertyCase {
  std::string path;
  std::string feldtyp;
  std::string format;
  int nachkommastellen;
  std::string sonderdruck;
  // Number of identical warnings expected from the four getters together. It is 4 for an unknown
  // field because the failed lookup is reported once per getter.
  int lookupLogs;
};

// The path identifies the case in messages. It cannot serve as a test name because of its slashes,
// so this suite keeps GoogleTest's numbering.
void PrintTo(const PropertyCase& propertyCase, std::ostream* out) { *out << propertyCase.path; }

class PropertyTest : public PrintDatenMetaTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyTest, AnswersTheFieldsProperties) {
  kamso::host::HostLogger& log = logWithThreshold(0);
  const PropertyCase& c = GetParam();
  const ZYMIdentifier occurrence(c.path, {1, 1, 1});

  EXPECT_EQ(printDaten().getFeldtyp(&occurrence), c.feldtyp);
  EXPECT_EQ(printDaten().getFormat(&occurrence), c.format);
  EXPECT_EQ(printDaten().getNachkommastellen(&occurrence), c.nachkommastellen);
  EXPECT_EQ(printDaten().getSonderdruck(&occurrence), c.sonderdruck);
  const std::vector<Line> expected(static_cast<std::size_t>(c.lookupLogs),
                                   Line{kLevelWarning, "Meta-Informationen zum Feld " + c.path + " nicht gefunden"});
  EXPECT_EQ(log.lines(), expected);
}

// A known field without Nachkommastellen answers -1, whereas an unknown field answers 0, so the
// two can be told apart. The name x_intern is missing from the model too, but it gets its empty
// answers without a warning.
INSTANTIATE_TEST_SUITE_P(Fields, PropertyTest,
                         ::testing::Values(PropertyCase{"/A/G/Betrag", "Zahl", "JJJJ", 2, "S", 0},
                                           PropertyCase{"/A/G/Text", "String", "", -1, "", 0},
                                           PropertyCase{"/A/G/Fremd", "", "", 0, "", 4},
                                           PropertyCase{"x_intern", "", "", 0, "", 0}));

TEST_F(PrintDatenMetaTest, NameOfOneCharacterThatTheModelLacksThrows) {
  const ZYMIdentifier occurrence("x", {1});
  EXPECT_THROW(printDaten().getFeldtyp(&occurrence), std::out_of_range);
}

// The switch acts at the time of the query: after it is set back to 0, the same object answers KZ1
// and SB1 again.
TEST_F(PrintDatenMetaTest, SwitchHidesKennzahlAndSachbereich) {
  const ZYMIdentifier occurrence("/A/G/Kz", {1, 1, 1});
  EXPECT_EQ(printDaten().getKennzahl(&occurrence), "KZ1");
  printDaten().setOhneSbKz(1);
  EXPECT_EQ(printDaten().getKennzahl(&occurrence), "");
  EXPECT_EQ(printDaten().getSachbereich(&occurrence), "");
  printDaten().setOhneSbKz(0);
  EXPECT_EQ(printDaten().getKennzahl(&occurrence), "KZ1");
  EXPECT_EQ(printDaten().getSachbereich(&occurrence), "SB1");
}

// The Betrag occurrence lends its indices to the search for Art in the same repetition: {1,2,1}
// finds "02", for which KZ2 and SB2 are defined. In repetition 1 Art is "01", which has no entry,
// so the answer is empty. Betrag itself needs no value in the block.
TEST_F(PrintDatenMetaTest, KennzahlReadsTheReferenceIndexFieldOfTheRepetition) {
  testing::fill(block_, {{"/K/L/Art", {1, 1, 1}, "01"}, {"/K/L/Art", {1, 2, 1}, "02"}});
  const ZYMIdentifier second("/K/L/Betrag", {1, 2, 1});
  const ZYMIdentifier first("/K/L/Betrag", {1, 1, 1});

  EXPECT_EQ(printDaten().getKennzahl(&second), "KZ2");
  EXPECT_EQ(printDaten().getSachbereich(&second), "SB2");
  EXPECT_EQ(printDaten().getKennzahl(&first), "");
}

struct DisplayCase {
  std::string name;
  std::string value;
  std::string expected;
  std::vector<Line> log;
};

// Two cases share the field /E/F/Art, so the value is printed as well to tell them apart.
void PrintTo(const DisplayCase& displayCase, std::ostream* out) {
  *out << displayCase.name << " " << displayCase.value;
}

class DisplayTest : public PrintDatenMetaTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayTest, EnumerationKeysBecomeTheirTexts) {
  kamso::host::HostLogger& log = logWithThreshold(0);
  EXPECT_EQ(printDaten().getOberflaechenwert(GetParam().name, GetParam().value), GetParam().expected);
  EXPECT_EQ(log.lines(), GetParam().log);
}

// When no text can be found, the value itself is returned, and the log tells why: an undefined key
// and an unknown field are warnings, a field that is no enumeration is logged at info level.
INSTANTIATE_TEST_SUITE_P(
    Values, DisplayTest,
    ::testing::Values(
        DisplayCase{"/E/F/Art", "01", "eins", {}},
        DisplayCase{"/E/F/Art", "07", "07", {{kLevelWarning, "Schluesselwert '07' ist fuer /E/F/Art nicht definiert"}}},
        DisplayCase{"/A/G/Text",
                    "abc",
                    "abc",
                    {{kLevelInfo, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: /A/G/Text"}}},
        DisplayCase{
            "/E/F/Fremd", "x", "x", {{kLevelWarning, "Meta-Informationen zum Feld /E/F/Fremd nicht gefunden"}}}));

// A bare name is enough when it leads to one field. Text is known to the model but has no value
// here and gives an empty string; a name that neither the model nor the block knows aborts the
// print.
TEST_F(PrintDatenMetaTest, UniqueValueOfAFieldName) {
  testing::fill(block_, {{"/A/G/Betrag", {1, 1, 1}, "42"}});
  EXPECT_EQ(printDaten().getEindeutigenWert("Betrag"), "42");
  EXPECT_EQ(printDaten().getEindeutigenWert("Text"), "");
  // The exception is caught by hand because its message is compared too, which EXPECT_THROW would
  // not do.
  try {
    printDaten().getEindeutigenWert("Fremd");
    FAIL() << "no exception";
  } catch (const vimo::print2::AbortPrintException& error) {
    EXPECT_STREQ(error.what(), "Feld \"Fremd\" ist nicht in Daten vorhanden oder ist nicht eindeutig.");
  }
}

// --- Finding fields ---------------------------------------------------------

struct FindCase {
  std::string name;
  bool q77dv;
  std::vector<Occurrence> values;
  std::string path;
  std::vector<std::string> fromThere;  // the values the iterator runs over; none: not found
};

void PrintTo(const FindCase& findCase, std::ostream* out) { *out << findCase.name; }

class FindFieldTest : public ::testing::TestWithParam<FindCase> {};

// The iterator starts on the field found and runs on to the end of the block, past the field
// itself. It is read before it is advanced, and it may be empty when nothing was found, hence the
// check in the loop.
TEST_P(FindFieldTest, IteratorStartsAtTheFirstOccurrence) {
  const FindCase& c = GetParam();
  FakeModelSettings settings;
  // The settings go into the model's constructor, so q77dv has to be set before the model is
  // created.
  settings.q77dv = c.q77dv;
  const FakeMetaModel model(settings);
  const ModelValidator validator(model);
  ZYMDaten block("/Nutzdaten");
  testing::fill(block, c.values);
  const PrintDaten printDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr);
  std::shared_ptr<PrintDaten::IPrintDatenIterator> iterator;

  const bool found = printDaten.findField(c.path, iterator);

  EXPECT_EQ(found, !c.fromThere.empty());
  EXPECT_EQ(printDaten.hasField(c.path), found);
  std::vector<std::string> seen;
  for (; iterator && iterator->hasNext(); iterator->next()) seen.push_back(iterator->getWert());
  EXPECT_EQ(seen, c.fromThere);
}

// The first occurrence has the index 1 on each level in Q77DV, {1,1,1} for /A/G/T, and {1,1}
// otherwise. A field that exists just as {1,2,1}, or with two indices in Q77DV, therefore counts
// as not found. In the first case the search for T also yields "c", which belongs to the following
// field Z.
INSTANTIATE_TEST_SUITE_P(
    Paths, FindFieldTest,
    ::testing::Values(
        FindCase{"OneIndexPerLevel",
                 true,
                 {{"/A/G/T", {1, 1, 1}, "a"}, {"/A/G/T", {1, 2, 1}, "b"}, {"/A/G/Z", {1, 1, 1}, "c"}},
                 "/A/G/T",
                 {"a", "b", "c"}},
        FindCase{"LaterField", true, {{"/A/G/T", {1, 1, 1}, "a"}, {"/A/G/Z", {1, 1, 1}, "c"}}, "/A/G/Z", {"c"}},
        FindCase{"OnlyALaterRepetition", true, {{"/A/G/T", {1, 2, 1}, "b"}}, "/A/G/T", {}},
        FindCase{"TwoIndicesWithoutQ77DV", false, {{"/A/G/T", {1, 1}, "a"}}, "/A/G/T", {"a"}},
        FindCase{"TwoIndicesAreNotTheFirstOccurrenceInQ77DV", true, {{"/A/G/T", {1, 1}, "a"}}, "/A/G/T", {}},
        // Ids of debug variables and bare religion partners name no field.
        FindCase{"IdWithoutSlashInQ77DV", true, {{"/A/G/T", {1, 1, 1}, "a"}}, "VimoPrintDebugVariable.1", {}},
        FindCase{"IdWithoutSlash", false, {{"/A/G/T", {1, 1}, "a"}}, "0100422", {}},
        FindCase{"EmptyIdInQ77DV", true, {{"/A/G/T", {1, 1, 1}, "a"}}, "", {}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace vimo::zym2
