/*
 * Turns findings of the rules runtime into host entries. The add methods decide whether a finding
 * is dropped; report then obtains a new entry, has fillEintrag complete it, and only afterwards
 * passes it to the sink and counts it. fillEintrag draws on the identifier, the payload block and
 * the model. The model part comes from factsOf, which searches the model on a path's first finding
 * and later answers from pathFacts_. Those facts hold no indices, so collectIndexFieldValues
 * combines them with the occurrence anew for each finding.
 */
#include "comp/vimozym2/model/ZymErgebnisAdapter.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "comp/vimozym2/model/ZYMErklDaten.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaAccessors.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "util/TextConversion.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using kelbonrules_54_0::IIdentifier;
using kelbonrules_54_0::IMetaContainer;
using kelbonrules_54_0::IMetaFeld;
using kelbonrules_54_0::metaProperty;
using kelbonrules_54_0::optionalMetaProperty;

namespace {

using Containers = std::vector<const IMetaContainer*>;
using IndexFields = const std::vector<const IMetaFeld*>*;
using FieldKeys = kelbonrules_54_0::MetaFeldKeys;
using ContainerKeys = kelbonrules_54_0::MetaContainerKeys;
using ModelKeys = kelbonrules_54_0::MetaDatenartVZAppKeys;

std::string decimal(int value) { return util::toString<long>(value); }

// Splits at "/" and drops empty pieces: /X/Y/Z gives X, Y, Z. After the last "/" find returns
// npos, which min clamps to the path's size; the last piece is then taken and begin moves to size
// + 1, which ends the loop. Unclamped, npos + 1 would wrap to 0 and start over.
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

// Walks the groups of the model along a path, down to the group that holds
// the field, and collects their index fields.
template <typename IndexField>
class IndexFieldWalk {
 public:
  IndexFieldWalk(const std::string& path, std::vector<IndexField>& out) : pieces_(pathPieces(path)), out_(out) {}

  // For /X/Y/Z, depth 0 looks for X in the top groups, depth 1 for Y among the groups inside X,
  // and depth 2 stops. A group's index fields are appended before the descent, which puts outer
  // groups first. A piece without a matching group ends the walk and keeps what was collected so
  // far.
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
    if (const IndexFields* fields = optionalMetaProperty<IndexFields>(**found, ContainerKeys::KEY_IndexFields);
        fields != nullptr && *fields) {
      for (const IMetaFeld* field : **fields) {
        const auto& path = metaProperty<std::string>(*field, FieldKeys::KEY_PfadName);
        const auto levels = static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
        out_.push_back(IndexField{field, path, levels, metaProperty<std::string>(*field, FieldKeys::KEY_Name)});
      }
    }
    if (const Containers* inner = optionalMetaProperty<Containers>(**found, ContainerKeys::KEY_ContainerListe);
        inner != nullptr) {
      (*this)(*inner, depth + 1);
    }
  }

 private:
  const std::vector<std::string> pieces_;
  std::vector<IndexField>& out_;
};

}  // namespace

