// What the print data read of a field of the form's model, read once: the
// field's print facts, and a table of them for every text the model knows.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace kelbonrules_54_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
}  // namespace kelbonrules_54_0

namespace vimo::zym2 {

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
  // The number of indices an occurrence has Sachbereich and Kennzahl for,
  // none when the field has no such occurrence at all; unset when the model
  // does not tell (it is asked each time then).
  bool sbKzKnown = false;
  std::optional<std::size_t> sbKzLevels;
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

 private:
  const kelbonrules_54_0::IMetaDatenartVZApp* meta_;
  std::unordered_map<std::string, FieldPrintFacts> facts_;
};

}  // namespace vimo::zym2
