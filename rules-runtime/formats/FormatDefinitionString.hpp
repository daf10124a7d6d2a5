// The format definition of text fields: free texts and enumerations.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormatDefinitionDaten.hpp"
#include "rules-runtime/formats/ITableCache.hpp"
#include "rules-runtime/values/WholeValueExpression.hpp"

namespace kelbonrules_54_0 {

// Format of the text fields, in four kinds, one constructor each:
// - free text ("String"): an optional pattern with its own error text,
//   lengths in code points, line breaks allowed or not, and a mark that the
//   formal check takes the value unchecked;
// - closed enumeration ("Enumeration"): the allowed values, optionally with
//   display texts ("Oberflaechenwerte") and category texts per value;
// - open enumeration ("NichtAbgeschlosseneEnumeration"): proposed values that
//   do not restrict the value, and a maximum length;
// - table enumeration (also "Enumeration"): values, display texts and
//   categories drawn from a table of the table cache.
// Immutable after construction.
class FormatDefinitionString : public IFormatDefinition {
 public:
  // The category texts of each value: value to (category name to text).
  using KategorieWerte = std::map<std::string, std::map<std::string, std::string>>;
  // One row of a table enumeration: the columns whose names begin with the
  // value column's name, to their cell.
  using TabellenZeile = std::map<std::string, std::string>;

  // Each constructor reads its record and keeps no reference to it.
  explicit FormatDefinitionString(const FormatDefinitionDatenString& daten);
  // Throws std::out_of_range "invalid vector subscript" when the record gives
  // category names and fewer category texts than values times categories.
  explicit FormatDefinitionString(const FormatDefinitionDatenEnumeration& daten);
  explicit FormatDefinitionString(const FormatDefinitionDatenOffeneEnumeration& daten);
  // Keeps a pointer into cache, which must outlive the format. Throws
  // std::out_of_range "invalid map<K, T> key" for a table, value column or
  // category column the cache lacks, std::invalid_argument "Inconsistent
  // table for columns <value column> and <display column>" when the display
  // column has another number of cells, and std::out_of_range "invalid
  // vector subscript" for a row of the value column that another column it
  // reads lacks (a header that repeats a name makes such columns).
  FormatDefinitionString(const FormatDefinitionDatenTabellenEnumeration& daten, const ITableCache& cache);

  // In this order, the first failing step reporting its finding through
  // reportFormalError (result FORMAL_ERROR): a line feed or carriage return
  // where line breaks are not allowed (id 48, "stringMitNewline"); with
  // "\r\n" read as one line feed, the pattern over the whole value, or
  // else, for a closed or table enumeration, membership of the value (of
  // its display text when the converter converts enumerations), both
  // "stringFalschesMuster" with the error text's "$Feld.Wert$" and "$Feld$"
  // filled; the length in code points (a text that is not valid UTF-8
  // counts its bytes) against the minimum (id 46, "stringZuKurz") and the
  // maximum (id 47, "stringZuLang"). VALID when none fails. The validation
  // view is not read. Throws what the pattern throws (a text that does not
  // compile; a matcher at PCRE2's limits).
  std::int32_t check(FormatCheckContext& context, const IMetaDataValidierung& validierung) const override;

  // "MinLaenge" and "MaxLaenge" (int), "Feldtyp" and "Fehlertext" (text),
  // "EnumerationWerte" and "EnumerationOberflaechenwerte" (vector of texts),
  // "EnumerationCategoryValues" (KategorieWerte), "SValue" (text, only for
  // an "Enumeration" that has one); empty where the kind has none.
  const boost::any& getWert(const std::string& key) const override;

  // The empty text.
  std::string getLeerwertText(const IMetaDataValidierung& validierung,
                              const DarstellungsInformation* darstellung) const override;

  std::int32_t getFormatTyp() const override { return formatTyp::STRING; }

