// The recipient of the payload header by the kind the processing information
// prescribes, and when the master data are asked.
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/checks/CheckEmpfaenger.hpp"
#include "comp/vimozym2/services/DataProcessingInfo.hpp"
#include "tests/comp/vimozym2/checks/BlockStepTesting.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::HostLogger;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using namespace vimo::util;

// Also expected for the kinds "C" and "O", since both require the id 'L' just as a Land does.
const std::string kWantLandId = "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";
const std::string kWantTaxOfficeId =
    "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben";
const std::string kBadTaxOffice = "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer";
const std::string kBadLand = "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel";
const std::string kWantCS = "Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben";
const std::string kWantOP = "Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben";
// Expected at detail level with result 0: leaving the check out is no error.
const std::string kSwitchedOff = "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert";
const std::string kUnknownKind = "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet";

// The only tax office in the master data of these tests; 9199 is well formed and still unknown.
constexpr int kKnownTaxOffice = 9198;
constexpr const char* kKnownLand = "SH";

// One recipient check: the entry that prescribes the kind, the two header texts, and what the step
// should return, log and ask.
struct EmpfaengerCase {
  std::string name;
  // The "validReceiver" entry; none when null.
  const char* validReceiver;
  // Tells how the recipient below is to be read: 'F' for a tax office number, 'L' for a Land.
  std::string empfaengerId;
  std::string empfaenger;
  int code;
  // No line when the text is empty.
  HostLogger::Line line;
  // The values the master data are expected to be asked for, in order; an empty list means that
  // they must not be asked.
  std::vector<int> finanzamtQueries;
  std::vector<std::string> kuerzelQueries;
};

void PrintTo(const EmpfaengerCase& c, std::ostream* out) { *out << c.name; }

class CheckEmpfaengerTest : public testing::BlockStepTest, public ::testing::WithParamInterface<EmpfaengerCase> {};

TEST_P(CheckEmpfaengerTest, AnswersByThePrescribedKind) {
  const EmpfaengerCase& c = GetParam();
  ProcessingInformation entries;
  // A null pointer leaves the list without the entry, while an empty text adds an entry with no
  // content. The table expects the tax office for both.
  if (c.validReceiver != nullptr) {
    entries.emplace_back(kKeyValidReceiver, c.validReceiver);
  }
  const DataProcessingInfo information(entries);
  // Filled before the step runs, with one entry per list, so that a hit and a miss can both be
  // told from the result.
  scene_.defdaten.bundesfinanzamtsnummern = {kKnownTaxOffice};
  scene_.defdaten.laenderkuerzel = {kKnownLand};
  block_.setEmpfaengerId(c.empfaengerId);
  block_.setEmpfaenger(c.empfaenger);
  CheckEmpfaenger step(information);
  EXPECT_EQ(run(step), c.code);
  if (c.line.text.empty()) {
    EXPECT_THAT(lines(), IsEmpty());
  } else {
    // Compares level and text of the one line, so a second line or another level fails.
    EXPECT_THAT(lines(), ElementsAre(c.line));
  }
  // Proves when the lookup happens: a recipient refused for its id or its form must not reach the
  // master data.
  EXPECT_THAT(scene_.defdaten.finanzamtQueries, ElementsAreArray(c.finanzamtQueries));
  EXPECT_THAT(scene_.defdaten.kuerzelQueries, ElementsAreArray(c.kuerzelQueries));
  // Holds for the refusals too; this step reports through its result code and the log alone.
  EXPECT_THAT(scene_.sink.checkMessages, IsEmpty());
}

// Shared by two kinds of refusal, a wrong id and a recipient other than the fixed "CS" or "OP".
constexpr int kWrongRecipient = VIMO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT;

// The id is checked first: "9198" under 'L' is refused without a query. Id and recipient are
// trimmed, so " 9198\r\n" is asked as 9198. "91A8", an empty text and "99999999999", which exceeds
// a 32-bit int, give the same code as the unknown 9199, but only 9199 is looked up. "Land" acts
// like "L", while "op" is not accepted for "OP". Kind "X" passes even an empty id, and the unknown
// kind "Z" only warns and returns 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckEmpfaengerTest,
    ::testing::Values(
        EmpfaengerCase{"TaxOfficeByDefault", nullptr, "F", "9198", 0, {}, {kKnownTaxOffice}, {}},
        EmpfaengerCase{"TaxOfficeOfAnEmptyEntry", "", "F", "9198", 0, {}, {kKnownTaxOffice}, {}},
        EmpfaengerCase{"TaxOfficeTrimmed", "F", " F\t", " 9198\r\n", 0, {}, {kKnownTaxOffice}, {}},
        EmpfaengerCase{
            "TaxOfficeUnknown", "F", "F", "9199", VIMO_GLOBAL_BUFANR_UNBEKANNT, {kLogError, kBadTaxOffice}, {9199}, {}},
        EmpfaengerCase{
            "TaxOfficeWithLetter", "F", "F", "91A8", VIMO_GLOBAL_BUFANR_UNBEKANNT, {kLogError, kBadTaxOffice}, {}, {}},
        EmpfaengerCase{
            "TaxOfficeEmpty", "F", "F", "", VIMO_GLOBAL_BUFANR_UNBEKANNT, {kLogError, kBadTaxOffice}, {}, {}},
        EmpfaengerCase{"TaxOfficeBeyondInt",
                       "F",
                       "F",
                       "99999999999",
                       VIMO_GLOBAL_BUFANR_UNBEKANNT,
                       {kLogError, kBadTaxOffice},
                       {},
                       {}},
        EmpfaengerCase{
            "TaxOfficeUnderLandId", "F", "L", "9198", kWrongRecipient, {kLogError, kWantTaxOfficeId}, {}, {}},
        EmpfaengerCase{"LandKnown", "L", "L", "SH", 0, {}, {}, {"SH"}},
        EmpfaengerCase{"LandOfALongerEntry", "Land", "L", "SH", 0, {}, {}, {"SH"}},
        EmpfaengerCase{
            "LandUnknown", "L", "L", "XY", VIMO_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT, {kLogError, kBadLand}, {}, {"XY"}},
        EmpfaengerCase{"LandUnderTaxOfficeId", "L", "F", "SH", kWrongRecipient, {kLogError, kWantLandId}, {}, {}},
        EmpfaengerCase{"CS", "C", "L", "CS", 0, {}, {}, {}},
        EmpfaengerCase{"CSExpected", "C", "L", "OP", kWrongRecipient, {kLogError, kWantCS}, {}, {}},
        EmpfaengerCase{"CSUnderTaxOfficeId", "C", "F", "CS", kWrongRecipient, {kLogError, kWantLandId}, {}, {}},
        EmpfaengerCase{"OP", "O", "L", "OP", 0, {}, {}, {}},
        EmpfaengerCase{"OPExpected", "O", "L", "op", kWrongRecipient, {kLogError, kWantOP}, {}, {}},
        EmpfaengerCase{"OPUnderTaxOfficeId", "O", "F", "OP", kWrongRecipient, {kLogError, kWantLandId}, {}, {}},
        EmpfaengerCase{"SwitchedOff", "X", "", "irgendwer", 0, {kLogDetail, kSwitchedOff}, {}, {}},
        EmpfaengerCase{"UnknownKind", "Z", "F", "9198", 0, {kLogWarning, kUnknownKind}, {}, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vimo::zym2
