// The print data of one payload block: the view of the block that the
// renderer and the print classes read while its PDF is made.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/print/PrintFacts.hpp"
#include "host/IDefdatenService.hpp"
#include "host/IPrintDaten.hpp"
#include "host/IProcessingParameters.hpp"
#include "rules-runtime/core/DarstellungsInformation.hpp"

namespace kelbonrules_54_0 {
class IMetaFeld;
class ITQValidator;
}  // namespace kelbonrules_54_0

namespace vimo::zym2 {

// Answers values by occurrence and field properties from the form's model
// (the validator's getMeta). Every pointer given is borrowed and must outlive
// the object; the block is changed by the constructor only. Field occurrences
// passed in must be this block's ZYMIdentifiers; any other reads as absent.
//
// Construction with a validator renumbers the block's repeated groups: for
// every container of the model whose first index field gives positions (the
// enumeration values in their order, else the values found in the block
// sorted, as numbers for a "Zahl" field), missing index values get the index
// field's "SValue" default, and every value's repetition index of that
// container becomes its index value's position; the Usb of a value whose
// field has a "HierarchyLevel4UsbMapping" becomes the deepest index value
// read as an int, else that index of the repetitions. RABE ReferenzIds follow
// their values. Where two values end with the same identifier, the first in
// identifier order stays. An index value without position keeps the
// occurrence's own index. Throws the conversion error of
// vimo::util::fromString<long> for a "Zahl" index value that is no integer
// and std::out_of_range for a Usb level past the indices.
//
// Without validator nothing is renumbered and every property lookup answers
// as for a field the model does not know (without the log line).
//
// `facts`, when given, holds the print facts of the validator's model read
// once for the process (it must be that model's table), and what the
// renumbering reads of the model; the fields it lacks are read from the
// model once per block.
class PrintDaten : public vimo::plugin2::iface::IPrintDaten {
 public:
  PrintDaten(ZYMDaten& block, int index, int count, const kelbonrules_54_0::ITQValidator* validator,
             vimo::plugin2::iface::IProcessingParameters* parameters, std::string pdfName,
             const vimo::plugin2::iface::IDefdatenService* defdaten, const PrintFactsTable* facts = nullptr);
  ~PrintDaten() override;
  PrintDaten(const PrintDaten&) = delete;
  PrintDaten& operator=(const PrintDaten&) = delete;

  using IPrintIdentifier = vimo::plugin2::iface::IPrintIdentifier;
  using IPrintDatenIterator = vimo::plugin2::iface::IPrintDatenIterator;

  std::string getWert(const IPrintIdentifier* occurrence) const override;
  IPrintDatenIterator* createIterator() const override;
  std::string getIdentifierText(const IPrintIdentifier* occurrence) const override;
  // "" while the SB/KZ switch is set and when the model does not know the
  // field (logged at level 3 unless the name's second character is '_').
  std::string getKennzahl(const IPrintIdentifier* occurrence) const override;
  std::string getFeldtyp(const IPrintIdentifier* occurrence) const override;
  std::string getSachbereich(const IPrintIdentifier* occurrence) const override;
  // The display text of an enumeration key; the value itself for another
  // field type (logged at level 2), an undefined key (level 3) or a field the
  // model does not know.
  std::string getOberflaechenwert(const std::string& fieldName, const std::string& value) const override;
  std::string getSonderdruck(const IPrintIdentifier* occurrence) const override;
  std::string getFormat(const IPrintIdentifier* occurrence) const override;
  // -1 when the field has no decimal places set, 0 when the model does not
  // know it.
  int getNachkommastellen(const IPrintIdentifier* occurrence) const override;
  std::string getReferenzId(const IPrintIdentifier* occurrence) const override;
  // Both always false.
  bool isNachdruck() const override { return false; }
  bool isEntwurf() const override { return false; }
  bool isQ77DV() const override;
  bool hasRabeDaten() const override;
  vimo::plugin2::iface::IProcessingParameters* getProcessingParameters() const override { return parameters_; }
  const vimo::plugin2::iface::IDefdatenService* getDefdatenService() const override { return defdaten_; }
  vimo::plugin2::iface::INutzdatenblockTh12* getNutzdatenblock() const override { return block_; }
  // Both answer false for an id without '/': it has no occurrence.
  bool findField(const std::string& path, std::shared_ptr<IPrintDatenIterator>& iterator) const override;
  bool hasField(const std::string& path) const override;
  // False when the model knows no such field (or there is no validator).
  bool getPfadName(const std::string& fieldName, std::string& path) const override;
  int getIndex() const override { return index_; }
  int getAnzahl() const override { return count_; }
  std::string getPdfName() const override { return pdfName_; }
  void setOhneSbKz(int ohneSbKz) override { ohneSbKz_ = ohneSbKz; }
  // Throws vimo::print2::AbortPrintException "Feld \"name\" ist nicht in
  // Daten vorhanden oder ist nicht eindeutig." when the name has no path;
  // "" for a known field without value.
  std::string getEindeutigenWert(const std::string& fieldName) const override;
  // True for a field whose facts the model gave whole: every property read
  // and its Sachbereich and Kennzahl by its own rules (no reference index
  // field); such a field's getters neither log nor throw.
  bool isFieldKnown(const std::string& fieldName) const override;

  // The occurrence's path.
  virtual std::string getName(const IPrintIdentifier* occurrence) const;

 private:
  // The facts of the field of that name; null when the model does not know
  // it (logged when asked) or there is no validator.
  const FieldPrintFacts* factsOf(const std::string& name, bool logMissing) const;
  std::string sbKz(const IPrintIdentifier* occurrence, bool kennzahl) const;
  // The facts of the occurrence's field, as factsOf with the log line.
  const FieldPrintFacts* factsOf(const IPrintIdentifier* occurrence) const;
  class FirstOccurrence;
  // The identifier the path's first occurrence has, borrowing the path; none
  // for a path without '/'.
  std::optional<FirstOccurrence> firstIdentifier(const std::string& path) const;

  ZYMDaten* block_;
  int index_;
  int count_;
  const kelbonrules_54_0::ITQValidator* validator_;
  vimo::plugin2::iface::IProcessingParameters* parameters_;
  const vimo::plugin2::iface::IDefdatenService* defdaten_;
  std::string pdfName_;
  int ohneSbKz_ = 0;
  kelbonrules_54_0::DarstellungsInformation darstellung_;
  const PrintFactsTable* facts_;
  // The facts per field name asked so far that the table lacks: a field is
  // asked for each of its properties. One block's print runs on one thread.
  mutable std::unordered_map<std::string, FieldPrintFacts> blockFacts_;
  // The name asked last and its facts: the properties of one occurrence are
  // asked one after the other.
  mutable std::string lastName_;
  mutable const FieldPrintFacts* lastFacts_ = nullptr;
  // The model's Q77DV switch, read on the first ask.
  mutable std::optional<bool> q77dv_;
  // Room for the key of a Sachbereich and Kennzahl lookup, and the indices
  // of a first occurrence (all 1).
  mutable std::vector<long> sbKzKey_;
  mutable std::vector<int> firstIndices_;
  // The last Sachbereich and Kennzahl looked up by a field's own rules: the
  // field's facts (null for none), the occurrence's indices and the answer.
  mutable const FieldPrintFacts* sbKzFacts_ = nullptr;
  mutable std::vector<int> sbKzIndices_;
  mutable const std::pair<std::string, std::string>* sbKzAnswer_ = nullptr;
};

}  // namespace vimo::zym2
