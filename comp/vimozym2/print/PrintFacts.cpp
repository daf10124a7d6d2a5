/*
 * Copies the properties that printing needs from a form model's fields into plain facts, so that
 * later lookups need not ask the model again. The PrintFactsTable constructor runs
 * readFieldPrintFacts for each text; that finds the field and reads every property in its own
 * guarded step, so one failing read leaves the others usable. A failure is not reported here: it
 * shows as a false flag or an unset optional, which sends the reader back to the model. sbKzOf
 * later answers from the stored rules alone, without the field.
 */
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
#include "rules-runtime/meta/MetaFeld.hpp"

namespace vimo::zym2 {

namespace {

using FieldKeys = kelbonrules_54_0::MetaFeldKeys;

// Reads one property into `value`; `read` stays false when the model throws,
// so that the caller asks again and the exception reaches it then.
template <typename T, typename Read>
void readOnce(std::optional<T>& value, bool& read, Read readProperty) {
  try {
    // The flag is set only after the assignment, so it is never true beside a half-read value.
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
    // The depth is raised to at least 1 before the cast, as a negative number would wrap to a huge
    // unsigned one.
    facts.indexDepth = static_cast<std::size_t>(std::max<std::int64_t>(detail::pathDepth(facts.indexPath), 1));
    facts.indexField = *indexField;
  }
  // Set without an index field too: the flag says that the question is answered, not that a field
  // was found.
  facts.indexRead = true;
}

// The rules of a field of the model's own kind, read as it reads them;
// nothing when a property has a type it would not read or the field has a
// reference index field.
std::optional<SbKzRules> readSbKzRules(const kelbonrules_54_0::IMetaFeld& field) {
  if (dynamic_cast<const kelbonrules_54_0::MetaFeld*>(&field) == nullptr) return std::nullopt;
  // The pointer form of any_cast answers null for another type instead of throwing. The results
  // point into values the field holds, so the table is not copied.
  const auto* maxIndices = boost::any_cast<std::vector<long>>(&field.getWert(std::string(FieldKeys::KEY_MaxIndices)));
  const auto* table = boost::any_cast<SbKzRules::Table>(&field.getWert(std::string(FieldKeys::KEY_SbKz)));
  const auto* reference = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(
      &field.getWert(std::string(FieldKeys::KEY_IndexFieldRequired4SbKzQuery)));
  if (maxIndices == nullptr || table == nullptr || reference == nullptr) return std::nullopt;
  // A reference field's value picks an index: those rules stay the model's.
  if (*reference != nullptr) return std::nullopt;
  SbKzRules rules;
  // A null table is a known answer (no entries), unlike an unset result, which means that the
  // field must be asked.
  rules.table = table->empty() ? nullptr : table;
  rules.maxIndices = *maxIndices;
  // Optional: without this list no level is fixed to index 1, and the rules still count as read.
  if (const auto* repetition1 =
          boost::any_cast<std::vector<long>>(&field.getWert(std::string(FieldKeys::KEY_SbKzRepetition1)))) {
    rules.repetition1 = *repetition1;
  }
  return rules;
}

FieldPrintFacts readFieldPrintFacts(const kelbonrules_54_0::IMetaDatenartVZApp& meta, const std::string& name) {
  FieldPrintFacts facts;
  facts.field = detail::findMetaFeld(meta, name);
  // The constructor stores this entry as well, so find can answer facts whose field is null.
  if (facts.field == nullptr) return facts;
  const kelbonrules_54_0::IMetaFeld& field = *facts.field;
  readOnce(facts.format, facts.formatRead, [&] { return detail::textProperty(field, FieldKeys::KEY_Format); });
  readOnce(facts.feldtyp, facts.feldtypRead, [&] { return detail::textProperty(field, FieldKeys::KEY_Feldtyp); });
  readOnce(facts.sonderdruck, facts.sonderdruckRead,
           [&] { return detail::textProperty(field, FieldKeys::KEY_Sonderdruck); });
  readOnce(facts.nachkommastellen, facts.nachkommastellenRead,
           [&] { return detail::intProperty(field, FieldKeys::KEY_Nachkommastellen); });
  try {
    facts.sbKz = readSbKzRules(field);
  } catch (...) {
    facts.sbKz.reset();
  }
  try {
    readIndexField(field, facts);
  } catch (...) {
    // The path may already be filled when a later step throws, so all three go back to their
    // defaults; indexRead is still false, being set last.
    facts.indexField = nullptr;
    facts.indexPath.clear();
    facts.indexDepth = 1;
  }
  return facts;
}

const std::pair<std::string, std::string>* sbKzOf(const SbKzRules& rules, const std::vector<int>& indices,
                                                  const std::string& referenzWert, std::vector<long>& key) {
  // With maxIndices {3, 5} and repetition1 {1}, the indices {2, 4} pass the range check, become
  // the key {2, 1} and are looked up as that; {2, 6} answers null because 6 exceeds 5.
  if (rules.table == nullptr || indices.size() != rules.maxIndices.size()) return nullptr;
  key.assign(indices.begin(), indices.end());
  for (std::size_t level = 0; level < key.size(); ++level) {
    if (key[level] < 1 || key[level] > rules.maxIndices[level]) return nullptr;
  }
  if (!referenzWert.empty()) return nullptr;
  // Must follow the range check: done earlier, it would turn the invalid {2, 6} into the valid key
  // {2, 1}.
  for (const long level : rules.repetition1) {
    if (level >= 0 && static_cast<std::size_t>(level) < key.size()) key[static_cast<std::size_t>(level)] = 1;
  }
  const auto found = rules.table->find(key);
  return found == rules.table->end() ? nullptr : &found->second;
}

PrintFactsTable::PrintFactsTable(const kelbonrules_54_0::IMetaDatenartVZApp& meta, const std::set<std::string>& texts)
    : meta_(&meta) {
  try {
    repetitionPlan_ = detail::readRepetitionPlan(meta);
  } catch (...) {
    repetitionPlan_.reset();
  }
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
