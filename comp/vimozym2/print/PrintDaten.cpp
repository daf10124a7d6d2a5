/*
 * Answers what is asked about one payload block while it is printed: values come from the block,
 * field properties from the validator's model. The constructor renumbers the block's repetitions
 * first, so later lookups work on the new indices. Property getters go through factsOf, which
 * tries the name asked last, then the shared facts table, then a per-block cache filled from the
 * model; Sachbereich and Kennzahl share one further path, sbKz. The caches change inside const
 * methods without a lock, so one object must stay on one thread.
 */
#include "comp/vimozym2/print/PrintDaten.hpp"

#include <algorithm>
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

// A null occurrence, or one that is no IIdentifier, comes out as null and is passed on to the
// block as such.
const kelbonrules_54_0::IIdentifier* asIdentifier(const vimo::plugin2::iface::IPrintIdentifier* occurrence) {
  return dynamic_cast<const kelbonrules_54_0::IIdentifier*>(occurrence);
}

// The property as the facts hold it; one they left unread is asked of the
// model again, which throws as it did for them.
std::string factText(const FieldPrintFacts& facts, const std::optional<std::string>& value, bool read,
                     std::string_view key) {
  // A property that was read but is not set gives "", and only an unread one goes back to the
  // model.
  return read ? value.value_or("") : detail::textProperty(*facts.field, key).value_or("");
}

// The index count of a first occurrence when the model does not count every
// level, as a ZYMIdentifier of the path without IndexPerLevel holds it.
constexpr std::size_t kIndicesWithoutQ77DV = 2;

}  // namespace

// The path and the indices are borrowed: a lookup needs no copy of them.
class PrintDaten::FirstOccurrence final : public kelbonrules_54_0::IIdentifier {
 public:
  // Both arguments must outlive the object, because only their addresses are kept; a temporary
  // path would leave it dangling.
  FirstOccurrence(const std::string& path, const std::vector<int>& indices) : path_(&path), indices_(&indices) {}

  const std::string& getName() const override { return *path_; }
  const std::vector<int>& getIndices() const override { return *indices_; }
  int getUsb() const override { return kNoUsb; }
  // The clone is a ZYMIdentifier and not a second FirstOccurrence, which would borrow the same
  // path and indices.
  kelbonrules_54_0::IIdentifier* clone() const override { return new ZYMIdentifier(*this); }

 private:
  const std::string* path_;
  const std::vector<int>* indices_;
};

