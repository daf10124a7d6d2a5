/*
 * Unpacks a combined text into separate adviser and client fields and checks the maker's number it
 * carries. The execute method picks the form by the text's length and, for the long one, lets
 * spreadParts fill the fields. The comparison comes last, so a mismatch is reported with the
 * fields already filled.
 */
#include "comp/vimozym2/enrichments/AnreichernKennzahl09.hpp"

#include <string>
#include <vector>

#include "comp/vimozym2/base/HostLog.hpp"
#include "host/IHeaderVersionInfo.hpp"
#include "util/ResultCodes.hpp"
#include "util/Utf8String.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using namespace vimo::util;

namespace {

constexpr std::size_t kHerstellerIdLength = 5;
constexpr std::size_t kKennzahl09Parts = 6;

const std::string kSteuerfall = "/Anmeldungssteuern/Steuerfall";

// The four indices match the four steps of a full path: Anmeldungssteuern, Steuerfall, then for
// example Berater and Name.
ZYMIdentifier feld(const std::string& path) { return ZYMIdentifier(kSteuerfall + path, {1, 1, 1, 1}); }

// Adds the value when the field holds none and the value is not empty.
void fillIfMissing(ZYMDaten& block, const ZYMIdentifier& field, const std::string& value) {
  if (!block.hasWert(field) && !value.empty()) {
    block.addWert(&field, value);
  }
}

// Reads parts[1] to parts[5] without a size check, so the caller must pass six parts; parts[0]
// stays with the caller.
void spreadParts(ZYMDaten& block, const std::vector<std::string>& parts) {
  static const ZYMIdentifier beraterName = feld("/Berater/Name");
  static const ZYMIdentifier beraterBezeichnung = feld("/Berater/Bezeichnung");
  static const ZYMIdentifier beraterTelefon = feld("/Berater/Telefon");
  static const ZYMIdentifier mandantName = feld("/Mandant/Name");
  fillIfMissing(block, beraterName, parts[1]);
  fillIfMissing(block, beraterBezeichnung, parts[2]);
  // The pieces are joined without a separator: "030" and "1234" become "0301234", and two empty
  // pieces add nothing.
  fillIfMissing(block, beraterTelefon, parts[3] + parts[4]);
  if ((!block.hasWert(mandantName) || block.getWert(&mandantName).empty()) && !parts[5].empty()) {
    block.addWert(&mandantName, parts[5]);
  }
}

}  // namespace

int AnreichernKennzahl09::execute(iface::IProcessingParameters& parameters, ZYMDaten& block, const ProcessingContext&,
                                  iface::IHostErgebnis& sink) {
  if (!block.hasWert(kennzahl09_)) {
    hostLog(kLogDetail,
            "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits in KelbonRules "
            "geprueft worden ist");
    return VIMO_OK;
  }
  const std::string hersteller = parameters.getHeaderVersionInfo().getHerstellerId();
  const std::string wert = block.getWert(&kennzahl09_);
  std::string herstellerInKz09;
  // The length is tested before any splitting, so a five-byte text counts as a maker's number even
  // if it contains "*".
  if (wert.size() == kHerstellerIdLength) {
    herstellerInKz09 = wert;
  } else {
    const std::vector<std::string> parts = utf8str::split(wert, "*");
    if (parts.size() != kKennzahl09Parts) {
      hostLog(kLogError, "Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
      return VIMO_OK;
    }
    herstellerInKz09 = parts[0];
    spreadParts(block, parts);
  }
  if (hersteller != herstellerInKz09) {
    sink.addCheckMessage(block.getTicket(), kMeldungHerstellerIdAbweichend, kHerstellerIdAbweichend);
    return VIMO_GLOBAL_PRUEF_FEHLER;
  }
  return VIMO_OK;
}

}  // namespace vimo::zym2
