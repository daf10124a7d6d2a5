/*
 * Keeps the field values of one payload block in a store keyed by occurrence and serves them to
 * the rules runtime, the print engine and the plug-in's steps. Lookups and iterators read that one
 * store directly; addWert and replaceWerte overwrite what it holds, while insertWert leaves an
 * existing value alone. Iterators refer to the block's store instead of copying it, so they depend
 * on the block staying alive and unchanged. The header version held at the time of a call decides
 * whether the NdhElement can be reached.
 */
#include "comp/vimozym2/model/ZYMDaten.hpp"

#include <algorithm>
#include <locale>
#include <sstream>
#include <string_view>
#include <utility>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/ZYMDatenIterator.hpp"
#include "util/ResultCodes.hpp"
#include "util/VimoException.hpp"

namespace vimo::zym2 {

namespace {

constexpr const char* kNdhHeaderVersion = "12";

// The occurrence as the dump shows it: path, indices, Usb and delivery index.
std::string dumpLine(const detail::StoredOccurrence& identifier) {
  std::ostringstream line;
  // The classic locale keeps digit grouping of the global locale out of the numbers, so 1000 stays
  // "1000".
  line.imbue(std::locale::classic());
  line << "ZYMDaten  " << identifier.getName() << " (";
  const std::vector<int>& indices = identifier.getIndices();
  // Stops before the last index, which follows without a comma: {1, 2} gives "(1, 2)". There must
  // be at least one index, since back() on an empty vector is undefined.
  for (std::size_t i = 0; i + 1 < indices.size(); ++i) {
    line << indices[i] << ", ";
  }
  line << indices.back() << "), Usb: " << identifier.getUsb()
       << ", Index Lieferung: " << identifier.getIndexLieferung();
  return line.str();
}

}  // namespace

void checkNdhElementAllowed(const std::string& headerVersion) {
  if (headerVersion == kNdhHeaderVersion) {
    throw vimo::exception::VimoException(vimo::util::VIMO_GLOBAL_FUNKTION_NICHT_UNTERSTUETZT,
                                         "Interner Fehler: Nutzdatenheader-Element ungueltig");
  }
}

ZYMDaten::ZYMDaten(std::string path) : path_(std::move(path)) {}

ZYMDaten::ZYMDaten(const ZYMDaten& other) = default;

ZYMDaten::~ZYMDaten() = default;

std::string ZYMDaten::getWert(const kelbonrules_54_0::IIdentifier* identifier) const {
  if (identifier == nullptr) {
    return "";
  }
  const detail::OccurrenceStore::Entry* found = werte_.find(*identifier);
  // A stored empty text and a missing value give the same answer here; hasWert tells them apart.
  return found == nullptr ? "" : werte_.valueOf(*found);
}

std::string ZYMDaten::getIdentifierText(const kelbonrules_54_0::IIdentifier* identifier) const {
  return identifier == nullptr ? "" : path_ + formatIdentifier(*identifier);
}

kelbonrules_54_0::IDatenIterator* ZYMDaten::createIterator() const { return new ZYMDatenIterator(werte_); }

void ZYMDaten::addWert(const kelbonrules_54_0::IIdentifier* identifier, std::string value) {
  // Made once and shared by all blocks: an empty path at the indices 1, 1 without Usb. Repeated
  // calls with null therefore replace each other's value within a block.
  static const ZYMIdentifier defaultIdentifier;
  werte_.put(identifier != nullptr ? *identifier : defaultIdentifier, value);
}

vimo::plugin2::iface::IPrintDatenIterator* ZYMDaten::createPrintIterator() const {
  return new ZYMDatenIterator(werte_);
}

std::shared_ptr<vimo::plugin2::iface::IPrintDatenIterator> ZYMDaten::sharedPrintIteratorAt(
    const kelbonrules_54_0::IIdentifier& identifier) const {
  // A failed find gives null, which the iterator's constructor turns into the end position.
  return std::make_shared<ZYMDatenIterator>(werte_, werte_.find(identifier));
}

void ZYMDaten::dump() const {
  // Asked first so that no line is built when the host would not take it.
  if (!isHostLogEnabled(kLogDetail)) {
    return;
  }
  hostLog(kLogDetail, classicText("ZYMDaten  Nutzdaten mit ", werte_.size(), " Feldern."));
  for (const detail::OccurrenceStore::Entry& entry : werte_) {
    hostLog(kLogDetail, dumpLine(*entry.occurrence));
  }
}

const std::string& ZYMDaten::getNdhElement() const {
  checkNdhElementAllowed(headerVersion_);
  return ndhElement_;
}

void ZYMDaten::setNdhElement(const std::string& element) {
  // Checked before the assignment, so a refused call leaves the held element as it was.
  checkNdhElementAllowed(headerVersion_);
  ndhElement_ = element;
}

bool ZYMDaten::hasWert(const kelbonrules_54_0::IIdentifier& identifier) const {
  return werte_.find(identifier) != nullptr;
}

bool ZYMDaten::insertWert(const kelbonrules_54_0::IIdentifier& identifier, const std::string& value) {
  return werte_.insert(identifier, value);
}

// firstPathElement without a copy per value.
bool ZYMDaten::hasElement(const std::string& name) const {
  return std::any_of(werte_.begin(), werte_.end(), [&name](const detail::OccurrenceStore::Entry& entry) {
    const std::string_view path = entry.occurrence->getName();
    // For "/A/B/C" the slash is found at 2 and "A" is compared. "/A" has no second slash and
    // counts as an empty element, which equals only an empty `name`.
    const std::size_t slash = path.size() <= 1 ? std::string_view::npos : path.find('/', 1);
    return (slash == std::string_view::npos ? std::string_view() : path.substr(1, slash - 1)) == name;
  });
}

bool ZYMDaten::operator==(const ZYMDaten& other) const {
  return werte_ == other.werte_ && path_ == other.path_ && ticket_ == other.ticket_ &&
         headerVersion_ == other.headerVersion_ && nutzdatenVersion_ == other.nutzdatenVersion_ &&
         nutzdatenArt_ == other.nutzdatenArt_ && empfaengerId_ == other.empfaengerId_ &&
         empfaenger_ == other.empfaenger_ && produktName_ == other.produktName_ &&
         produktVersion_ == other.produktVersion_ && datenLieferant_ == other.datenLieferant_ &&
         ndhElement_ == other.ndhElement_;
}

void ZYMDaten::setReaderMap(ReaderMap&& map) {
  readerMap_ = std::move(map);
  // A moved-from map is valid but its content is unspecified; clearing it makes the promised empty
  // state certain.
  map.clear();
}

void ZYMDaten::replaceWerte(const ZYMWerte& werte) {
  werte_.clear();
  for (const auto& [identifier, value] : werte) {
    werte_.put(identifier, value);
  }
}

}  // namespace vimo::zym2
