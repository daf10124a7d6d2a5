// Declaration blocks: their Vorsatz values at the paths of their kind, their
// identifier texts, their private Kennnummern and their dump; and the helpers
// of the qXML reading path.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/ZYMEErklDaten.hpp"
#include "comp/vimozym2/model/ZYMErklDaten.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/Zym2Testing.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::HostLogger;
using ::testing::ElementsAre;
using testing::PlainIdentifier;

TEST(ZYMErklDaten, StartsAsAnEmptyBlockWithoutPath) {
  const ZYMErklDaten erkl;
  // The comparison goes through the base class, so a fresh declaration block equals a plain
  // payload block built with an empty path. Neither kind nor Vorsatz data may leave a trace in a
  // new block.
  EXPECT_TRUE(static_cast<const ZYMDaten&>(erkl) == ZYMDaten(""));
  // createIterator hands over ownership, so the unique_ptr deletes the iterator at the end of the
  // statement.
  EXPECT_FALSE(std::unique_ptr<kelbonrules_54_0::IDatenIterator>(erkl.createIterator())->hasNext());
  // An unknown identifier gives an empty text and no exception.
  EXPECT_EQ(erkl.getPrivateKennnummer(ZYMIdentifier()), "");
  EXPECT_EQ(ZYMEErklDaten().getStNr(), "");
}

// One Vorsatz value: its accessors and its field's name under each kind.
struct VorsatzCase {
  const char* name;
  // Pointers to members of the base class. Called on a ZYMEErklDaten they must still end at that
  // kind's own path, which the test checks through getWert.
  std::string (ZYMErklDaten::*get)() const;
  void (ZYMErklDaten::*set)(const std::string&);
  // Only the last path element is listed; the test puts the prefix of the kind in front. The two
  // spellings can differ, as in "vorgang" and "Vorgang".
  const char* erklField;
  const char* qxmlField;

  friend void PrintTo(const VorsatzCase& value, std::ostream* out) { *out << value.name; }
};

class VorsatzValues : public ::testing::TestWithParam<VorsatzCase> {};

TEST_P(VorsatzValues, LiveAtTheFieldOfTheirKind) {
  ZYMErklDaten erkl;
  ZYMEErklDaten qxml;
  // Both kinds run through the same steps. The tuple type is written out because the elements of
  // the braced list need one common type, and it turns &qxml into a pointer to the base.
  for (auto [block, prefix, field] :
       {std::tuple<ZYMErklDaten*, std::string, const char*>{&erkl, "/Vorsatzdat/Vorsatzdaten/", GetParam().erklField},
        {&qxml, "/Vorsatz/", GetParam().qxmlField}}) {
    // The value contains the field name, so a setter that wrote to another field of the table
    // would show up.
    const std::string value = std::string("Wert von ") + field;
    (block->*GetParam().set)(value);
    EXPECT_EQ((block->*GetParam().get)(), value);
    // Both kinds keep their Vorsatz values under the indices {1, 1}, although the first path has
    // three levels and the second two. Indices are part of an identifier's identity, so {1, 1, 1}
    // would ask for another entry.
    const ZYMIdentifier where(prefix + field, {1, 1});
    EXPECT_EQ(block->getWert(&where), value) << prefix << field;
  }
}

