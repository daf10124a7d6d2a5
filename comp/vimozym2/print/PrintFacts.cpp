#include "comp/vimozym2/print/PrintFacts.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "comp/vimozym2/print/detail/PrintMeta.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaKeys.hpp"

namespace vimo::zym2 {

namespace {

using FieldKeys = kelbonrules_54_0::MetaFeldKeys;

// Reads one property into `value`; `read` stays false when the model throws,
// so that the caller asks again and the exception reaches it then.
template <typename T, typename Read>
void readOnce(std::optional<T>& value, bool& read, Read readProperty) {
  try {
    value = readProperty();
    read = true;
  } catch (...) {
    value.reset();
  }
}

}  // namespace

void readIndexField(const kelbonrules_54_0::IMetaFeld& field, FieldPrintFacts& facts) {
  const boost::any& reference = field.getWert(std::string(FieldKeys::KEY_IndexFieldRequired4SbKzQuery));
  const auto* indexField = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(&reference);
  if (indexField != nullptr && *indexField != nullptr) {
    facts.indexPath = detail::textProperty(**indexField, FieldKeys::KEY_PfadName).value_or("");
    facts.indexDepth = static_cast<std::size_t>(std::max<std::int64_t>(detail::pathDepth(facts.indexPath), 1));
    facts.indexField = *indexField;
  }
  facts.indexRead = true;
}

// What the field's Sachbereich and Kennzahl table tells without an
// occurrence: an empty table answers "" for every occurrence, and one for a
// number of indices "" for every other number.
void readSbKzShape(const kelbonrules_54_0::IMetaFeld& field, FieldPrintFacts& facts) {
  using SbKzTable = std::map<std::vector<long>, std::pair<std::string, std::string>>;
  const auto* levels = boost::any_cast<std::vector<long>>(&field.getWert(std::string(FieldKeys::KEY_MaxIndices)));
  const auto* table = boost::any_cast<SbKzTable>(&field.getWert(std::string(FieldKeys::KEY_SbKz)));
  if (levels == nullptr || table == nullptr) return;
  if (!table->empty()) facts.sbKzLevels = levels->size();
  facts.sbKzKnown = true;
}

FieldPrintFacts readFieldPrintFacts(const kelbonrules_54_0::IMetaDatenartVZApp& meta, const std::string& name) {
  FieldPrintFacts facts;
  facts.field = detail::findMetaFeld(meta, name);
  if (facts.field == nullptr) return facts;
  const kelbonrules_54_0::IMetaFeld& field = *facts.field;
  readOnce(facts.format, facts.formatRead, [&] { return detail::textProperty(field, FieldKeys::KEY_Format); });
  readOnce(facts.feldtyp, facts.feldtypRead, [&] { return detail::textProperty(field, FieldKeys::KEY_Feldtyp); });
  readOnce(facts.sonderdruck, facts.sonderdruckRead,
           [&] { return detail::textProperty(field, FieldKeys::KEY_Sonderdruck); });
  readOnce(facts.nachkommastellen, facts.nachkommastellenRead,
           [&] { return detail::intProperty(field, FieldKeys::KEY_Nachkommastellen); });
  try {
    readSbKzShape(field, facts);
  } catch (...) {
    facts.sbKzKnown = false;
    facts.sbKzLevels.reset();
  }
  try {
    readIndexField(field, facts);
  } catch (...) {
    facts.indexField = nullptr;
    facts.indexPath.clear();
    facts.indexDepth = 1;
  }
  return facts;
}

PrintFactsTable::PrintFactsTable(const kelbonrules_54_0::IMetaDatenartVZApp& meta, const std::set<std::string>& texts)
    : meta_(&meta) {
  for (const std::string& text : texts) {
    // A text whose lookup throws stays out: its reader asks the model and
    // meets the exception there.
    try {
      facts_.emplace(text, readFieldPrintFacts(meta, text));
    } catch (...) {
    }
  }
}

const FieldPrintFacts* PrintFactsTable::find(const std::string& name) const {
  const auto found = facts_.find(name);
  return found == facts_.end() ? nullptr : &found->second;
}

}  // namespace vimo::zym2
