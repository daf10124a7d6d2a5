// A section's tax number against the recipient tax office of the header.
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/checks/CheckStNr.hpp"
#include "tests/comp/vimozym2/checks/BlockStepTesting.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::CheckMessage;
using kamso::host::HostLogger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The path has four steps, so the identifiers below carry four indices, one for each step.
const std::string kField = "/Anmeldungssteuern/Steuerfall/Kamsobogen/Steuernummer";
const std::string kOtherSection = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer";

// The last three inputs may carry surrounding white space, and the rows pass it on unchanged to
// see that the step trims it.
struct StNrCase {
  std::string name;
  std::string steuernummer;
  std::string empfaengerId;
  std::string empfaenger;
  bool refused;
};

void PrintTo(const StNrCase& c, std::ostream* out) { *out << c.name; }

class CheckStNrTest : public testing::BlockStepTest, public ::testing::WithParamInterface<StNrCase> {};

// The step is bound to one identifier, and the number is stored under that same identifier, so the
// comparison sees exactly the row's value.
TEST_P(CheckStNrTest, ComparesTheFirstFourCharactersWithATaxOfficeRecipient) {
  const ZYMIdentifier identifier(kField, {1, 1, 1, 1});
  block_.addWert(&identifier, GetParam().steuernummer);
  block_.setEmpfaengerId(GetParam().empfaengerId);
  block_.setEmpfaenger(GetParam().empfaenger);
  CheckStNr step(identifier);
  if (GetParam().refused) {
    // A mismatch is reported in two places: as an error line in the log and as a check message
    // that carries the block's ticket. An accepted block must leave both empty.
    EXPECT_EQ(run(step), vimo::util::VIMO_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{
                             kLogError,
                             "Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger "
                             "ueberein"}));
    EXPECT_THAT(scene_.sink.checkMessages, ElementsAre(CheckMessage{kTicket, kStNrMessageNumber, kStNrMessageText}));
  } else {
    EXPECT_EQ(run(step), 0);
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_THAT(scene_.sink.checkMessages, IsEmpty());
  }
}

// After trimming, the first four characters of the number are compared with the whole recipient:
// "2812034567890" gives "2812", which equals "2812" but not "281". A shorter number is taken as it
// is, so "281" matches the recipient "281" and not "2812". The comparison applies to the id "F"
// alone among those tested; "L" and a lower case "f" let any mismatch pass, and so does a blank
// number.
INSTANTIATE_TEST_SUITE_P(Numbers, CheckStNrTest,
                         ::testing::Values(StNrCase{"NoTaxNumber", "", "F", "9198", false},
                                           StNrCase{"BlanksOnly", " \t ", "F", "9198", false},
                                           StNrCase{"LandRecipient", "2812034567890", "L", "SH", false},
                                           StNrCase{"ItsTaxOffice", "2812034567890", "F", "2812", false},
                                           StNrCase{"AllTrimmed", " 2812034567890\n", " F\t", "2812\r\n", false},
                                           StNrCase{"AnotherTaxOffice", "2813034567890", "F", "2812", true},
                                           StNrCase{"RecipientIsNoPrefix", "2812034567890", "F", "281", true},
                                           StNrCase{"ShortNumberEqualToRecipient", "281", "F", "281", false},
                                           StNrCase{"ShortNumberBelowRecipient", "281", "F", "2812", true},
                                           StNrCase{"LowerCaseIdIsNoTaxOffice", "2813034567890", "f", "2812", false}),
                         [](const auto& info) { return info.param.name; });

using CheckStNrField = testing::BlockStepTest;

// Both stored numbers start with 9999 and would be refused against 2812. One lies in another
// section, the other in the second occurrence of the right field, and the step's own occurrence
// has no value. The result 0 shows that neither is read.
TEST_F(CheckStNrField, LooksOnlyAtItsOwnOccurrence) {
  block_.setEmpfaengerId("F");
  block_.setEmpfaenger("2812");
  const ZYMIdentifier other(kOtherSection, {1, 1, 1, 1});
  const ZYMIdentifier repetition(kField, {1, 1, 1, 2});
  block_.addWert(&other, "9999034567890");
  block_.addWert(&repetition, "9999034567890");
  CheckStNr step(ZYMIdentifier(kField, {1, 1, 1, 1}));
  EXPECT_EQ(run(step), 0);
}

}  // namespace
}  // namespace vimo::zym2