// One token gives the test name, the getter and the setter: VORSATZ(ID, "ID", "ID") becomes "ID",
// &ZYMErklDaten::getID and &ZYMErklDaten::setID. A new row therefore needs a get/set pair with
// exactly that ending.
#define VORSATZ(name, erklField, qxmlField) \
  VorsatzCase { #name, &ZYMErklDaten::get##name, &ZYMErklDaten::set##name, erklField, qxmlField }

INSTANTIATE_TEST_SUITE_P(Fields, VorsatzValues,
                         ::testing::Values(VORSATZ(Unterfallart, "unterfallart", "Unterfallart"),
                                           VORSATZ(OrdNrArt, "ordNrArt", "OrdNrArt"),
                                           VORSATZ(Vorgang, "vorgang", "Vorgang"), VORSATZ(ID, "ID", "ID"),
                                           VORSATZ(IDEhefrau, "IDEhefrau", "IDEhefrau"),
                                           VORSATZ(Zeitraum, "Zeitraum", "Zeitraum"),
                                           VORSATZ(Erstelldatum, "Erstelldatum", "Erstelldatum"),
                                           VORSATZ(Erstellzeit, "Erstellzeit", "Erstellzeit"),
                                           VORSATZ(AbsName, "AbsName", "AbsName"), VORSATZ(AbsStr, "AbsStr", "AbsStr"),
                                           VORSATZ(AbsPlz, "AbsPlz", "AbsPlz"), VORSATZ(AbsOrt, "AbsOrt", "AbsOrt")),
                         [](const auto& test) { return std::string(test.param.name); });

#undef VORSATZ

// No OrdNrArt is set here and the number is still found at its field. ZYMEErklDaten without an
// OrdNrArt reads a different field, as the next suite shows.
TEST(ZYMErklDatenStNr, IsTheTaxNumberField) {
  ZYMErklDaten erkl;
  erkl.setStNr("1234567890123");
  EXPECT_EQ(erkl.getStNr(), "1234567890123");
  const ZYMIdentifier where("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1});
  EXPECT_EQ(erkl.getWert(&where), "1234567890123");
}

struct OrdNrArtCase {
  const char* name;
  const char* ordNrArt;  // null: none given
  const char* stNr;

  friend void PrintTo(const OrdNrArtCase& value, std::ostream* out) { *out << value.name; }
};

class ZYMEErklDatenStNr : public ::testing::TestWithParam<OrdNrArtCase> {};

TEST_P(ZYMEErklDatenStNr, ComesFromTheFieldTheOrdNrArtNames) {
  // Both candidate fields are filled with different texts, so the result tells which of them
  // getStNr has read.
  ZYMEErklDaten qxml;
  qxml.setStNr("StNr-Wert");
  const ZYMIdentifier ordnungsbegriff("/Vorsatz/Ordnungsbegriff", {1, 1});
  qxml.addWert(&ordnungsbegriff, "Ordnungsbegriff-Wert");
  // Null leaves the field out of the block altogether, which is not the same as storing an empty
  // text.
  if (GetParam().ordNrArt != nullptr) {
    qxml.setOrdNrArt(GetParam().ordNrArt);
  }
  EXPECT_EQ(qxml.getStNr(), GetParam().stNr);
}

// Just the exact text "S" selects the StNr field. There is no trimming and no folding of case: "S
// " and "s" lead to the Ordnungsbegriff, as does a missing OrdNrArt.
INSTANTIATE_TEST_SUITE_P(OrdNrArt, ZYMEErklDatenStNr,
                         ::testing::Values(OrdNrArtCase{"S", "S", "StNr-Wert"},
                                           OrdNrArtCase{"LowerCase", "s", "Ordnungsbegriff-Wert"},
                                           OrdNrArtCase{"Padded", "S ", "Ordnungsbegriff-Wert"},
                                           OrdNrArtCase{"Other", "O", "Ordnungsbegriff-Wert"},
                                           OrdNrArtCase{"None", nullptr, "Ordnungsbegriff-Wert"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ZYMErklDatenTexts, AreShortForOneKindAndBracketedForTheOther) {
  const PlainIdentifier twoLevels("/A/B", {1, 3});
  const PlainIdentifier oneLevel("X", {2});
  // The short text is the last path element, then the first and the last index: "/A/B" with {1, 3}
  // gives "B/1.3". A single index stands in both places, hence "X/2.2" below.
  EXPECT_EQ(ZYMErklDaten().getIdentifierText(&twoLevels), "B/1.3");
  EXPECT_EQ(ZYMErklDaten().getIdentifierText(&oneLevel), "X/2.2");
  // The bracketed text keeps the whole path and writes an index behind each level.
  EXPECT_EQ(ZYMEErklDaten().getIdentifierText(&twoLevels), "/A[1]/B[3]");
  EXPECT_EQ(ZYMErklDaten().getIdentifierText(nullptr), "");
  EXPECT_EQ(ZYMEErklDaten().getIdentifierText(nullptr), "");
}

TEST(ZYMErklDatenKennnummern, TheFirstStaysAndASecondIsRefused) {
  ZYMEErklDaten block;
  const PlainIdentifier field("/Anmeldungssteuern/Kz81", {1, 2});
  // The number is stored under path, indices and Usb together; the calls below vary one of them at
  // a time.
  block.addPrivateKennnummer(field, "PK-1");
  try {
    // The second identifier is a separate object of another class with the same content, so the
    // refusal must rest on content and not on the object's address.
    block.addPrivateKennnummer(ZYMIdentifier("/Anmeldungssteuern/Kz81", {1, 2}), "PK-2");
    ADD_FAILURE() << "no exception";
  } catch (const PrivateKennnummerFehler& error) {
    EXPECT_STREQ(error.what(), "Unter /Anmeldungssteuern/Kz81 ist bereits eine private Kennnummer hinterlegt worden");
  }
  // The refused call must leave the first number untouched.
  EXPECT_EQ(block.getPrivateKennnummer(field), "PK-1");

  const ZYMIdentifier otherRepetition("/Anmeldungssteuern/Kz81", {1, 3});
  block.addPrivateKennnummer(otherRepetition, "PK-3");
  EXPECT_EQ(block.getPrivateKennnummer(otherRepetition), "PK-3");
  // The same path and indices with Usb 1 form a different identifier from the one without Usb, so
  // nothing is found and the text is empty.
  EXPECT_EQ(block.getPrivateKennnummer(ZYMIdentifier("/Anmeldungssteuern/Kz81", {1, 2}, 1)), "");
}

TEST(ZYMErklDatenKennnummern, IdentifierTextsCollectInOrder) {
  ZYMErklDaten block;
  const ZYMIdentifier field("/A", {1});
  block.addIdentifierText(field, "erster");
  // An entry for another field lies between the two, so the order within one field must not depend
  // on the calls being adjacent.
  block.addIdentifierText(ZYMIdentifier("/B", {1}), "anderer");
  block.addIdentifierText(field, "zweiter");
  // Several texts may belong to one identifier, unlike private Kennnummern. equal_range yields the
  // entries for this key, and they must come in the order in which they were added.
  const auto [begin, end] = block.getIdentifierTexts().equal_range(field);
  std::vector<std::string> texts;
  for (auto entry = begin; entry != end; ++entry) {
    texts.push_back(entry->second);
  }
  EXPECT_THAT(texts, ElementsAre("erster", "zweiter"));
}

class ZYMErklDatenDump : public testing::LoggingTest {};

TEST_F(ZYMErklDatenDump, NamesTheKindBeforeTheValues) {
  // The threshold must let detail lines through, or the lines about the fields would be missing
  // from the expectation.
  logWithThreshold(kLogTrace);
  ZYMErklDaten erkl;
  erkl.setAbsName("Werft");
  // The line of the kind comes first at info level, then the lines of the base class at detail
  // level. The dump names path, indices and Usb of a field but not its value: "Werft" appears
  // nowhere in the expected lines.
  erkl.dump();
  ZYMEErklDaten().dump();
  EXPECT_THAT(
      lines(),
      ElementsAre(
          HostLogger::Line{kLogInfo, "ZYMErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten"},
          HostLogger::Line{kLogDetail, "ZYMDaten  Nutzdaten mit 1 Feldern."},
          HostLogger::Line{kLogDetail,
                           "ZYMDaten  /Vorsatzdat/Vorsatzdaten/AbsName (1, 1), Usb: -2, Index Lieferung: DEFAULT"},
          HostLogger::Line{kLogInfo,
                           "ZYMEErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten"},
          HostLogger::Line{kLogDetail, "ZYMDaten  Nutzdaten mit 0 Feldern."}));
}

struct Base64Case {
  const char* name;
  const char* data;
  // The length is passed separately from the text, so a case can end before the terminator or give
  // a length together with null.
  std::size_t length;
  std::uint64_t size;

  friend void PrintTo(const Base64Case& value, std::ostream* out) { *out << value.name; }
};

class EstimateBase64DecodedSize : public ::testing::TestWithParam<Base64Case> {};

// The expected sizes are the counted letters times three, divided by four and rounded down. "QQ=="
// has two letters, as "=" does not count: 2 * 3 / 4 gives 1.
TEST_P(EstimateBase64DecodedSize, CountsThreeBytesPerFourLetters) {
  EXPECT_EQ(estimateBase64DecodedSize(GetParam().data, GetParam().length), GetParam().size);
}

// Letters of the standard alphabet count, including "+" and "/". Line breaks, bytes above ASCII
// and the "-" and "_" of the URL alphabet do not: of the 8 bytes in OtherBytesSkipped 4 remain,
// which gives 3. Null gives 0 even with a length of 8.
INSTANTIATE_TEST_SUITE_P(Texts, EstimateBase64DecodedSize,
                         ::testing::Values(Base64Case{"FullGroup", "QUJD", 4, 3}, Base64Case{"Padded", "QQ==", 4, 1},
                                           Base64Case{"LineBreaksSkipped", "QUJD\r\nQUJD", 10, 6},
                                           Base64Case{"PlusAndSlash", "+/+/", 4, 3},
                                           Base64Case{"OtherBytesSkipped", "QU\xC3\xA4JD-_", 8, 3},
                                           Base64Case{"LengthRespected", "QUJDQUJD", 4, 3},
                                           Base64Case{"Empty", "", 0, 0}, Base64Case{"Null", nullptr, 8, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(EnvelopeNamespaceTh11, IsAWebUriOfTheVersion11Schema) {
  const std::string uri = getEnvelopeNamespaceTh11();
  // Just the beginning and the end of the URI are pinned; the host part between them is left open.
  EXPECT_TRUE(uri.starts_with("http://")) << uri;
  EXPECT_TRUE(uri.ends_with("/kelbonxml/schema/v11")) << uri;
}

}  // namespace
}  // namespace vimo::zym2
