/*
 * Tests a block's recipient and recipient id against the kind of recipient fixed at construction.
 * execute trims the two texts and fetches the master data, and check picks the helper for the
 * kind. The helpers test the id before the recipient, so when both are wrong only the id is
 * reported. Each failure is logged where it is found, and check passes the code on unchanged.
 */
#include "comp/vimozym2/checks/CheckEmpfaenger.hpp"

#include <typeinfo>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/services/DataProcessingInfo.hpp"
#include "util/ResultCodes.hpp"
#include "util/TextConversion.hpp"
#include "util/Utf8String.hpp"

namespace vimo::zym2 {

namespace {

constexpr const char* kIdTaxOffice = "F";
constexpr const char* kIdLand = "L";
constexpr const char* kCentralC = "CS";
constexpr const char* kCentralO = "OP";

// Logs and yields the code in one expression, for failures of form. A well-formed recipient that
// the master data do not know gets a code of its own in checkTaxOffice or checkLand.
int wrongRecipient(const char* message) {
  hostLog(kLogError, message);
  return vimo::util::VIMO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT;
}

int wrongLandId() {
  return wrongRecipient("Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben");
}

// With "CS" expected, recipient "CS" and id "L" give 0, "OP" and "L" log the given message, and
// "CS" with id "F" is refused for its id.
int checkFixedRecipient(const std::string& empfaenger, const std::string& empfaengerId, const char* expected,
                        const char* message) {
  if (empfaengerId != kIdLand) {
    return wrongLandId();
  }
  return empfaenger == expected ? 0 : wrongRecipient(message);
}

int checkTaxOffice(const std::string& empfaenger, const std::string& empfaengerId,
                   const vimo::plugin2::iface::IDefdatenService& master) {
  if (empfaengerId != kIdTaxOffice) {
    return wrongRecipient("Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben");
  }
  bool known = false;
  try {
    known = master.isBundesfinanzamtsnummer(vimo::util::fromString<int>(empfaenger));
  } catch (const std::bad_cast&) {
    // Text that is no number, such as "abc", is treated like a number the master data do not know,
    // so both share the log line and code below.
    known = false;
  }
  if (known) {
    return 0;
  }
  hostLog(kLogError, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
  return vimo::util::VIMO_GLOBAL_BUFANR_UNBEKANNT;
}

// Takes the same id "L" as the fixed recipients but looks the abbreviation up, so a wrong id and
// an unknown Land give different codes.
int checkLand(const std::string& empfaenger, const std::string& empfaengerId,
              const vimo::plugin2::iface::IDefdatenService& master) {
  if (empfaengerId != kIdLand) {
    return wrongLandId();
  }
  if (master.isLaenderkuerzel(empfaenger)) {
    return 0;
  }
  hostLog(kLogError, "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel");
  return vimo::util::VIMO_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT;
}

}  // namespace

// The kind is stored as a string of exactly one character, so front() in check has something to
// read. The information is used only during construction and need not outlive the step.
CheckEmpfaenger::CheckEmpfaenger(const DataProcessingInfo& information)
    : receiverType_(1, information.getValidReceiver()) {}

int CheckEmpfaenger::execute(vimo::plugin2::iface::IProcessingParameters&, ZYMDaten& block,
                             const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis&) {
  // The trimming happens here and not in check: a direct caller of check must pass trimmed texts,
  // since "CS " does not equal "CS".
  return check(vimo::util::trim(block.getEmpfaenger()), vimo::util::trim(block.getEmpfaengerId()),
               context.getDefdatenService());
}

int CheckEmpfaenger::check(const std::string& empfaenger, const std::string& empfaengerId,
                           const vimo::plugin2::iface::IDefdatenService& master) const {
  switch (receiverType_.front()) {
    case kReceiverCS:
      return checkFixedRecipient(empfaenger, empfaengerId, kCentralC,
                                 "Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben");
    case kReceiverOP:
      return checkFixedRecipient(empfaenger, empfaengerId, kCentralO,
                                 "Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben");
    case kReceiverTaxOffice:
      return checkTaxOffice(empfaenger, empfaengerId, master);
    case kReceiverLand:
      return checkLand(empfaenger, empfaengerId, master);
    case kReceiverUnchecked:
      hostLog(kLogDetail, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
      return 0;
    // An unlisted kind lets the block through with a warning, so a newly added kind needs its own
    // case here or its recipients go untested.
    default:
      hostLog(kLogWarning, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
      return 0;
  }
}

}  // namespace vimo::zym2
