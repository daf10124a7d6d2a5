// Texts of the Rechtsform and Religion keys and the partner of a religion field.
#include "comp/vimozym2/print/detail/KeyTexts.hpp"

#include <string>

#include <gtest/gtest.h>

namespace vimo::print2::detail {
namespace {

// A key without an entry is expected to answer this text, not an empty string or an exception. It
// is a std::string so that it fits the text members of the case structs below.
const std::string kUnbekannt(kSchluesselUnbekannt);

// The name becomes the suffix of the generated test name, so it must be unique within its list and
// hold just letters, digits or underscores, or GoogleTest refuses the suite.
struct RechtsformCase {
  const char* name;
  std::string wert;
  std::string text;
};

class RechtsformTest : public ::testing::TestWithParam<RechtsformCase> {};

TEST_P(RechtsformTest, TextOfKey) { EXPECT_EQ(rechtsformText(GetParam().wert), GetParam().text); }

// A leading zero does not change the key: "035" gives the text of "35". A leading blank does, so "
// 35" is unknown, as are letters, an unlisted number, zero and the empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, RechtsformTest,
    ::testing::Values(RechtsformCase{"Listed", "35", "Gesellschaft mit beschränkter Haftung"},
                      RechtsformCase{"LeadingZero", "035", "Gesellschaft mit beschränkter Haftung"},
                      RechtsformCase{"First", "11",
                                     "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
                      RechtsformCase{"Last", "99", "Sonstige ausländische Rechtsform"},
                      RechtsformCase{"LeadingBlank", " 35", kUnbekannt}, RechtsformCase{"Letters", "GmbH", kUnbekannt},
                      RechtsformCase{"Unlisted", "17", kUnbekannt}, RechtsformCase{"Zero", "0", kUnbekannt},
                      RechtsformCase{"Empty", "", kUnbekannt}),
    [](const auto& test) { return std::string(test.param.name); });

struct ReligionCase {
  const char* name;
  std::string schluessel;
  int jahr;
  std::string text;
};

class ReligionTest : public ::testing::TestWithParam<ReligionCase> {};

TEST_P(ReligionTest, TextOfKeyInYear) {
  EXPECT_EQ(religionText(GetParam().schluessel, GetParam().jahr), GetParam().text);
}

// The pairs pin both sides of a change of year. Key 01 changes its spelling between 2011 and 2012,
// key 06 loses its text in 2012, and key 24 gains one in 2006. Unlike the Rechtsform keys, these
// are matched with their leading zero: "6" is unknown in 2011 although "06" has a text in that
// year.
INSTANTIATE_TEST_SUITE_P(Cases, ReligionTest,
                         ::testing::Values(ReligionCase{"OldText", "01", 2011, "evangelisch-lutherisch"},
                                           ReligionCase{"NewText", "01", 2012, "Evangelisch-lutherisch"},
                                           ReligionCase{"DroppedIn2012Before", "06", 2011, "evangelisch-uniert"},
                                           ReligionCase{"DroppedIn2012After", "06", 2012, kUnbekannt},
                                           ReligionCase{"ValidFrom2006Before", "24", 2005, kUnbekannt},
                                           ReligionCase{"ValidFrom2006", "24", 2006, "jüdische Gemeinde Hamburg"},
                                           ReligionCase{"ValidFrom2000Before", "20", 1999, kUnbekannt},
                                           ReligionCase{"ValidFrom2000", "23", 2000, "jüdische Gemeinde Hannover"},
                                           ReligionCase{"NewOnlyBefore", "29", 2011, kUnbekannt},
                                           ReligionCase{"NewOnly", "29", 2026,
                                                        "Nordrhein-Westfalen: Israelitisch (jüdisch)"},
                                           ReligionCase{"FreeTextFallbackOld", "10", 2011, "sonstige"},
                                           ReligionCase{"FreeTextFallbackNew", "10", 2026, "Sonstige"},
                                           ReligionCase{"OneDigit", "6", 2011, kUnbekannt},
                                           ReligionCase{"Unlisted", "30", 2026, kUnbekannt}),
                         [](const auto& test) { return std::string(test.param.name); });

// An empty partner means that the kennung belongs to no religion field.
struct PartnerCase {
  const char* name;
  std::string kennung;
  std::string partner;
};

class ReligionPartnerTest : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(ReligionPartnerTest, TwentyHigherForReligionFields) {
  EXPECT_EQ(religionPartnerKennung(GetParam().kennung), GetParam().partner);
}

// The partner is the number plus 20 with the leading zero kept: 0100402 gives 0100422. The first
// person has the single field 0100402 and a run from 0100410 to 0100421, and the cases for the
// second person lie 600 higher. A partner number such as 0100422 has no partner of its own, and a
// kennung with a path in front is not recognised.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReligionPartnerTest,
    ::testing::Values(PartnerCase{"Single", "0100402", "0100422"}, PartnerCase{"RunStart", "0100410", "0100430"},
                      PartnerCase{"RunEnd", "0100421", "0100441"}, PartnerCase{"SecondPerson", "0101002", "0101022"},
                      PartnerCase{"SecondRunEnd", "0101021", "0101041"},
                      PartnerCase{"BetweenSingleAndRun", "0100403", ""}, PartnerCase{"AfterRun", "0100422", ""},
                      PartnerCase{"WithPath", "/A/0100402", ""}, PartnerCase{"Empty", "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vimo::print2::detail
