// What the print data read of a field of the form's model, read once: the
// field's print facts, and a table of them for every text the model knows.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comp/vimozym2/print/detail/RepetitionRenumbering.hpp"

namespace kelbonrules_54_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
}  // namespace kelbonrules_54_0

namespace vimo::zym2 {

// How a field of the model's own kind without reference index field gives an
// occurrence its Sachbereich and Kennzahl: its table by repetition indices,
// one index per level up to `maxIndices`, where the levels of `repetition1`
// always read index 1.
struct SbKzRules {
  using Table = std::map<std::vector<long>, std::pair<std::string, std::string>>;

  // Null for an empty table: no occurrence has either.
  const Table* table = nullptr;
  std::vector<long> maxIndices;
  std::vector<long> repetition1;
};

// The Sachbereich (first) and Kennzahl (second) of the occurrence with these
// indices and reference value, as the field's model answers them; null when
// it has neither there (always with a reference value). `key` is room for
// the table's key, which a caller may keep for the next call.
const std::pair<std::string, std::string>* sbKzOf(const SbKzRules& rules, const std::vector<int>& indices,
                                                  const std::string& referenzWert, std::vector<long>& key);

// The properties of one field as the print data answer them. A property the
// model holds with an unexpected type is left unread (its flag false): the
// reader asks the model again, which throws as it always did.
struct FieldPrintFacts {
  // Null: the model knows no field of that text.
  const kelbonrules_54_0::IMetaFeld* field = nullptr;
  std::optional<std::string> format;
  std::optional<std::string> feldtyp;
  std::optional<std::string> sonderdruck;
  std::optional<int> nachkommastellen;
  bool formatRead = false;
  bool feldtypRead = false;
  bool sonderdruckRead = false;
  bool nachkommastellenRead = false;
  // The index field whose value the Sachbereich and Kennzahl depend on (null:
  // none), its path and the number of indices up to its level (at least 1).
  const kelbonrules_54_0::IMetaFeld* indexField = nullptr;
  std::string indexPath;
  std::size_t indexDepth = 1;
  bool indexRead = false;
  // The field's Sachbereich and Kennzahl rules, read when the field is one
  // of the model's own kind without reference index field; unset otherwise
  // (the field is asked each time).
  std::optional<SbKzRules> sbKz;
};

// Reads the index field facts of the field into `facts` (indexRead true);
// throws what the model throws for them.
void readIndexField(const kelbonrules_54_0::IMetaFeld& field, FieldPrintFacts& facts);

// The facts of the model's field of that path or name (findMetaFeld's
// answer). Never throws for a property of the wrong type (see above).
FieldPrintFacts readFieldPrintFacts(const kelbonrules_54_0::IMetaDatenartVZApp& meta, const std::string& name);

// The facts of the model's fields by the texts they are looked up by (the
// paths and names the model knows), read when the table is made and never
// changed after: it is shared by every print of the process without a lock.
// A text whose lookup throws stays out. The model must outlive the table.
class PrintFactsTable {
 public:
  PrintFactsTable(const kelbonrules_54_0::IMetaDatenartVZApp& meta, const std::set<std::string>& texts);

  const kelbonrules_54_0::IMetaDatenartVZApp& getMeta() const { return *meta_; }
  // The facts of the text; null for a text the table does not hold (the
  // model may still know it).
  const FieldPrintFacts* find(const std::string& name) const;
  // What the renumbering of a block reads of the model; null when reading it
  // threw (every block then reads the model and meets the exception).
  const detail::RepetitionPlan* getRepetitionPlan() const { return repetitionPlan_ ? &*repetitionPlan_ : nullptr; }

 private:
  const kelbonrules_54_0::IMetaDatenartVZApp* meta_;
  std::unordered_map<std::string, FieldPrintFacts> facts_;
  std::optional<detail::RepetitionPlan> repetitionPlan_;
};

}  // namespace vimo::zym2
