#include "comp/vimozym2/model/ZymErgebnisAdapter.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include <boost/any.hpp>

#include "comp/vimozym2/model/ZYMErklDaten.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "util/TextConversion.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using kelbonrules_54_0::IIdentifier;
using kelbonrules_54_0::IMetaContainer;
using kelbonrules_54_0::IMetaFeld;

namespace {

using Containers = std::vector<const IMetaContainer*>;
using IndexFields = const std::vector<const IMetaFeld*>*;

std::string decimal(int value) { return util::toString<long>(value); }

// A property that may be unset; one of another type throws boost::bad_any_cast.
template <typename Value>
const Value* optionalWert(const kelbonrules_54_0::IMetaEntity& entity, const std::string& key) {
  const boost::any& value = entity.getWert(key);
  return value.empty() ? nullptr : &boost::any_cast<const Value&>(value);
}

std::vector<std::string> pathPieces(const std::string& path) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  while (begin <= path.size()) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    if (end > begin) {
      pieces.push_back(path.substr(begin, end - begin));
    }
    begin = end + 1;
  }
  return pieces;
}

// Walks the groups of the model along the occurrence's path, down to the
// group that holds the field, and collects the values of their index fields.
class IndexFieldWalk {
 public:
  IndexFieldWalk(const IIdentifier& identifier, const ZYMDaten& daten, iface::IndexFelder& out)
      : identifier_(identifier), pieces_(pathPieces(identifier.getName())), daten_(daten), out_(out) {}

  void operator()(const Containers& containers, std::size_t depth) {
    // The last piece is the field itself, never a group.
    if (depth + 1 >= pieces_.size()) {
      return;
    }
    const auto found = std::find_if(containers.begin(), containers.end(),
                                    [&](const IMetaContainer* c) { return c->getName() == pieces_[depth]; });
    if (found == containers.end()) {
      return;
    }
    if (const IndexFields* fields = optionalWert<IndexFields>(**found, "IndexFields"); fields != nullptr && *fields) {
      for (const IMetaFeld* field : **fields) {
        collect(*field);
      }
    }
    if (const Containers* inner = optionalWert<Containers>(**found, "ContainerListe"); inner != nullptr) {
      (*this)(*inner, depth + 1);
    }
  }

 private:
  // The index field's value at the repetition of its group: the occurrence's
  // indices of the levels of its path, the last of them 1.
  void collect(const IMetaFeld& field) {
    const auto& path = boost::any_cast<const std::string&>(field.getWert("PfadName"));
    const auto levels = static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
    const std::vector<int>& indices = identifier_.getIndices();
    std::vector<int> own(indices.begin(), indices.begin() + std::min(levels, indices.size()));
    if (!own.empty()) {
      own.back() = 1;
    }
    const ZYMIdentifier indexField(path, std::move(own));
    const std::string value = daten_.getWert(&indexField);
    const auto& name = boost::any_cast<const std::string&>(field.getWert("Name"));
    if (!value.empty()) {
      out_.emplace_back(name, value);
    } else if (const std::string* sValue = optionalWert<std::string>(field, "SValue"); sValue != nullptr) {
      out_.emplace_back(name, *sValue);
    }
  }

  const IIdentifier& identifier_;
  const std::vector<std::string> pieces_;
  const ZYMDaten& daten_;
  iface::IndexFelder& out_;
};

}  // namespace

ZymErgebnisAdapter::ZymErgebnisAdapter(const iface::IProcessingParameters& parameters, const ZYMDaten& daten,
                                       const kelbonrules_54_0::IMetaDatenartVZApp& meta, iface::IHostErgebnis& sink)
    : indexedPaths_([&meta] {
        const bool* q77dv = boost::any_cast<bool>(&meta.getWert("Q77DV"));
        return q77dv != nullptr && *q77dv;
      }()),
      testCase_(parameters.isTestCase()),
      daten_(daten),
      sink_(sink),
      meta_(meta) {}