// The facts table is kept only if it was made for the very model object the validator holds,
// compared by address. Otherwise facts_ stays null and the facts are read from the validator's
// model, so that properties of two models never mix.
PrintDaten::PrintDaten(ZYMDaten& block, int index, int count, const kelbonrules_54_0::ITQValidator* validator,
                       vimo::plugin2::iface::IProcessingParameters* parameters, std::string pdfName,
                       const vimo::plugin2::iface::IDefdatenService* defdaten, const PrintFactsTable* facts)
    : block_(&block),
      index_(index),
      count_(count),
      validator_(validator),
      parameters_(parameters),
      defdaten_(defdaten),
      pdfName_(std::move(pdfName)),
      facts_(facts != nullptr && validator != nullptr && &facts->getMeta() == validator->getMeta() ? facts : nullptr) {
  // Read later by field->convert in getOberflaechenwert, which is given darstellung_.
  darstellung_.setWert("KonvertiereEnumerationen", "j");
  if (validator_ != nullptr) {
    // Changes the block in place and therefore runs before any getter can be called. With no facts
    // table the plan is null.
    detail::renumberRepetitions(*block_, *validator_->getMeta(),
                                facts_ != nullptr ? facts_->getRepetitionPlan() : nullptr);
  }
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

const FieldPrintFacts* PrintDaten::factsOf(const std::string& name, bool logMissing) const {
  if (validator_ == nullptr) return nullptr;
  const FieldPrintFacts* facts = nullptr;
  // The null test keeps an empty name from matching the initial, still empty lastName_.
  if (lastFacts_ != nullptr && lastName_ == name) {
    facts = lastFacts_;
  } else {
    facts = facts_ != nullptr ? facts_->find(name) : nullptr;
    if (facts == nullptr) {
      auto known = blockFacts_.find(name);
      if (known == blockFacts_.end()) {
        // An unknown field is stored too, with a null field pointer, so the model is read once per
        // name although the warning below repeats on each ask. Elements of an unordered_map keep
        // their address when it grows, which lets lastFacts_ and sbKzFacts_ point into it.
        known = blockFacts_.emplace(name, readFieldPrintFacts(*validator_->getMeta(), name)).first;
      }
      facts = &known->second;
    }
    lastName_ = name;
    lastFacts_ = facts;
  }
  if (facts->field != nullptr) return facts;
  // Asking without logging also skips the length check below, so isFieldKnown simply gets null for
  // a short unknown name.
  if (!logMissing) return nullptr;
  // Names with '_' in second place are the frame's own and unknown by design.
  if (name.size() < 2) throw std::out_of_range("invalid string position");
  // Names under two characters have already thrown, among them the empty name that stands for a
  // null occurrence. An unknown "X_Feld" gives null silently, an unknown "Feld" null with a
  // warning.
  if (name[1] != '_') hostLog(kLogWarning, classicText("Meta-Informationen zum Feld ", name, " nicht gefunden"));
  return nullptr;
}

const FieldPrintFacts* PrintDaten::factsOf(const IPrintIdentifier* occurrence) const {
  static const std::string none;
  return factsOf(occurrence == nullptr ? none : occurrence->getName(), /*logMissing=*/true);
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier* occurrence) const {
  const FieldPrintFacts* facts = factsOf(occurrence);
  if (facts == nullptr) return "";
  return factText(*facts, facts->feldtyp, facts->feldtypRead, FieldKeys::KEY_Feldtyp);
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier* occurrence) const {
  const FieldPrintFacts* facts = factsOf(occurrence);
  if (facts == nullptr) return "";
  return factText(*facts, facts->sonderdruck, facts->sonderdruckRead, FieldKeys::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const IPrintIdentifier* occurrence) const {
  const FieldPrintFacts* facts = factsOf(occurrence);
  if (facts == nullptr) return "";
  return factText(*facts, facts->format, facts->formatRead, FieldKeys::KEY_Format);
}

int PrintDaten::getNachkommastellen(const IPrintIdentifier* occurrence) const {
  const FieldPrintFacts* facts = factsOf(occurrence);
  if (facts == nullptr) return 0;
  // Two different fallbacks: 0 above means that the model lacks the field, -1 here that the field
  // sets no decimal places.
  return facts->nachkommastellenRead ? facts->nachkommastellen.value_or(-1)
                                     : detail::intProperty(*facts->field, FieldKeys::KEY_Nachkommastellen).value_or(-1);
}

std::string PrintDaten::sbKz(const IPrintIdentifier* occurrence, bool kennzahl) const {
  // Tested before the facts are fetched, so while the switch is set an unknown field neither logs
  // nor throws.
  if (ohneSbKz_ != 0) return "";
  const FieldPrintFacts* facts = factsOf(occurrence);
  if (facts == nullptr) return "";
  const kelbonrules_54_0::IMetaFeld* field = facts->field;
  const std::vector<int> none;
  const std::vector<int>& indices = occurrence == nullptr ? none : occurrence->getIndices();
  // Rules without a table can give no answer, so the index field need not be read from the block.
  if (facts->sbKz && facts->sbKz->table == nullptr) return "";

  // The facts leave the index field unread only when the model throws for
  // it: reading it again brings that exception here.
  std::optional<FieldPrintFacts> reread;
  // The shared facts are const, so the second reading goes into a local object, and index refers
  // to whichever of the two is filled.
  if (!facts->indexRead) readIndexField(*field, reread.emplace());
  const FieldPrintFacts& index = facts->indexRead ? *facts : *reread;
  std::string referenzWert;
  if (index.indexField != nullptr) {
    // The index field is addressed by the occurrence's outer indices plus a final 1. With
    // indexDepth 3, the indices {2, 5, 4} give {2, 5, 1}; the shorter {2} gives {2, 1}, since min
    // keeps the copy within the vector.
    std::vector<int> fieldIndices(
        indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(std::min(index.indexDepth - 1, indices.size())));
    fieldIndices.push_back(1);
    const ZYMIdentifier identifier(index.indexPath, std::move(fieldIndices));
    referenzWert = block_->getWert(&identifier);
  }
  if (facts->sbKz) {
    // Kennzahl and Sachbereich of one occurrence are asked one after the
    // other: the answer of the last occurrence without reference value is
    // kept for the next ask.
    const std::pair<std::string, std::string>* sbKz = nullptr;
    // The facts pointer stands for the field and, with the indices, fixes the answer as long as no
    // reference value plays a part.
    if (index.indexField == nullptr && sbKzFacts_ == facts && sbKzIndices_ == indices) {
      sbKz = sbKzAnswer_;
    } else {
      sbKz = sbKzOf(*facts->sbKz, indices, referenzWert, sbKzKey_);
      // An answer that used a reference value also depends on the block's content, so it is not
      // offered for reuse: the null stored here never equals facts.
      sbKzFacts_ = index.indexField == nullptr ? facts : nullptr;
      sbKzIndices_.assign(indices.begin(), indices.end());
      // A null answer is kept as well, which spares the second getter a lookup that has already
      // failed.
      sbKzAnswer_ = sbKz;
    }
    if (sbKz == nullptr) return "";
    return kennzahl ? sbKz->second : sbKz->first;
  }
  // Reached when the facts hold no rules for the field: the model itself is asked, and it takes
  // its indices as long.
  const std::vector<long> longIndices(indices.begin(), indices.end());
  return kennzahl ? field->getSbKzKennzahl(longIndices, referenzWert)
                  : field->getSbKzSachbereich(longIndices, referenzWert);
}

std::string PrintDaten::getKennzahl(const IPrintIdentifier* occurrence) const { return sbKz(occurrence, true); }

std::string PrintDaten::getSachbereich(const IPrintIdentifier* occurrence) const { return sbKz(occurrence, false); }

std::string PrintDaten::getOberflaechenwert(const std::string& fieldName, const std::string& value) const {
  const FieldPrintFacts* facts = factsOf(fieldName, /*logMissing=*/true);
  if (facts == nullptr) return value;
  const kelbonrules_54_0::IMetaFeld* field = facts->field;
  // Only enumerations have display texts; any other type returns before convert is called.
  if (factText(*facts, facts->feldtyp, facts->feldtypRead, FieldKeys::KEY_Feldtyp) != "Enumeration") {
    hostLog(kLogInfo, classicText("Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", fieldName));
    return value;
  }
  try {
    // An undefined key arrives as FormalUngueltigException and falls back to the raw value. Other
    // exceptions from the model pass through to the caller.
    return field->convert(value, &darstellung_, true, nullptr);
  } catch (const kelbonrules_54_0::FormalUngueltigException&) {
    hostLog(kLogWarning, classicText("Schluesselwert '", value, "' ist fuer ", fieldName, " nicht definiert"));
    return value;
  }
}

std::string PrintDaten::getReferenzId(const IPrintIdentifier* occurrence) const {
  // Most blocks carry no RABE data: the occurrence need not be cast then.
  const ZYMRabeDaten& rabeDaten = block_->getRabeDaten();
  if (rabeDaten.getReferenzIdCount() == 0) return "";
  return rabeDaten.getReferenzId(asIdentifier(occurrence));
}

bool PrintDaten::isQ77DV() const {
  if (validator_ == nullptr) return false;
  if (!q77dv_) {
    // any_cast throws if the model's entry is not a bool; q77dv_ then stays unset and the next
    // call asks again.
    q77dv_ = boost::any_cast<bool>(
        validator_->getMeta()->getWert(std::string(kelbonrules_54_0::MetaDatenartVZAppKeys::KEY_Q77DV)));
  }
  return *q77dv_;
}

bool PrintDaten::hasRabeDaten() const { return block_->getRabeDaten().getReferenzIdCount() > 0; }

// An id without '/' (a debug variable's, a bare religion partner's) names
// no field of the block: it has no occurrence rather than no index.
std::optional<PrintDaten::FirstOccurrence> PrintDaten::firstIdentifier(const std::string& path) const {
  if (path.find('/') == std::string::npos) return std::nullopt;
  // For the path "/A/B/C" this is 3 under Q77DV, one index for each slash, and otherwise the fixed
  // 2; the identifier then carries {1, 1, 1} or {1, 1}.
  const std::size_t levels =
      isQ77DV() ? static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')) : kIndicesWithoutQ77DV;
  // The result borrows firstIndices_, so a later call with another number of levels changes the
  // indices of an earlier result. Use one result before asking for the next.
  if (firstIndices_.size() != levels) firstIndices_.assign(levels, 1);
  return FirstOccurrence(path, firstIndices_);
}

bool PrintDaten::hasField(const std::string& path) const {
  const std::optional<FirstOccurrence> first = firstIdentifier(path);
  return first && block_->hasWert(*first);
}

bool PrintDaten::findField(const std::string& path, std::shared_ptr<IPrintDatenIterator>& iterator) const {
  const std::optional<FirstOccurrence> first = firstIdentifier(path);
  if (!first) return false;
  // The iterator at the first occurrence is at the end when the block holds
  // none: one lookup answers both.
  std::shared_ptr<IPrintDatenIterator> at = block_->sharedPrintIteratorAt(*first);
  // On failure the caller's iterator is left as it was.
  if (!at->hasNext()) return false;
  iterator = std::move(at);
  return true;
}

bool PrintDaten::getPfadName(const std::string& fieldName, std::string& path) const {
  if (validator_ == nullptr) return false;
  try {
    // path is assigned only after the lookup has succeeded, so it keeps its old content when false
    // is returned. Exceptions not derived from std::runtime_error are not caught.
    path = fieldPathOfName(fieldName, *validator_->getMeta());
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

bool PrintDaten::isFieldKnown(const std::string& fieldName) const {
  const FieldPrintFacts* facts = factsOf(fieldName, /*logMissing=*/false);
  // Each flag rules out one way back to the model: factText, getNachkommastellen and sbKz ask it
  // again only for what was left unread, and that is where they could throw.
  return facts != nullptr && facts->formatRead && facts->feldtypRead && facts->sonderdruckRead &&
         facts->nachkommastellenRead && facts->indexRead && facts->sbKz.has_value();
}

std::string PrintDaten::getEindeutigenWert(const std::string& fieldName) const {
  std::string path;
  if (!getPfadName(fieldName, path)) {
    throw vimo::print2::AbortPrintException(
        "Feld \"" + fieldName + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", __FILE__, __LINE__);
  }
  // Always built with IndexPerLevel::yes, whereas firstIdentifier lets isQ77DV decide how many
  // indices there are.
  const ZYMIdentifier identifier(path, IndexPerLevel::yes);
  return block_->getWert(&identifier);
}

}  // namespace vimo::zym2
