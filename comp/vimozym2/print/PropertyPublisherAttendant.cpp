/*
 * Publishes the properties of each data field as variables in the local store of the format state.
 * handleDataField walks the properties by position and publishProperty writes each under the name
 * that publishName gives it for the current export mode. Because neighbouring fields tend to carry
 * the same properties at the same places, the resolved names are cached by position and resolved
 * again only when the property name there differs. The cached entries depend on the mode, so
 * initialize has to choose it and empty the caches before fields arrive.
 */
#include "comp/vimozym2/print/PropertyPublisherAttendant.hpp"

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/detail/StateLookups.hpp"
#include "host/print/DataItemSetViMoData2.hpp"
#include "util/CharacterTable.hpp"

namespace vimo::print2 {

namespace {

using vimo::zym2::classicText;
using vimo::zym2::hostLog;

constexpr const char* kFeldPrefix = "feld.";

// Hashed: every property of every printed field is looked up here.
const std::unordered_map<std::string, std::string>& publishNames() {
  // Built on first use and never changed after, so publishName may hand out pointers into it.
  static const std::unordered_map<std::string, std::string> names = [] {
    using D = DataItemSetViMoData2;
    const std::string feld = kFeldPrefix;
    // The index row ends in a dot because publishName appends the rest of the property's name to
    // it. Rows with kWirdNichtExportiert name properties that publishedAt marks as not exported.
    const std::pair<const std::string&, std::string> rows[] = {
        {D::getPropertyFeldkennung(), feld + "kennung"},
        {D::getPropertyKennzahl(), feld + "kennzahl"},
        {D::getPropertyKennzahl_ignoriert(), feld + "kennzahlIgnoriert"},
        {D::getPropertyLfdnr_vordruck(), feld + "lfdnrvordruck"},
        {D::getPropertyMzi(), feld + "mzi"},
        {D::getPropertySachbereich(), feld + "sachbereich"},
        {D::getPropertySonderdruck(), feld + "sonderdruck"},
        {D::getPropertyUntersachbereich(), feld + "untersachbereich"},
        {D::getPropertyWert(), feld + "wert"},
        {D::getPropertyWertlaenge(), feld + "wert.laenge"},
        {D::getPropertyFormat(), feld + "format"},
        {D::getPropertyAnzahlnachkommastellen(), feld + "anzahlNachkommastellen"},
        {D::getPropertyIndex(), feld + "index."},
        {D::getPropertyFeldformat(), kWirdNichtExportiert},
        {D::getPropertyReferenzId(), kWirdNichtExportiert},
    };
    std::unordered_map<std::string, std::string> table;
    for (const auto& [property, published] : rows) {
      table[property] = published;  // a later row for the same name wins
    }
    return table;
  }();
  return names;
}

// Property names are short: from 8 to 16 bytes two words tell.
bool sameName(const std::string& left, const std::string& right) {
  const std::size_t size = left.size();
  if (size != right.size()) return false;
  // Below 8 bytes a word would read past the text, and above 16 two words would leave bytes in the
  // middle uncompared, so those sizes go to memcmp.
  if (size < sizeof(std::uint64_t) || size > 2 * sizeof(std::uint64_t)) {
    return std::memcmp(left.data(), right.data(), size) == 0;
  }
  std::uint64_t words[4];
  std::memcpy(&words[0], left.data(), sizeof(std::uint64_t));
  std::memcpy(&words[1], right.data(), sizeof(std::uint64_t));
  // The second word ends at the last byte and may overlap the first: for 10 bytes the words cover
  // bytes 0 to 7 and 2 to 9. Using memcpy keeps the reads valid at any alignment.
  std::memcpy(&words[2], left.data() + size - sizeof(std::uint64_t), sizeof(std::uint64_t));
  std::memcpy(&words[3], right.data() + size - sizeof(std::uint64_t), sizeof(std::uint64_t));
  return words[0] == words[1] && words[2] == words[3];
}

void publish(FormatStateVariables& store, const PrintVariableName& name, const DataItemProperty& property) {
  // The type tag decides which value member is read and which setter is called; an unexpected type
  // leaves the store unchanged.
  switch (property.type) {
    case kPropertyString:
      store.setStringVariable(name, property.stringValue);
      break;
    case kPropertyInt:
      store.setIntVariable(name, property.intValue);
      break;
    case kPropertyUnsigned:
      store.setUnsignedVariable(name, property.unsignedValue);
      break;
    default:
      hostLog(vimo::zym2::kLogWarning,
              classicText("Unerwartete Typinformation, Property nicht exportiert: ", property.name));
  }
}

// The published names of the mapping table as the stores take them.
const std::unordered_map<std::string, PrintVariableName>& publishVariables() {
  // Several properties can share a published name, as the kWirdNichtExportiert rows do;
  // try_emplace keeps one entry for them.
  static const std::unordered_map<std::string, PrintVariableName> variables = [] {
    std::unordered_map<std::string, PrintVariableName> table;
    for (const auto& [property, published] : publishNames()) table.try_emplace(published, published);
    return table;
  }();
  return variables;
}

}  // namespace

void PropertyPublisherAttendant::initialize() {
  // Entries resolved under an earlier mode would publish under the wrong names. ownNames_ can
  // stay, since its entries depend on the text alone.
  published_.clear();
  publishedByCount_.clear();
  std::string modus;
  // Mapping has to be asked for: a missing variable or any other text passes names through. The
  // configured text is upper-cased first, so its case does not matter.
  exportModus_ = getConfigVariables()->getStringVariable(kVarExportModus, modus) &&
                         vimo::util::utf8str::toUpper(modus) == kExportModusMapping
                     ? kExportMapping
                     : kExportDurchreichen;
}

// The answer points to `name`, to `scratch` or into the static table, so both arguments must
// outlive its use. Null means that there is no name to publish under.
const std::string* PropertyPublisherAttendant::publishName(const std::string& name, std::string& scratch) const {
  switch (exportModus_) {
    case kExportDurchreichen:
      return &name;
    case kExportMapping: {
      const auto& names = publishNames();
      const std::string& index = DataItemSetViMoData2::getPropertyIndex();
      // Index properties are matched by prefix, as the table has a single row for them. The index
      // property's name followed by "3" becomes "feld.index.3".
      if (name.compare(0, index.size(), index) == 0) {
        scratch = names.at(index);
        scratch.append(name, index.size());
        return &scratch;
      }
      const auto found = names.find(name);
      if (found == names.end() || found->second.empty()) {
        return nullptr;
      }
      return &found->second;
    }
    default:
      hostLog(vimo::zym2::kLogError, classicText("Unbekannter Exportmodus: ", exportModus_));
      return nullptr;
  }
}

bool PropertyPublisherAttendant::getPublishName(const std::string& name, std::string& published) const {
  // The answer may point into this local scratch, hence the copy below; `published` stays
  // untouched when the result is false.
  std::string scratch;
  const std::string* text = publishName(name, scratch);
  if (text == nullptr) {
    return false;
  }
  published = *text;
  return true;
}

void PropertyPublisherAttendant::handleDataField(FormatState* state, int /*line*/, DataField* field) {
  BaseIntrusivePtr<FormatStateVariables> store;
  if (!detail::findLocalStoreOrAbort(*state, store)) {
    return;
  }
  // A field that holds its properties as a list is read directly, without a data item or an
  // iterator.
  if (const std::vector<DataItemProperty>* held = field != nullptr ? field->getHeldProperties() : nullptr) {
    // Items of another number of properties hold other names at the same
    // places (the index properties): each number keeps its own entries.
    if (held->size() >= publishedByCount_.size()) publishedByCount_.resize(held->size() + 1);
    // The count itself is the slot number, so twelve properties use slot 12 and need 13 slots. The
    // reference is taken after the resize, which may move the slots.
    std::vector<Published>& entries = publishedByCount_[held->size()];
    for (std::size_t position = 0; position < held->size(); ++position) {
      publishProperty(*store, entries, position, (*held)[position]);
    }
    return;
  }
  // A null field ends in the error below as well, because dynamic_cast of null gives null.
  const auto* itemField = dynamic_cast<const DataItemDataField*>(field);
  const BaseIntrusivePtr<DataItem> item = itemField != nullptr ? itemField->getDataItem() : nullptr;
  if (!item) {
    hostLog(vimo::zym2::kLogError,
            "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API "
            "benutzt werden!");
    return;
  }
  const std::unique_ptr<DataItemPropertyIterator> properties(item->getPropertyIterator());
  for (std::size_t position = 0; properties->hasNext(); ++position) {
    // Items of any size share published_ here; where the name at a position differs,
    // publishProperty replaces the entry.
    publishProperty(*store, published_, position, properties->next());
  }
}

void PropertyPublisherAttendant::publishProperty(FormatStateVariables& store, std::vector<Published>& entries,
                                                 std::size_t position, const DataItemProperty& property) {
  // The property at this place is the last item's as a rule.
  const Published& published = position < entries.size() && sameName(entries[position].property, property.name)
                                   ? entries[position]
                                   : publishedAt(entries, position, property.name);
  // A null name means that none could be found, which is logged each time, even from the cache. A
  // name with `exported` false is skipped silently.
  if (published.name == nullptr) {
    hostLog(vimo::zym2::kLogError, classicText("Fehlende Information, worunter die Property [", property.name,
                                               "] veroeffentlicht werden soll - wird ignoriert"));
    return;
  }
  if (published.exported) {
    publish(store, *published.name, property);
  }
}

const PropertyPublisherAttendant::Published& PropertyPublisherAttendant::publishedAt(std::vector<Published>& entries,
                                                                                     std::size_t position,
                                                                                     const std::string& property) {
  // Growing may move the entries and invalidate references to them, so publishProperty takes its
  // reference from this call's result.
  if (position >= entries.size()) entries.resize(position + 1);
  Published& entry = entries[position];
  // Copied, since the entry outlives the item whose property it came from.
  entry.property = property;
  std::string scratch;
  const std::string* text = publishName(property, scratch);
  entry.name = nullptr;
  entry.exported = text != nullptr && *text != kWirdNichtExportiert;
  if (text != nullptr) {
    const auto& table = publishVariables();
    const auto known = table.find(*text);
    // Names outside the static table, such as "feld.index.3" or names passed through, are made
    // once in ownNames_ and reused. Entries point into that map, so nothing may be erased from it
    // while they are in use.
    entry.name = known != table.end() ? &known->second : &ownNames_.try_emplace(*text, *text).first->second;
  }
  return entry;
}

}  // namespace vimo::print2