ZymErgebnisAdapter::~ZymErgebnisAdapter() = default;

void ZymErgebnisAdapter::addInfo(const std::string&, const std::string&, const IIdentifier*, const std::string&) {}

void ZymErgebnisAdapter::addHinweis(const std::string& name, const std::string& key, const IIdentifier* identifier,
                                    const std::string& text) {
  report(false, name, key, identifier, text);
}

void ZymErgebnisAdapter::addHinweis(const std::string& name, const std::string& key, const IIdentifier* identifier,
                                    const std::string&, const std::string& text) {
  report(false, name, key, identifier, text);
}

void ZymErgebnisAdapter::addFehler(const std::string& name, const std::string& key, const IIdentifier* identifier,
                                   const std::string& text) {
  if (key == kTestIdNummerKey && testCase_) {
    return;
  }
  report(true, name, key, identifier, text);
}

void ZymErgebnisAdapter::addFehler(const std::string& name, const std::string& key, const IIdentifier* identifier,
                                   const std::string&, const std::string& text) {
  addFehler(name, key, identifier, text);
}

void ZymErgebnisAdapter::addFehlerEintrag(const iface::IHostErgebnisEintrag& entry) {
  if (entry.getKey() == kTestIdNummerKey && testCase_) {
    return;
  }
  sink_.addError(entry);
  ++fehler_;
}

void ZymErgebnisAdapter::report(bool error, const std::string& name, const std::string& key,
                                const IIdentifier* identifier, const std::string& text) {
  const std::unique_ptr<iface::IHostErgebnisEintrag> entry(sink_.newEntry());
  fillEintrag(*entry, name, key, *identifier, text);
  if (error) {
    sink_.addError(*entry);
    ++fehler_;
  } else {
    sink_.addHint(*entry);
    ++hinweise_;
  }
}

void ZymErgebnisAdapter::fillEintrag(iface::IHostErgebnisEintrag& entry, const std::string& name,
                                     const std::string& key, const IIdentifier& identifier,
                                     const std::string& text) const {
  const std::vector<int>& indices = identifier.getIndices();
  if (indices.empty()) {
    throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
  }
  entry.setTicket(daten_.getTicket());
  entry.setField(indexedPaths_ ? formatIdentifier(identifier) : lastPathElement(identifier));
  entry.setLastIndex(decimal(indices.back()));
  entry.setFirstIndex(indices.front() == kIndexShownAsZero ? "0" : decimal(indices.front()));
  if (const int usb = identifier.getUsb(); usb != kNoUsb) {
    entry.setUsb(usb == INT_MIN ? decimal(kNoUsb) : decimal(usb));
  }
  if (const auto* erklaerung = dynamic_cast<const ZYMErklDaten*>(&daten_); erklaerung != nullptr) {
    entry.setPrivateNumber(erklaerung->getPrivateKennnummer(identifier));
  }
  const boost::any answer = meta_.getWertParams("MetaFeld", {boost::any(identifier.getName())});
  if (const auto* field = boost::any_cast<const IMetaFeld*>(&answer); field != nullptr && *field != nullptr) {
    const std::string* line = optionalWert<std::string>(**field, "VordruckZeilennummer");
    if (line != nullptr && !line->empty() && *line != "0") {
      entry.setFormLine(*line);
    }
  }
  entry.setIndexFields(collectIndexFieldValues(identifier));
  entry.setRuleName(name);
  entry.setKey(key);
  entry.setText(text);
}

iface::IndexFelder ZymErgebnisAdapter::collectIndexFieldValues(const IIdentifier& identifier) const {
  iface::IndexFelder out;
  if (const Containers* top = optionalWert<Containers>(meta_, "ContainerListe"); top != nullptr) {
    IndexFieldWalk(identifier, daten_, out)(*top, 0);
  }
  return out;
}

}  // namespace vimo::zym2
