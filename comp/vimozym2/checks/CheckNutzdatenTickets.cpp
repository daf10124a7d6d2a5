/*
 * Walks the payload blocks once and judges their tickets, which later serve as parts of file
 * names. Uniqueness is required for any number of blocks, the file-name rules just for more than
 * one. Both tests run on a block before the next is looked at, so the position of a fault decides
 * the answer before its kind does: for "a", "b/", "a" the slash is reported, not the repeated "a".
 */
#include "comp/vimozym2/checks/CheckNutzdatenTickets.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/RequestNutzdaten.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using namespace vimo::util;

namespace {

bool hasForbiddenCharacter(const std::string& ticket) {
  return ticket.find_first_of(kTicketZeichenUnzulaessig) != std::string::npos;
}

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there, fall
// below 0x20 and be taken for a control character.
bool isControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// A name the file system would not take as a file of its own.
bool namesNoFile(const std::string& ticket) {
  return ticket == "." || ticket == ".." || std::any_of(ticket.begin(), ticket.end(), isControl);
}

}  // namespace

int CheckNutzdatenTickets::execute(iface::IProcessingRequest& request, const ProcessingContext&,
                                   iface::IHostErgebnis&) {
  const ZYMNutzdatenListe* liste = requireOwnNutzdaten(request);
  if (liste == nullptr) {
    return VIMO_GLOBAL_ILLEGAL_STATE;
  }
  if (liste->size() == 0) {
    hostLog(kLogError, kKeineNutzdatenIntern);
    return VIMO_GLOBAL_INTERNER_FEHLER;
  }
  hostLog(kLogDetail, "NutzdatenTickets-Checks");
  const bool severalBlocks = liste->size() > 1;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < liste->size(); ++i) {
    const std::string& ticket = liste->at(i).getTicket();
    // insert leaves the set unchanged and answers false in second when the ticket is already in
    // it.
    if (!seen.insert(ticket).second) {
      hostLog(kLogError, classicText("Nutzdatenticket ", ticket, " kommt mehrfach vor"));
      return VIMO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG;
    }
    // A single block may carry a ticket such as "a/b", since the character rules below apply to
    // collected data alone.
    if (!severalBlocks) {
      continue;
    }
    if (hasForbiddenCharacter(ticket)) {
      hostLog(kLogError, classicText("Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in "
                                     "Dateinamen nicht zulaessig sind. Unzulaessig: ",
                                     kTicketZeichenUnzulaessig));
      return VIMO_IO_READER_FORMALE_FEHLER;
    }
    if (namesNoFile(ticket)) {
      hostLog(kLogError,
              "Bei Sammeldaten duerfen die Nutzdatentickets keine Steuerzeichen enthalten und nicht '.' oder '..' "
              "lauten");
      return VIMO_IO_READER_FORMALE_FEHLER;
    }
  }
  return VIMO_OK;
}

}  // namespace vimo::zym2