  // With display texts and a converter that converts enumerations: a value
  // to its display text (toDisplay) or a display text to its value. Every
  // text without a partner, and every value in all other cases, comes back
  // unchanged.
  std::string convert(const std::string& value, const DarstellungsKonverter* konverter, bool toDisplay,
                      const IDefdatenSteuernummer* defdaten) const override;

  // A closed or table enumeration orders by position in its value list, a
  // text outside the list after all of them; other kinds compare bytes
  // upper-cased in the classic locale, a prefix first.
  std::int32_t compare(const std::string& a, const std::string& b) const override;

  // Whether the formal check takes the value without checking it.
  bool isUngeprueft() const { return ungeprueft_; }
  // The lengths the field description answers for a free-text field.
  std::int32_t getMetaMinLaenge() const { return metaMinLaenge_; }
  std::int32_t getMetaMaxLaenge() const { return metaMaxLaenge_; }
  // The record's error text, or the catalogue text of id 97 when it has none
  // ("Das Feld '$Feld$' enthält einen ungültigen Wert.").
  std::string getFehlertext() const;
  // The value-column cells of the table rows whose category cells are
  // exactly path; empty for another path and for a format without table.
  std::set<std::string> getKategorieWerte(const std::vector<std::string>& path) const;
  // With a table: the cell of the column "<value column>.<name>" in the row
  // of the value's first occurrence; "" when the value or the column is not
  // there. Without a table: the value's category text of that name, or "".
  // Valid as long as the format (and its table). Throws std::out_of_range
  // "invalid vector subscript" for a column shorter than that row.
  const std::string& getTabellenText(const std::string& value, const std::string& name) const override;
  // The value column of a table enumeration ("" otherwise).
  const std::string& getSpalte() const { return spalte_; }
  // The category names of a closed enumeration, or the category column names
  // of a table enumeration.
  const std::vector<std::string>& getKategorieSpalten() const { return kategorieSpalten_; }

 private:
  // A free-text format with all its limits unset; the constructors fill in
  // what their kind has.
  FormatDefinitionString(const std::string& feldtyp, std::int32_t minLaengePruefung, std::int32_t maxLaengePruefung,
                         std::string muster);

  void setWerte(std::vector<std::string> werte);
  void setOberflaechenwerte(std::vector<std::string> oberflaechenwerte);
  void addAnzeigePaar(const std::string& wert, const std::string& anzeige);
  void readTable(const FormatDefinitionDatenTabellenEnumeration& daten, const ITableCache& cache);
  bool isGeschlosseneEnumeration() const;
  bool isAllowedValue(const std::string& wert, const FormatCheckContext& context) const;

  boost::any feldtyp_;
  bool offen_ = false;  // "NichtAbgeschlosseneEnumeration"
  std::int32_t minLaengePruefung_;
  boost::any minLaenge_;
  std::int32_t maxLaengePruefung_;
  boost::any maxLaenge_;
  std::int32_t metaMinLaenge_ = -1;
  std::int32_t metaMaxLaenge_ = -1;
  WholeValueExpression muster_;
  std::string fehlertext_;
  boost::any fehlertextWert_;
  bool mehrzeilig_ = false;
  bool ungeprueft_ = false;
  boost::any werte_;
  std::size_t anzahlWerte_ = 0;
  boost::any oberflaechenwerte_;
  std::unordered_set<std::string> anzeigemenge_;  // the texts of oberflaechenwerte_
  std::map<std::string, std::string> wertZuOberflaeche_;
  std::map<std::string, std::string> oberflaecheZuWert_;
  KategorieWerte kategorieWerte_;
  boost::any kategorieWerteWert_;
  std::string sValue_;
  boost::any sValueWert_;
  const ITableCache::Table* tabelle_ = nullptr;
  std::map<std::vector<std::string>, std::vector<TabellenZeile>> tabellenZeilen_;
  std::vector<std::string> kategorieSpalten_;
  std::string spalte_;
  std::string anzeigeSpalte_;
  std::unordered_set<std::string> wertemenge_;
  std::unordered_map<std::string, std::size_t> positionen_;  // first index of each value
};

}  // namespace kelbonrules_54_0
