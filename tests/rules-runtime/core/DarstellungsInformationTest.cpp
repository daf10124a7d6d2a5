/*
 * Exercises a store of text settings in which a key and an optional qualifier together address one
 * value. Each test fills its own object, so no test depends on another. Writes replace what stands
 * at the same address, and a copy goes its own way after it is made. A read gives a text even
 * where nothing is stored, so presence has to be asked through hasWert.
 */
#include "rules-runtime/core/DarstellungsInformation.hpp"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

TEST(DarstellungsInformationTest, AbsentKeyReadsAsNullAndIsNotPresent) {
  DarstellungsInformation settings;
  EXPECT_EQ(settings.getWert("WertWahr"), "null");
  EXPECT_EQ(settings.getWert("WertWahr", "x"), "null");
  EXPECT_FALSE(settings.hasWert("WertWahr"));
  EXPECT_TRUE(settings.empty());
  // Every absent key answers the same shared text.
  EXPECT_EQ(&settings.getWert("a"), &DarstellungsInformation().getWert("b"));
}

TEST(DarstellungsInformationTest, StoredValueIsReadBackAndReplaced) {
  DarstellungsInformation settings;
  settings.setWert("WertWahr", "ja");
  EXPECT_EQ(settings.getWert("WertWahr"), "ja");
  // With three arguments the qualifier stands in the middle. An empty qualifier addresses the same
  // entry as the two-argument call, so "J" replaces "ja" and the size stays 1.
  settings.setWert("WertWahr", "", "J");
  EXPECT_EQ(settings.getWert("WertWahr"), "J");
  EXPECT_EQ(settings.size(), 1u);
}

TEST(DarstellungsInformationTest, QualifiersHoldIndependentValues) {
  DarstellungsInformation settings;
  settings.setWert("Feld", "a", "1");
  settings.setWert("Feld", "b", "2");
  EXPECT_EQ(settings.getWert("Feld", "a"), "1");
  EXPECT_EQ(settings.getWert("Feld", "b"), "2");
  // A read without qualifier does not fall back to a qualified entry, although "a" and "b" both
  // hold values.
  EXPECT_EQ(settings.getWert("Feld"), "null");
  EXPECT_FALSE(settings.hasWert("Feld"));
  EXPECT_TRUE(settings.hasWert("Feld", "b"));
  EXPECT_EQ(settings.size(), 2u);
}

TEST(DarstellungsInformationTest, StoredNullTextIsPresentButReadsLikeAbsent) {
  DarstellungsInformation settings;
  settings.setWert("DezimalTrenner", "null");
  EXPECT_TRUE(settings.hasWert("DezimalTrenner"));
  EXPECT_EQ(settings.getWert("DezimalTrenner"), "null");
}

TEST(DarstellungsInformationTest, CopyIsIndependentOfSource) {
  DarstellungsInformation source;
  source.setWert("DatumTrenner", ".");
  DarstellungsInformation copy(source);
  source.setWert("DatumTrenner", "-");
  source.setWert("WertWahr", "ja");
  EXPECT_EQ(copy.getWert("DatumTrenner"), ".");
  EXPECT_EQ(copy.size(), 1u);
}

TEST(DarstellungsInformationTest, EmptyKeyThrowsNamingTheValueAndKeepsSettings) {
  DarstellungsInformation settings;
  settings.setWert("WertWahr", "ja");
  try {
    settings.setWert("", "q", "wert");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'wert')");
  }
  // The refused write leaves the earlier entry alone and adds none.
  EXPECT_EQ(settings.size(), 1u);
  EXPECT_FALSE(settings.hasWert("", "q"));
}

}  // namespace
}  // namespace kelbonrules_54_0
