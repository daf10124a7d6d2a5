// The enrichments: Kennzahl 09 spread over the adviser and client fields and
// compared with the maker's number, and the recipient of block 0 written
// into the transfer header.
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/enrichments/AnreichernEmpfaenger.hpp"
#include "comp/vimozym2/enrichments/AnreichernKennzahl09.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/StepTesting.hpp"
#include "util/RandomCode.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::CheckMessage;
using kamso::host::HostLogger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace vimo::util;

const std::string kFall = "/Anmeldungssteuern/Steuerfall";
const std::string kKz09 = kFall + "/Kamsobogen/Kz09";
const std::string kBeraterName = kFall + "/Berater/Name";
const std::string kBeraterBezeichnung = kFall + "/Berater/Bezeichnung";
const std::string kBeraterTelefon = kFall + "/Berater/Telefon";
const std::string kMandantName = kFall + "/Mandant/Name";

// The five paths above each name four elements, and the four ones are their positions, so this
// helper does not suit a path of another depth.
ZYMIdentifier at(const std::string& path) { return ZYMIdentifier(path, {1, 1, 1, 1}); }

// Field values by path, all at the indices 1, 1, 1, 1.
using Felder = std::map<std::string, std::string>;

// One run of the Kennzahl 09 step: the fields before it, the maker's number to compare with, and
// the result code, fields, messages and log lines that must come out.
struct Kz09Case {
  // It also becomes the suffix of the test's name, so it has to be unique in the suite and made of
  // letters, digits and underscores.
  const char* name;
  Felder given;
  std::string hersteller;
  int result;
  // The block's fields afterwards.
  Felder expected;
  // Compared as whole lists, so an additional message or log line fails the case just as a missing
  // one does.
  std::vector<CheckMessage> messages;
  std::vector<HostLogger::Line> log;
};

// Without this, GoogleTest would print the bytes of the struct when a case fails.
void PrintTo(const Kz09Case& c, std::ostream* out) { *out << c.name; }

// Split at the asterisks this gives "12345", "Berater GmbH", an empty part, "0301", "234567" and
// "Mueller". The fourth and fifth part are joined to the telephone number "0301234567", and the
// empty third part adds no field.
const std::string kSechsTeile = "12345*Berater GmbH**0301*234567*Mueller";
// "T1" has to match the text that the test passes to addBlock.
const CheckMessage kMeldung89{"T1", kMeldungHerstellerIdAbweichend, kHerstellerIdAbweichend, true};

// A Kz09 that is neither the maker's number alone nor six parts: nothing is
// added or compared.
Kz09Case malformed(const char* name, const std::string& kz09) {
  // The result stays VIMO_OK and no check message is sent: the malformed value shows in one error
  // line of the log alone.
  return {name,
          {{kKz09, kz09}},
          "12345",
          VIMO_OK,
          {{kKz09, kz09}},
          {},
          {{kLogError, "Feld fuer Kennzahl 09 ist nicht korrekt formatiert"}}};
}

// A block filled from kSechsTeile.
const Felder kAusSechsTeilen{
    {kKz09, kSechsTeile}, {kBeraterName, "Berater GmbH"}, {kBeraterTelefon, "0301234567"}, {kMandantName, "Mueller"}};

class Kennzahl09Test : public testing::LoggingTest, public ::testing::WithParamInterface<Kz09Case> {};

TEST_P(Kennzahl09Test, FillsMissingFieldsAndComparesTheMakersNumber) {
  // The lowest threshold lets the detail line through that the case MissingKz09 expects.
  logWithThreshold(0);
  const Kz09Case& c = GetParam();
  testing::StepScene scene;
  ZYMDaten& block = scene.addBlock("T1");
  for (const auto& [path, value] : c.given) {
    // The identifier needs a name because addWert takes its address.
    const ZYMIdentifier field = at(path);
    block.addWert(&field, value);
  }
  scene.parameters().headerVersionInfo.herstellerId = c.hersteller;
  // The step is given the identifier of Kz09 alone, so the adviser and client paths it fills have
  // to agree with the constants above without being passed in.
  AnreichernKennzahl09 step(at(kKz09));

  EXPECT_EQ(step.execute(scene.parameters(), block, scene.context, scene.sink), c.result);
  Felder actual;
  // Asking hasWert first keeps a missing field apart from an empty one: a field given as "" ends
  // up in the map, a missing one does not.
  for (const auto& path : {kKz09, kBeraterName, kBeraterBezeichnung, kBeraterTelefon, kMandantName}) {
    const ZYMIdentifier field = at(path);
    if (block.hasWert(field)) {
      actual[path] = block.getWert(&field);
    }
  }
  EXPECT_EQ(actual, c.expected);
  EXPECT_EQ(scene.sink.checkMessages, c.messages);
  EXPECT_EQ(lines(), c.log);
}

