/*
 * Checks the two-way translation between delivered Usb numbers and internal ones counted from 1.
 * In plain mode a Usb number gets the next internal number when it is first met; in sheet-number
 * mode the text carried by an index field decides which sheets are the same. The tests record
 * occurrences first and translate afterwards, because the order of recording fixes the numbers.
 * Bad data shows up as a flag on the table rather than as an exception, so most tests end by
 * asking for that flag.
 */
#include "rules-runtime/engine/IndexNumberingTable.hpp"

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/rules-runtime/engine/FixtureModel.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using testing::FixtureModel;

// The second index is fixed at 1, so a test varies just the field, the Usb number and, where rows
// matter, the first index.
RtInternalIdentifier sheet(const char* field, int usb, int firstIndex = 1) {
  return internal(field, {firstIndex, 1}, usb);
}

// The repeated 5 must reuse its number: 5, 2, 5, 9 become 1, 2, 1, 3, and translating those back
// gives the delivered list again.
TEST(PlainNumberingTest, NumbersUsbNumbersInTheOrderFirstMet) {
  const FixtureModel model;
  IndexNumberingTable table(model.view);
  const std::vector<int> delivered{5, 2, 5, 9};
  // The value "x" is no number, yet the table stays valid, since plain mode does not take sheet
  // numbers from the values.
  for (const int usb : delivered) table.recordUsbIndexValue(sheet("Wert", usb), "x");
  std::vector<int> internalNumbers;
  std::vector<int> back;
  for (const int usb : delivered) {
    internalNumbers.push_back(table.toInternalUsb(sheet("Wert", usb)));
    back.push_back(table.toExternalUsb(sheet("Wert", internalNumbers.back())));
  }
  EXPECT_THAT(internalNumbers, ElementsAre(1, 2, 1, 3));
  EXPECT_EQ(back, delivered);
  // The argument is an internal number: 3 belongs to the delivered Usb number 9, and plain mode
  // gives that number as the text.
  EXPECT_EQ(table.sheetNumberText(3), "9");
  EXPECT_FALSE(table.hasInvalidUsbIndex());
}

// In plain mode the translation itself hands out numbers. With 5 already at 1, the unknown 7
// becomes 2, and unlike in sheet-number mode this leaves the table valid.
TEST(PlainNumberingTest, AnUnrecordedUsbNumberGetsTheNextNumberSilently) {
  const FixtureModel model;
  IndexNumberingTable table(model.view);
  table.recordUsbIndexValue(sheet("Wert", 5), "x");
  // A rejected occurrence is translated without having been recorded.
  EXPECT_EQ(table.toInternalUsb(sheet("Nummer", 7)), 2);
  // Asking again through another field must give the same 2, so the numbers are shared by the
  // fields and a repeated lookup draws no new one.
  EXPECT_EQ(table.toInternalUsb(sheet("Wert", 7)), 2);
  EXPECT_EQ(table.toExternalUsb(sheet("Wert", 2)), 7);
  EXPECT_FALSE(table.hasInvalidUsbIndex());
}

TEST(NumberingTest, NeverTranslatesTheMarkersOrFieldsWithoutSheets) {
  for (const auto sheets : {FixtureModel::Sheets::PLAIN, FixtureModel::Sheets::NUMBERED}) {
    const FixtureModel model(sheets);
    IndexNumberingTable table(model.view);
    // Markers stand for no real sheet. If they were numbered, they would use up an internal number
    // and would not come back unchanged.
    for (const int marker : {INDEX_ANY, INDEX_NONE}) {
      EXPECT_EQ(table.toInternalUsb(sheet("Wert", marker)), marker);
      EXPECT_EQ(table.toExternalUsb(sheet("Wert", marker)), marker);
    }
    // Datum has no sheets, so 5 passes through; as the first number met by a field with sheets it
    // would not have stayed 5.
    EXPECT_EQ(table.toInternalUsb(sheet("Datum", 5)), 5);
    // An unknown internal number falls back to 1 as a Usb number and to "0" as a sheet text, and
    // neither query marks the table invalid.
    EXPECT_EQ(table.lookupExternal("Blatt", 42), 1);
    EXPECT_EQ(table.sheetNumberText(42), "0");
    EXPECT_FALSE(table.hasInvalidUsbIndex());
  }
}