ZymErgebnisAdapter::ZymErgebnisAdapter(const iface::IProcessingParameters& parameters, const ZYMDaten& daten,
                                       const kelbonrules_54_0::IMetaDatenartVZApp& meta, iface::IHostErgebnis& sink)
    : indexedPaths_([&meta] {
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // so anything but a bool true means plain field names. The lambda uses the parameter meta
        // because meta_ is declared after indexedPaths_ and is not yet bound here.
        const bool* q77dv = boost::any_cast<bool>(&meta.getWert(std::string(ModelKeys::KEY_Q77DV)));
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
  report(/*error=*/false, name, key, identifier, text);
}

void ZymErgebnisAdapter::addHinweis(const std::string& name, const std::string& key, const IIdentifier* identifier,
                                    const std::string&, const std::string& text) {
  report(/*error=*/false, name, key, identifier, text);
}

void ZymErgebnisAdapter::addFehler(const std::string& name, const std::string& key, const IIdentifier* identifier,
                                   const std::string& text) {
  if (key == kTestIdNummerKey && testCase_) {
    return;
  }
  report(/*error=*/true, name, key, identifier, text);
}

void ZymErgebnisAdapter::addFehler(const std::string& name, const std::string& key, const IIdentifier* identifier,
                                   const std::string&, const std::string& text) {
  addFehler(name, key, identifier, text);
}

void ZymErgebnisAdapter::addFehlerEintrag(const iface::IHostErgebnisEintrag& entry) {
  // Tested before the sink is called, so a suppressed entry is not counted either.
  if (entry.getKey() == kTestIdNummerKey && testCase_) {
    return;
  }
  sink_.addError(entry);
  ++fehler_;
}

void ZymErgebnisAdapter::report(bool error, const std::string& name, const std::string& key,
                                const IIdentifier* identifier, const std::string& text) {
  const std::unique_ptr<iface::IHostErgebnisEintrag> entry(sink_.newEntry());
  // Filling comes first: when it throws, the sink has received nothing, the counters are unchanged
  // and the unique_ptr frees the entry.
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
  // front() and back() below need at least one element.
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
  // Only a ZYMErklDaten block can supply a private number; for other blocks the setter is not
  // called.
  if (const auto* erklaerung = dynamic_cast<const ZYMErklDaten*>(&daten_); erklaerung != nullptr) {
    entry.setPrivateNumber(erklaerung->getPrivateKennnummer(identifier));
  }
  const PathFacts& facts = factsOf(identifier.getName());
  if (!facts.formLine.empty()) {
    entry.setFormLine(facts.formLine);
  }
  entry.setIndexFields(collectIndexFieldValues(identifier, facts));
  entry.setRuleName(name);
  entry.setKey(key);
  entry.setText(text);
}

// The returned reference stays valid while further paths are added, because unordered_map does not
// move its elements on a rehash. The facts are stored only once complete, so an exception from the
// model leaves no partial entry and the next finding on the path searches again.
const ZymErgebnisAdapter::PathFacts& ZymErgebnisAdapter::factsOf(const std::string& path) const {
  if (const auto known = pathFacts_.find(path); known != pathFacts_.end()) {
    return known->second;
  }
  PathFacts facts;
  const boost::any answer = meta_.getWertParams(std::string(ModelKeys::KEY_MetaFeld), {boost::any(path)});
  // field points into answer, which therefore has to stay alive in a local variable.
  if (const auto* field = boost::any_cast<const IMetaFeld*>(&answer); field != nullptr && *field != nullptr) {
    const std::string* line = optionalMetaProperty<std::string>(**field, FieldKeys::KEY_VordruckZeilennummer);
    if (line != nullptr && *line != "0") {
      facts.formLine = *line;
    }
  }
  if (const Containers* top = optionalMetaProperty<Containers>(meta_, ModelKeys::KEY_ContainerListe); top != nullptr) {
    IndexFieldWalk<IndexField>(path, facts.indexFields)(*top, 0);
  }
  return pathFacts_.emplace(path, std::move(facts)).first->second;
}

iface::IndexFelder ZymErgebnisAdapter::collectIndexFieldValues(const IIdentifier& identifier,
                                                               const PathFacts& facts) const {
  // Each index field's value at the repetition of its group: the
  // occurrence's indices of the levels of its path, the last of them 1.
  iface::IndexFelder out;
  const std::vector<int>& indices = identifier.getIndices();
  for (const IndexField& indexField : facts.indexFields) {
    // Takes as many leading indices as the index field's path has levels, at most those present.
    // For a finding at /X/Y/Z with (3, 2, 4) and an index field /X/K, levels is 2: (3, 2) is
    // copied and becomes (3, 1), the first K in the third X.
    std::vector<int> own(indices.begin(),
                         indices.begin() + static_cast<std::ptrdiff_t>(std::min(indexField.levels, indices.size())));
    if (!own.empty()) {
      own.back() = 1;
    }
    const ZYMIdentifier occurrence(indexField.path, std::move(own));
    const std::string value = daten_.getWert(&occurrence);
    // A value in the block wins; without one the model's KEY_SValue is used, and a field with
    // neither is left out of the list.
    if (!value.empty()) {
      out.emplace_back(indexField.name, value);
    } else if (const std::string* sValue = optionalMetaProperty<std::string>(*indexField.field, FieldKeys::KEY_SValue);
               sValue != nullptr) {
      out.emplace_back(indexField.name, *sValue);
    }
  }
  return out;
}

}  // namespace vimo::zym2
