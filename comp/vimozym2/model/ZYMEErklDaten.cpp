/*
 * Places the Vorsatz fields of a declaration block under the qXML paths. The getters and setters
 * inherited from ZYMErklDaten reach these paths through the virtual vorsatzIdentifier, so only the
 * lookup, the tax number rule and the texts differ here.
 */
#include "comp/vimozym2/model/ZYMEErklDaten.hpp"

#include <array>

#include "comp/vimozym2/model/detail/VorsatzIdentifiers.hpp"

namespace vimo::zym2 {

namespace {

constexpr std::size_t kVorsatzFelder = 14;

// In the order of VorsatzFeld, the Ordnungsbegriff last.
const std::array<ZYMIdentifier, kVorsatzFelder>& qxmlIdentifiers() {
  // Built on the first call and shared by all blocks. The position is the VorsatzFeld value, so
  // ordnungsbegriff is 13 and a changed order would mix up fields.
  static const auto identifiers = detail::vorsatzIdentifiers<kVorsatzFelder>(
      "/Vorsatz/", {"Unterfallart", "OrdNrArt", "Vorgang", "StNr", "ID", "IDEhefrau", "Zeitraum", "Erstelldatum",
                    "Erstellzeit", "AbsName", "AbsStr", "AbsPlz", "AbsOrt", "Ordnungsbegriff"});
  return identifiers;
}

// OrdNrArt value that says the Ordnungsbegriff is a tax number.
constexpr const char* kOrdNrArtSteuernummer = "S";

}  // namespace

ZYMEErklDaten::ZYMEErklDaten() = default;

ZYMEErklDaten::ZYMEErklDaten(const ZYMEErklDaten& other) = default;

ZYMEErklDaten::~ZYMEErklDaten() = default;

std::string ZYMEErklDaten::getIdentifierText(const kelbonrules_54_0::IIdentifier* identifier) const {
  return identifier == nullptr ? "" : formatIdentifier(*identifier);
}

void ZYMEErklDaten::dump() const {
  dumpKind("ZYMEErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
}

std::string ZYMEErklDaten::getStNr() const {
  // The comparison is exact: "s" or a missing OrdNrArt leads to the Ordnungsbegriff.
  return vorsatzWert(VorsatzFeld::ordNrArt) == kOrdNrArtSteuernummer ? vorsatzWert(VorsatzFeld::stNr)
                                                                     : vorsatzWert(VorsatzFeld::ordnungsbegriff);
}

const ZYMIdentifier& ZYMEErklDaten::vorsatzIdentifier(VorsatzFeld feld) const {
  return qxmlIdentifiers().at(static_cast<std::size_t>(feld));
}

}  // namespace vimo::zym2