// Gives two groups a sheet-number field each, so tests can compare sheets within one group and
// across groups.
class SheetNumberingTest : public ::testing::Test {
 protected:
  SheetNumberingTest() {
    // A second group with a sheet number of its own.
    model_.view.addContainer("/Anlage", {1});
    // Member initialisers run before this body, so table_ already exists when these fields are
    // added. The tests on Blattnummer and Text therefore depend on the table seeing later changes
    // to the view.
    model_.view.addField("/Anlage/Blattnummer", "Blattnummer", {1, 1});
    model_.view.addField("/Anlage/Text", "Text", {1, 1});
    for (const char* name : {"/Anlage", "Blattnummer", "Text"}) model_.view.setMaxUsb(name, 9);
    model_.view.setUsbIndexFieldNames({"Nummer", "Blattnummer"});
  }

  // Must be declared before table_, which is built from its view.
  FixtureModel model_{FixtureModel::Sheets::NUMBERED};
  IndexNumberingTable table_{model_.view};
};

// Internal numbers follow the order of recording, not the size of the sheet number: "7" comes
// first and gets 1, "3" gets 2. Wert is no sheet-number field, so its text "ignored" neither adds
// a sheet nor invalidates the table.
TEST_F(SheetNumberingTest, TiesEachSheetToTheNumberItsIndexFieldCarries) {
  table_.recordUsbIndexValue(sheet("Nummer", 1), "7");
  table_.recordUsbIndexValue(sheet("Wert", 1), "ignored");
  table_.recordUsbIndexValue(sheet("Nummer", 2), "3");
  EXPECT_EQ(table_.toInternalUsb(sheet("Wert", 2)), 2);
  EXPECT_EQ(table_.toInternalUsb(sheet("Wert", 1)), 1);
  EXPECT_EQ(table_.toExternalUsb(sheet("Wert", 2)), 2);
  EXPECT_EQ(table_.sheetNumberText(2), "3");
  EXPECT_EQ(table_.getInternalBySheet().size(), 2u);
  EXPECT_FALSE(table_.hasInvalidUsbIndex());
}

// Both fields carry "3", so Usb 1 of one group and Usb 6 of the other share internal number 1. The
// way back depends on the group of the field asked for: Text gives 6, Wert gives 1.
TEST_F(SheetNumberingTest, TheSameSheetNumberInTwoGroupsIsOneSheet) {
  table_.recordUsbIndexValue(sheet("Nummer", 1), "3");
  table_.recordUsbIndexValue(sheet("Blattnummer", 6), "3");
  EXPECT_EQ(table_.toInternalUsb(sheet("Wert", 1)), table_.toInternalUsb(sheet("Text", 6)));
  EXPECT_EQ(table_.toExternalUsb(sheet("Text", 1)), 6);
  EXPECT_EQ(table_.toExternalUsb(sheet("Wert", 1)), 1);
  EXPECT_FALSE(table_.hasInvalidUsbIndex());
}

// Here one field carries "3" on two Usb numbers under the same first index, so the sheet number no
// longer tells them apart. The check between the two calls shows that it is the second record that
// sets the flag.
TEST_F(SheetNumberingTest, ASheetNumberUsedTwiceMarksTheTableInvalid) {
  table_.recordUsbIndexValue(sheet("Nummer", 1), "3");
  EXPECT_FALSE(table_.hasInvalidUsbIndex());
  table_.recordUsbIndexValue(sheet("Nummer", 2), "3");
  EXPECT_TRUE(table_.hasInvalidUsbIndex());
}

// Usb 4 has no recorded Nummer. It gets 2, the next number after the sheet "3", and keeps it on
// the second call instead of moving on to 3.
TEST_F(SheetNumberingTest, ASheetWithoutSheetNumberGetsAFreshNumberAndMarksTheTableInvalid) {
  table_.recordUsbIndexValue(sheet("Nummer", 1), "3");
  EXPECT_EQ(table_.toInternalUsb(sheet("Wert", 4)), 2);
  EXPECT_EQ(table_.toInternalUsb(sheet("Wert", 4)), 2);
  EXPECT_TRUE(table_.hasInvalidUsbIndex());
  EXPECT_EQ(table_.sheetNumberText(2), "0");
}

