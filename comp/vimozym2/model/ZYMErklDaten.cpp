/*
 * Maps the Vorsatz fields of a declaration block to fixed occurrences in the value store of
 * ZYMDaten, so that they are ordinary field values as well. Each getter or setter passes a
 * VorsatzFeld to vorsatzIdentifier, which derived blocks override to use other paths. Private
 * Kennnummern and identifier texts are kept in separate maps, outside the value store.
 */
#include "comp/vimozym2/model/ZYMErklDaten.hpp"

#include <array>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/detail/VorsatzIdentifiers.hpp"

namespace vimo::zym2 {

namespace {

constexpr std::size_t kVorsatzFelder = 13;

// In the order of VorsatzFeld.
const std::array<ZYMIdentifier, kVorsatzFelder>& erklaerungIdentifiers() {
  // The names must stand in the order of VorsatzFeld, whose number is the array position: stNr is
  // 3 and finds "StNr".
  static const auto identifiers = detail::vorsatzIdentifiers<kVorsatzFelder>(
      "/Vorsatzdat/Vorsatzdaten/", {"unterfallart", "ordNrArt", "vorgang", "StNr", "ID", "IDEhefrau", "Zeitraum",
                                    "Erstelldatum", "Erstellzeit", "AbsName", "AbsStr", "AbsPlz", "AbsOrt"});
  return identifiers;
}

// Byte ranges, not <cctype>: the global locale must not widen the alphabet.
bool isBase64Letter(char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '+' ||
         byte == '/';
}

}  // namespace

ZYMErklDaten::ZYMErklDaten() : ZYMDaten("") {}

ZYMErklDaten::ZYMErklDaten(const ZYMErklDaten& other) = default;

ZYMErklDaten::~ZYMErklDaten() = default;

std::string ZYMErklDaten::getIdentifierText(const kelbonrules_54_0::IIdentifier* identifier) const {
  return identifier == nullptr ? "" : formatIdentifierShort(*identifier);
}

void ZYMErklDaten::dump() const {
  dumpKind("ZYMErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
}

void ZYMErklDaten::dumpKind(const char* line) const {
  hostLog(kLogInfo, line);
  // Named with its class on purpose: a plain dump() would dispatch to the override that called
  // dumpKind and recurse without end.
  ZYMDaten::dump();
}

std::string ZYMErklDaten::getPrivateKennnummer(const kelbonrules_54_0::IIdentifier& identifier) const {
  // The conversion to a ZYMIdentifier copies the occurrence and throws std::invalid_argument when
  // it has no indices.
  const auto found = privateKennnummern_.find(ZYMIdentifier(identifier));
  return found == privateKennnummern_.end() ? "" : found->second;
}

void ZYMErklDaten::addPrivateKennnummer(const kelbonrules_54_0::IIdentifier& identifier,
                                        const std::string& kennnummer) {
  ZYMIdentifier key(identifier);
  // emplace does not overwrite, so the first Kennnummer stays when this throws. The key is copied
  // in because the message still needs its name.
  if (!privateKennnummern_.emplace(key, kennnummer).second) {
    throw PrivateKennnummerFehler("Unter " + key.getName() + " ist bereits eine private Kennnummer hinterlegt worden");
  }
}

void ZYMErklDaten::addIdentifierText(const kelbonrules_54_0::IIdentifier& identifier, const std::string& text) {
  identifierTexts_.emplace(ZYMIdentifier(identifier), text);
}

const ZYMIdentifier& ZYMErklDaten::vorsatzIdentifier(VorsatzFeld feld) const {
  // at() checks the range: ordnungsbegriff is 13, one past the last of the 13 entries, and throws.
  return erklaerungIdentifiers().at(static_cast<std::size_t>(feld));
}

std::uint64_t estimateBase64DecodedSize(const char* data, std::size_t length) {
  if (data == nullptr) {
    return 0;
  }
  std::uint64_t letters = 0;
  for (std::size_t i = 0; i < length; ++i) {
    letters += isBase64Letter(data[i]) ? 1 : 0;
  }
  // Multiplied before dividing, so that incomplete groups count: "TQ==" has 2 letters, and 6 / 4
  // gives 1 byte, where 2 / 4 * 3 would give 0.
  return letters * 3 / 4;
}

const char* getEnvelopeNamespaceTh11() { return "http://www.kelbon.example/kelbonxml/schema/v11"; }

}  // namespace vimo::zym2
