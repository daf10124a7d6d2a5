/*
 * Searches the additional header texts of a payload block for a reserved opening. execute decides
 * by the header version whether the search is needed; check does the search and depends on nothing
 * but the block.
 */
#include "comp/vimozym2/checks/CheckNdhZusatzInfo.hpp"

#include <string>
#include <string_view>

#include "comp/vimozym2/base/HostLog.hpp"
#include "host/IHeaderVersionInfo.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

namespace {

constexpr const char* kPrefixAllowedVersion = "12";
constexpr std::string_view kReservedPrefix = "#!";

}  // namespace

int CheckNdhZusatzInfo::execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
                                const ProcessingContext&, vimo::plugin2::iface::IHostErgebnis&) {
  if (parameters.getHeaderVersionInfo().getVersion() == kPrefixAllowedVersion) {
    return 0;
  }
  return check(block);
}

int CheckNdhZusatzInfo::check(const ZYMDaten& block) const {
  for (const std::string& info : block.getZusatzInfos()) {
    // Just the start of a text counts: "#!x" is refused, while "x#!" and an empty text pass.
    if (info.starts_with(kReservedPrefix)) {
      hostLog(kLogError,
              "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\".");
      return vimo::util::VIMO_IO_PARSE_FEHLER;
    }
  }
  return 0;
}

}  // namespace vimo::zym2