// The sheet number is recorded under first index 1. Going inward, a wildcard finds that entry;
// going outward it does not, so internal 1 comes back as 1 instead of 4.
TEST_F(SheetNumberingTest, OnlyTheTranslationToInternalTakesRowOneForAWildcardFirstIndex) {
  table_.recordUsbIndexValue(sheet("Nummer", 4), "7");
  EXPECT_EQ(table_.toInternalUsb(sheet("Wert", 4, INDEX_ANY)), 1);
  EXPECT_FALSE(table_.hasInvalidUsbIndex());
  EXPECT_EQ(table_.toExternalUsb(sheet("Wert", 1, 1)), 4);
  EXPECT_EQ(table_.toExternalUsb(sheet("Wert", 1, INDEX_ANY)), 1);
}

// Duplicates are judged per first index: Usb 1 carries "3" in rows 1 and 2 without a clash, and
// both are internal sheet 1.
TEST_F(SheetNumberingTest, FirstIndicesKeepTheirOwnSheets) {
  table_.recordUsbIndexValue(sheet("Nummer", 1, 1), "3");
  table_.recordUsbIndexValue(sheet("Nummer", 1, 2), "3");
  EXPECT_FALSE(table_.hasInvalidUsbIndex());
  EXPECT_EQ(table_.toInternalUsb(sheet("Wert", 1, 2)), 1);
}

TEST_F(SheetNumberingTest, ConvertsIdentifierSetsWithoutSpecsOrColumns) {
  table_.recordUsbIndexValue(sheet("Nummer", 5), "8");
  std::set<RtInternalIdentifier> target;
  // Usb 5 becomes 1, while the value index and the column "Text" are dropped.
  table_.toInternalIdentifiers({internal("Wert", {1, 1}, 5, valueIndex("x"), "Text")}, target);
  ASSERT_EQ(target.size(), 1u);
  EXPECT_EQ(*target.begin(), internal("Wert", {1, 1}, 1));
  // Checked on its own, so the test does not depend on whether equality of identifiers looks at
  // the column.
  EXPECT_EQ(target.begin()->getValueColumn(), "");
}

struct SheetTextCase {
  const char* text;
  bool valid;
};

class SheetNumberTextTest : public ::testing::TestWithParam<SheetTextCase> {};

// Delivered data never aborts a run: a sheet number that is no decimal
// integer marks the table invalid instead of throwing.
TEST_P(SheetNumberTextTest, AcceptsOnlyDecimalIntegers) {
  const FixtureModel model(FixtureModel::Sheets::NUMBERED);
  IndexNumberingTable table(model.view);
  ASSERT_NO_THROW(table.recordUsbIndexValue(sheet("Nummer", 1), GetParam().text));
  EXPECT_EQ(table.hasInvalidUsbIndex(), !GetParam().valid);
  // A rejected text must leave no entry behind, so a valid text gives one sheet and an invalid one
  // none.
  EXPECT_EQ(table.getInternalBySheet().size(), GetParam().valid ? 1u : 0u);
}

// Signs and leading zeros are accepted, but surrounding text, a leading blank or a lone sign is
// not. "99999999999" has only digits and is still refused, because it does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Cases, SheetNumberTextTest,
                         ::testing::Values(SheetTextCase{"3", true}, SheetTextCase{"+3", true},
                                           SheetTextCase{"-3", true}, SheetTextCase{"003", true},
                                           SheetTextCase{"", false}, SheetTextCase{"x", false},
                                           SheetTextCase{"3a", false}, SheetTextCase{" 3", false},
                                           SheetTextCase{"+-3", false}, SheetTextCase{"-", false},
                                           SheetTextCase{"99999999999", false}),
                         [](const auto& test) {
                           std::string name;
                           for (const char c : std::string(test.param.text)) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names. The cast is needed because isalnum is undefined for negative
                             // char values.
                             name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : "_";
                           }
                           // "+3", "-3" and " 3" all turn into "_3", so the index is what keeps
                           // their names apart, as in text__3_1 and text__3_2.
                           return "text_" + name + "_" + std::to_string(test.index);
                         });

}  // namespace
}  // namespace kelbonrules_54_0
