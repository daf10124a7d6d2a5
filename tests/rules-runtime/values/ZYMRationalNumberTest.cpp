/*
 * Exercises numbers that pair an exact rational value with four flags, built from literals, from
 * explicit flags and from field texts. Flags are compared as a NumberFlags in the order in which
 * the constructor takes them. The field suite shows how the flags of a ZYMString carry over to the
 * number, and further tests cover text that is no number and a power with very long terms.
 */
#include "rules-runtime/values/ZYMRationalNumber.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/values/ZYMString.hpp"
#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

// A format of another class than the number format.
class TextFormat : public IFormatDefinition {
 public:
  // The overrides return fixed answers, because the tests just need the address of a format of a
  // different class.
  std::int32_t check(FormatCheckContext&, const IMetaDataValidierung&) const override {
    return formatCheckResult::VALID;
  }
  const boost::any& getWert(const std::string&) const override { return keinWert(); }
  std::string getLeerwertText(const IMetaDataValidierung&, const DarstellungsInformation*) const override { return ""; }
  std::int32_t getFormatTyp() const override { return formatTyp::STRING; }
  std::int32_t compare(const std::string&, const std::string&) const override { return 0; }
};

TEST(ZYMRationalNumberTest, Constants) {
  EXPECT_EQ(ZYMRationalNumber::EMPTY.value(), RationalNumber::ZERO);
  EXPECT_EQ(flagsOf(ZYMRationalNumber::EMPTY), (NumberFlags{false, true, true, true}));
  EXPECT_TRUE(ZYMRationalNumber::EMPTY.isEmpty());
  EXPECT_FALSE(ZYMRationalNumber::EMPTY.hasValue());
  EXPECT_EQ(ZYMRationalNumber::NOT_EVALUABLE.value(), RationalNumber::ZERO);
  EXPECT_EQ(flagsOf(ZYMRationalNumber::NOT_EVALUABLE), (NumberFlags{true, false, false, false}));
  EXPECT_FALSE(ZYMRationalNumber::NOT_EVALUABLE.isEmpty());
  EXPECT_TRUE(ZYMRationalNumber::NAN_VALUE.value().isNaN());
  EXPECT_EQ(flagsOf(ZYMRationalNumber::NAN_VALUE), (NumberFlags{false, false, false, false}));
}

TEST(ZYMRationalNumberTest, LiteralsAndExplicitFlags) {
  const ZYMRationalNumber literal("0.19");
  // The literal must become exactly 19/100; a detour through a binary floating-point number would
  // miss that fraction.
  EXPECT_EQ(literal.value(), RationalNumber(RationalNumber::Integer(19), RationalNumber::Integer(100)));
  EXPECT_EQ(flagsOf(literal), (NumberFlags{false, false, false, false}));
  EXPECT_EQ(flagsOf(ZYMRationalNumber("")), (NumberFlags{false, false, false, false}));
  EXPECT_THROW(ZYMRationalNumber("1x"), std::runtime_error);

  const ZYMRationalNumber counted(4, true, false, true, false);
  EXPECT_EQ(counted.value(), RationalNumber(4));
  EXPECT_EQ(flagsOf(counted), (NumberFlags{true, false, true, false}));
  EXPECT_EQ(counted.getInt(), 4);
  // Explicit flags are kept as given even when the value is NaN, and asking such a number for an
  // integer throws.
  const ZYMRationalNumber nan(RationalNumber::NAN_VALUE, false, true, false, true);
  EXPECT_TRUE(nan.value().isNaN());
  EXPECT_EQ(flagsOf(nan), (NumberFlags{false, true, false, true}));
  EXPECT_THROW(nan.getInt(), DivisionByZero);
}