// The cases fix when a part is written. A telephone field that exists but is empty stays empty,
// whereas an empty client name is replaced by "Mueller". In "12345****99*" the fourth part is
// empty and the fifth is "99", so the telephone number becomes "99". "54321*****" has six parts
// too, five of them empty: no field is added, but the maker's number is still compared and differs
// from "12345". With one asterisk less the value is malformed and the comparison is skipped.
INSTANTIATE_TEST_SUITE_P(
    Kz09, Kennzahl09Test,
    ::testing::Values(
        Kz09Case{"MakersNumberAloneMatches", {{kKz09, "74931"}}, "74931", VIMO_OK, {{kKz09, "74931"}}, {}, {}},
        Kz09Case{"MakersNumberAloneDiffers",
                 {{kKz09, "74931"}},
                 "74932",
                 VIMO_GLOBAL_PRUEF_FEHLER,
                 {{kKz09, "74931"}},
                 {kMeldung89},
                 {}},
        Kz09Case{"SixPartsFillAnEmptyBlock", {{kKz09, kSechsTeile}}, "12345", VIMO_OK, kAusSechsTeilen, {}, {}},
        Kz09Case{"GivenFieldsStay",
                 {{kKz09, kSechsTeile}, {kBeraterName, "Brandt"}, {kBeraterTelefon, ""}},
                 "12345",
                 VIMO_OK,
                 {{kKz09, kSechsTeile}, {kBeraterName, "Brandt"}, {kBeraterTelefon, ""}, {kMandantName, "Mueller"}},
                 {},
                 {}},
        Kz09Case{"AnEmptyClientNameIsFilled",
                 {{kKz09, kSechsTeile}, {kMandantName, ""}},
                 "12345",
                 VIMO_OK,
                 kAusSechsTeilen,
                 {},
                 {}},
        Kz09Case{"SixPartsWithAnotherMaker",
                 {{kKz09, "54321*****"}},
                 "12345",
                 VIMO_GLOBAL_PRUEF_FEHLER,
                 {{kKz09, "54321*****"}},
                 {kMeldung89},
                 {}},
        Kz09Case{"OneTelephonePieceIsEnough",
                 {{kKz09, "12345****99*"}},
                 "12345",
                 VIMO_OK,
                 {{kKz09, "12345****99*"}, {kBeraterTelefon, "99"}},
                 {},
                 {}},
        // Even a maker's number that differs goes unreported.
        malformed("FivePartsAreMalformed", "54321*Berater GmbH**0301*234567"),
        malformed("SixBytesAreNoMakersNumber", "123456"),
        Kz09Case{"MissingKz09",
                 {{kBeraterName, "Brandt"}},
                 "12345",
                 VIMO_OK,
                 {{kBeraterName, "Brandt"}},
                 {},
                 {{kLogDetail,
                   "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits "
                   "in KelbonRules geprueft worden ist"}}}),
    [](const auto& test) { return std::string(test.param.name); });

// ------------------------------------------------------------------ recipient

class EmpfaengerTest : public testing::LoggingTest {
 protected:
  void SetUp() override {
    logWithThreshold(0);
    // Land 91 serves the tax office "9198". Land 0 has a name so that a tax office which is not
    // numeric gives a visible result.
    scene_.defdaten.laender = {{91, "BY"}, {0, "Land null"}};
  }

  // The steps get scene_.request, and what they write into the transfer header is read back here
  // through the scene's parameters.
  const kamso::host::HostTransferHeader& header() { return scene_.parameters().transferHeader; }

  testing::StepScene scene_;
  AnreichernEmpfaenger step_;
};

struct EmpfaengerCase {
  const char* name;
  std::string id;
  std::string empfaenger;
  std::string land;
  // The number of the Land that must be looked up exactly once, or a negative value if no lookup
  // may happen.
  int queried;
};

void PrintTo(const EmpfaengerCase& c, std::ostream* out) { *out << c.name; }

class EmpfaengerCaseTest : public EmpfaengerTest, public ::testing::WithParamInterface<EmpfaengerCase> {};

