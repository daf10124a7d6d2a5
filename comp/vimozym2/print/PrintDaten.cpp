#include "comp/vimozym2/print/PrintDaten.hpp"

#include <stdexcept>
#include <utility>

#include <boost/any.hpp>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/AbortPrintException.hpp"
#include "comp/vimozym2/print/detail/PrintMeta.hpp"
#include "comp/vimozym2/print/detail/RepetitionRenumbering.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/ITQValidator.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/meta/MetaFeld.hpp"

namespace vimo::zym2 {

namespace {

using FieldKeys = kelbonrules_54_0::MetaFeldKeys;

const kelbonrules_54_0::IIdentifier* asIdentifier(const vimo::plugin2::iface::IPrintIdentifier* occurrence) {
  return dynamic_cast<const kelbonrules_54_0::IIdentifier*>(occurrence);
}

}  // namespace

PrintDaten::PrintDaten(ZYMDaten& block, int index, int count, const kelbonrules_54_0::ITQValidator* validator,
                       vimo::plugin2::iface::IProcessingParameters* parameters, std::string pdfName,
                       const vimo::plugin2::iface::IDefdatenService* defdaten)
    : block_(&block),
      index_(index),
      count_(count),
      validator_(validator),
      parameters_(parameters),
      defdaten_(defdaten),
      pdfName_(std::move(pdfName)) {
  darstellung_.setWert("KonvertiereEnumerationen", "j");
  if (validator_ != nullptr) detail::renumberRepetitions(*block_, *validator_->getMeta());
}

PrintDaten::~PrintDaten() = default;

std::string PrintDaten::getWert(const IPrintIdentifier* occurrence) const {
  return block_->getWert(asIdentifier(occurrence));
}

PrintDaten::IPrintDatenIterator* PrintDaten::createIterator() const { return block_->createPrintIterator(); }

std::string PrintDaten::getIdentifierText(const IPrintIdentifier* occurrence) const {
  return block_->getIdentifierText(asIdentifier(occurrence));
}

std::string PrintDaten::getName(const IPrintIdentifier* occurrence) const {
  return occurrence == nullptr ? std::string() : occurrence->getName();
}

const kelbonrules_54_0::IMetaFeld* PrintDaten::metaFeld(const std::string& name, bool logMissing) const {
  if (validator_ == nullptr) return nullptr;
  auto known = metaFelder_.find(name);
  if (known == metaFelder_.end()) {
    known = metaFelder_.emplace(name, detail::findMetaFeld(*validator_->getMeta(), name)).first;
  }
  const kelbonrules_54_0::IMetaFeld* field = known->second;
  if (field != nullptr || !logMissing) return field;
  // Names with '_' in second place are the frame's own and unknown by design.
  if (name.size() < 2) throw std::out_of_range("invalid string position");
  if (name[1] != '_') hostLog(kLogWarning, classicText("Meta-Informationen zum Feld ", name, " nicht gefunden"));
  return nullptr;
}

std::string PrintDaten::textProperty(const IPrintIdentifier* occurrence, std::string_view key) const {
  const kelbonrules_54_0::IMetaFeld* field = metaFeld(getName(occurrence), /*logMissing=*/true);
  return field == nullptr ? std::string() : detail::textProperty(*field, key).value_or("");
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier* occurrence) const {
  return textProperty(occurrence, FieldKeys::KEY_Feldtyp);
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier* occurrence) const {
  return textProperty(occurrence, FieldKeys::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const IPrintIdentifier* occurrence) const {
  return textProperty(occurrence, FieldKeys::KEY_Format);
}

int PrintDaten::getNachkommastellen(const IPrintIdentifier* occurrence) const {
  const kelbonrules_54_0::IMetaFeld* field = metaFeld(getName(occurrence), /*logMissing=*/true);
  if (field == nullptr) return 0;
  return detail::intProperty(*field, FieldKeys::KEY_Nachkommastellen).value_or(-1);
}

std::string PrintDaten::sbKz(const IPrintIdentifier* occurrence, bool kennzahl) const {
  if (ohneSbKz_ != 0) return "";
  const kelbonrules_54_0::IMetaFeld* field = metaFeld(getName(occurrence), /*logMissing=*/true);
  if (field == nullptr) return "";
  const std::vector<int> none;
  const std::vector<int>& indices = occurrence == nullptr ? none : occurrence->getIndices();

  std::string referenzWert;
  const boost::any& reference = field->getWert(std::string(FieldKeys::KEY_IndexFieldRequired4SbKzQuery));
  const auto* indexField = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(&reference);
  if (indexField != nullptr && *indexField != nullptr) {
    const std::string path = detail::textProperty(**indexField, FieldKeys::KEY_PfadName).value_or("");
    const auto depth = static_cast<std::size_t>(std::max<std::int64_t>(detail::pathDepth(path), 1));
    std::vector<int> fieldIndices(indices.begin(),
                                  indices.begin() + static_cast<std::ptrdiff_t>(std::min(depth - 1, indices.size())));
    fieldIndices.push_back(1);
    const ZYMIdentifier identifier(path, std::move(fieldIndices));
    referenzWert = block_->getWert(&identifier);
  }
  const std::vector<long> longIndices(indices.begin(), indices.end());
  return kennzahl ? field->getSbKzKennzahl(longIndices, referenzWert)
                  : field->getSbKzSachbereich(longIndices, referenzWert);
}

std::string PrintDaten::getKennzahl(const IPrintIdentifier* occurrence) const { return sbKz(occurrence, true); }

std::string PrintDaten::getSachbereich(const IPrintIdentifier* occurrence) const { return sbKz(occurrence, false); }

std::string PrintDaten::getOberflaechenwert(const std::string& fieldName, const std::string& value) const {
  const kelbonrules_54_0::IMetaFeld* field = metaFeld(fieldName, /*logMissing=*/true);
  if (field == nullptr) return value;
  if (detail::textProperty(*field, FieldKeys::KEY_Feldtyp).value_or("") != "Enumeration") {
    hostLog(kLogInfo, classicText("Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", fieldName));
    return value;
  }
  try {
    return field->convert(value, &darstellung_, true, nullptr);
  } catch (const kelbonrules_54_0::FormalUngueltigException&) {
    hostLog(kLogWarning, classicText("Schluesselwert '", value, "' ist fuer ", fieldName, " nicht definiert"));
    return value;
  }
}

std::string PrintDaten::getReferenzId(const IPrintIdentifier* occurrence) const {
  return block_->getRabeDaten().getReferenzId(asIdentifier(occurrence));
}

bool PrintDaten::isQ77DV() const {
  if (validator_ == nullptr) return false;
  return boost::any_cast<bool>(
      validator_->getMeta()->getWert(std::string(kelbonrules_54_0::MetaDatenartVZAppKeys::KEY_Q77DV)));
}

bool PrintDaten::hasRabeDaten() const { return block_->getRabeDaten().getReferenzIdCount() > 0; }

// An id without '/' (a debug variable's, a bare religion partner's) names
// no field of the block: it has no occurrence rather than no index.
std::optional<ZYMIdentifier> PrintDaten::firstOccurrence(const std::string& path) const {
  if (path.find('/') == std::string::npos) return std::nullopt;
  ZYMIdentifier first(path, isQ77DV() ? IndexPerLevel::yes : IndexPerLevel::no);
  if (!block_->hasWert(first)) return std::nullopt;
  return first;
}

bool PrintDaten::hasField(const std::string& path) const { return firstOccurrence(path).has_value(); }

bool PrintDaten::findField(const std::string& path, std::shared_ptr<IPrintDatenIterator>& iterator) const {
  const std::optional<ZYMIdentifier> first = firstOccurrence(path);
  if (!first) return false;
  iterator.reset(block_->createPrintIteratorAt(*first));
  return true;
}

bool PrintDaten::getPfadName(const std::string& fieldName, std::string& path) const {
  if (validator_ == nullptr) return false;
  try {
    path = fieldPathOfName(fieldName, *validator_->getMeta());
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::string PrintDaten::getEindeutigenWert(const std::string& fieldName) const {
  std::string path;
  if (!getPfadName(fieldName, path)) {
    throw vimo::print2::AbortPrintException(
        "Feld \"" + fieldName + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", __FILE__, __LINE__);
  }
  const ZYMIdentifier identifier(path, IndexPerLevel::yes);
  return block_->getWert(&identifier);
}

}  // namespace vimo::zym2