TEST(ZYMRationalNumberTest, EveryPublicConstructorTakesWhatItsSignatureNames) {
  // These checks fail the build instead of a test run when a constructor no longer accepts its
  // arguments. The objects below then show that value and flags arrive unchanged.
  static_assert(std::is_constructible_v<ZYMRationalNumber, const std::string&>);
  static_assert(std::is_constructible_v<ZYMRationalNumber, std::string>);
  static_assert(std::is_constructible_v<ZYMRationalNumber, const ZYMString&, const IFormatDefinition*>);
  static_assert(std::is_constructible_v<ZYMRationalNumber, ZYMString, std::nullptr_t>);
  static_assert(std::is_constructible_v<ZYMRationalNumber, const RationalNumber&, bool, bool, bool, bool>);
  static_assert(std::is_constructible_v<ZYMRationalNumber, RationalNumber&&, bool, bool, bool, bool>);
  static_assert(std::is_constructible_v<ZYMRationalNumber, int, bool, bool, bool, bool>);

  const ZYMRationalNumber fromTemporary(RationalNumber("1.5"), false, true, false, true);
  EXPECT_EQ(fromTemporary.value(), RationalNumber("1.5"));
  EXPECT_EQ(flagsOf(fromTemporary), (NumberFlags{false, true, false, true}));
  const ZYMRationalNumber fromText(std::string("2"));
  EXPECT_EQ(fromText.value(), RationalNumber(2));
  const ZYMRationalNumber fromField(ZYMString(std::string("3"), false, false), nullptr);
  EXPECT_EQ(fromField.value(), RationalNumber(3));
}

TEST(ZYMRationalNumberTest, PowerOfABaseWithHugeTermsFinishes) {
  // The base is 1 + 10^-299. Its exact 1000th power would have the denominator 10^299000, so the
  // terms grow enormous if nothing limits them.
  const std::string base = "1." + std::string(298, '0') + "1";
  const ZYMRationalNumber power = ZYMRationalNumber(base).pow(ZYMRationalNumber("1000"));
  EXPECT_EQ(power.getInt(), 1);
  // The power is about 1 + 10^-296, so its integer part is 1. Comparing it with the 999th power
  // proves that the tiny excess was not rounded away, since a result of plain 1 would be smaller.
  EXPECT_GT(power.value(), RationalNumber(base).pow(999));
  EXPECT_EQ(flagsOf(power), (NumberFlags{false, false, false, false}));
}

struct FieldCase {
  const char* name;
  ZYMString text;
  const IFormatDefinition* format;
  RationalNumber value;
  NumberFlags flags;
};

// The table stores the address of this object, so it must outlive the test cases; static storage
// ensures that.
const TextFormat textFormat;

class FieldNumberTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldNumberTest, TakesValueAndFlagsFromTheText) {
  const FieldCase& c = GetParam();
  const ZYMRationalNumber number(c.text, c.format);
  EXPECT_EQ(number.value(), c.value);
  EXPECT_EQ(flagsOf(number), c.flags);
}

// The first flag follows the text's not-evaluable flag, and the second and third follow its empty
// flag. EmptyFlagWithText shows that the empty flag wins over the text: the 5 is dropped and the
// value is 0. "12,50" is read with a decimal comma and gives 12.5, whereas the literals above use
// a point. A format of another class gives the same result for EMPTY as no format.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldNumberTest,
    ::testing::Values(
        FieldCase{"EmptyWithoutFormat", ZYMString::EMPTY, nullptr, RationalNumber(0), {false, true, true, true}},
        FieldCase{"EmptyWithOtherFormat", ZYMString::EMPTY, &textFormat, RationalNumber(0), {false, true, true, true}},
        FieldCase{"NotEvaluable", ZYMString::NOT_EVALUABLE, nullptr, RationalNumber(0), {true, false, false, true}},
        FieldCase{
            "EmptyFlagWithText", ZYMString("5", true, false), nullptr, RationalNumber(0), {false, true, true, false}},
        FieldCase{
            "Filled", ZYMString("12,50", false, false), nullptr, RationalNumber("12.5"), {false, false, false, false}},
        FieldCase{
            "NoTextNoFlags", ZYMString("", false, false), &textFormat, RationalNumber(0), {false, false, false, true}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ZYMRationalNumberTest, FieldTextThatIsNoNumberThrows) {
  // A number at the start is not enough; the text after it makes the whole field invalid.
  EXPECT_THROW(ZYMRationalNumber(ZYMString("12 Euro", false, false), nullptr), std::runtime_error);
}

}  // namespace
}  // namespace kelbonrules_54_0