TEST_P(EmpfaengerCaseTest, BlockZerosRecipientBecomesTheTransferHeadersLand) {
  const EmpfaengerCase& c = GetParam();
  ZYMDaten& first = scene_.addBlock("T0");
  first.setEmpfaengerId(c.id);
  first.setEmpfaenger(c.empfaenger);
  // The second block carries another recipient, so "andere" would turn up in the header if a block
  // other than the first were used.
  ZYMDaten& second = scene_.addBlock("T1");
  second.setEmpfaengerId("L");
  second.setEmpfaenger("andere");

  EXPECT_EQ(step_.execute(scene_.request, scene_.context, scene_.sink), VIMO_OK);
  EXPECT_EQ(header().empfaenger, c.land);
  EXPECT_EQ(header().empfaengerId, "L");
  if (c.queried < 0) {
    EXPECT_THAT(scene_.defdaten.landQueries, IsEmpty());
  } else {
    EXPECT_THAT(scene_.defdaten.landQueries, ElementsAre(c.queried));
  }
}

// The first two characters of a tax office give the Land: "9198" leads to 91 and so to "BY". "9"
// leads to 9, which has no name here, and the step still returns VIMO_OK with an empty recipient.
// "ab12" leads to 0. A recipient with the id "L" is taken over without a lookup.
INSTANTIATE_TEST_SUITE_P(Recipients, EmpfaengerCaseTest,
                         ::testing::Values(EmpfaengerCase{"TaxOffice", "F", "9198", "BY", 91},
                                           EmpfaengerCase{"LandUnchanged", "L", "BY", "BY", -1},
                                           EmpfaengerCase{"ShortTaxOffice", "F", "9", "", 9},
                                           EmpfaengerCase{"TaxOfficeNotNumeric", "F", "ab12", "Land null", 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EmpfaengerTest, WithoutABlockTheTransferHeaderIsLeftAlone) {
  EXPECT_EQ(step_.execute(scene_.request, scene_.context, scene_.sink), VIMO_GLOBAL_ILLEGAL_STATE);
  // Asking for the list is enough to turn the missing list into an empty one, which changes the
  // result code but not the log line.
  scene_.list();
  EXPECT_EQ(step_.execute(scene_.request, scene_.context, scene_.sink), VIMO_GLOBAL_INTERNER_FEHLER);
  EXPECT_EQ(header().empfaenger, "");
  EXPECT_EQ(header().empfaengerId, "");
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{kLogError, kEsLiegenKeineNutzdatenVor},
                                   HostLogger::Line{kLogError, kEsLiegenKeineNutzdatenVor}));
}

TEST_F(EmpfaengerTest, EnrichingTextsClearsThemForAnUnknownTaxOffice) {
  // Both texts are input and output of enrichEmpfaenger. "5501" leads to Land 55, which has no
  // name in the fixture, so the call fails and empties both.
  std::string empfaenger = "5501";
  std::string id = "F";
  EXPECT_EQ(enrichEmpfaenger(scene_.request, empfaenger, id, scene_.defdaten), VIMO_GLOBAL_BUFANR_UNBEKANNT);
  EXPECT_EQ(empfaenger, "");
  EXPECT_EQ(id, "");
  EXPECT_EQ(header().empfaenger, "");
  EXPECT_EQ(header().empfaengerId, "");

  empfaenger = "9198";
  id = "F";
  EXPECT_EQ(enrichEmpfaenger(scene_.request, empfaenger, id, scene_.defdaten), VIMO_OK);
  EXPECT_EQ(empfaenger, "BY");
  EXPECT_EQ(id, "L");
  EXPECT_EQ(header().empfaenger, "BY");
  EXPECT_EQ(header().empfaengerId, "L");

  // An id other than "F" means that the text is taken as a Land: "HE" is accepted although the
  // fixture does not list it, and the id "X" becomes "L".
  empfaenger = "HE";
  id = "X";
  EXPECT_EQ(enrichEmpfaenger(scene_.request, empfaenger, id, scene_.defdaten), VIMO_OK);
  EXPECT_EQ(id, "L");
  EXPECT_EQ(header().empfaenger, "HE");
}

TEST(RandomCode, HasThreeCharactersOfTheAlphabetAndNoForbiddenText) {
  const std::set<std::string> forbidden{"A", "B", "1"};
  // The code is random, so one sample would prove little; fifty make a forbidden character that
  // slips through likely to show.
  for (int i = 0; i < 50; ++i) {
    const std::string code = createRandomCode(forbidden);
    ASSERT_EQ(code.size(), 3u);
    for (const char c : code) {
      EXPECT_NE(kRandomCodeAlphabet.find(c), std::string_view::npos) << code;
      EXPECT_EQ(forbidden.count(std::string(1, c)), 0u) << code;
    }
  }
}

}  // namespace
}  // namespace vimo::zym2
