#include "rules-runtime/formats/FormatDefinitionZahl.hpp"

#include <gtest/gtest.h>

#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "rules-runtime/values/ZYMString.hpp"

namespace kelbonrules_54_0 {
namespace {

// A money record with two decimal places as the generated model holds it.
constexpr FormatDefinitionDatenZahl record(bool vorzeichenErlaubt) {
  return FormatDefinitionDatenZahl{vorzeichenErlaubt, true, false, false, 13, 2, -1, -1, 0, 14, 14, true, "", ""};
}

TEST(FormatDefinitionZahlTest, ReadsTheMinusSignFlagOfItsRecord) {
  EXPECT_TRUE(FormatDefinitionZahl(record(true)).isVorzeichenErlaubt());
  EXPECT_FALSE(FormatDefinitionZahl(record(false)).isVorzeichenErlaubt());
}

TEST(FormatDefinitionZahlTest, EmptyFieldMayBeLessOnlyWhenSignIsAllowed) {
  const FormatDefinitionZahl unsignedFormat(record(false));
  const FormatDefinitionZahl signedFormat(record(true));

  const ZYMRationalNumber unsignedEmpty(ZYMString::EMPTY, &unsignedFormat);
  EXPECT_TRUE(unsignedEmpty.value() == 0);
  EXPECT_TRUE(unsignedEmpty.mayBeGreater());
  EXPECT_FALSE(unsignedEmpty.mayBeLess());
  EXPECT_TRUE(unsignedEmpty.isEmpty());
  EXPECT_FALSE(unsignedEmpty.hasValue());

  EXPECT_TRUE(ZYMRationalNumber(ZYMString::EMPTY, &signedFormat).mayBeLess());

  const ZYMRationalNumber notEvaluable(ZYMString::NOT_EVALUABLE, &signedFormat);
  EXPECT_TRUE(notEvaluable.isNotEvaluable());
  EXPECT_FALSE(notEvaluable.mayBeGreater());
  EXPECT_FALSE(notEvaluable.mayBeLess());

  // A filled field is read as it is, whatever the format says of signs.
  const ZYMRationalNumber filled(ZYMString("-3,50", false, false), &unsignedFormat);
  EXPECT_TRUE(filled.value() < 0);
  EXPECT_FALSE(filled.mayBeLess());
  EXPECT_TRUE(filled.hasValue());
}

}  // namespace
}  // namespace kelbonrules_54_0
