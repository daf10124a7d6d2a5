// What the host's print engine reads of a payload block: its field
// occurrences, their values and the properties of their fields.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vimo::plugin2::iface {

class IDefdatenService;
class INutzdatenblockTh12;
class IProcessingParameters;

// One field occurrence: its path, one 1-based repetition index per path level,
// its Usb number (-2 for none) and the delivery index. Owned by the block that
// hands it out; never deleted through this interface.
class IPrintIdentifier {
 public:
  virtual const std::string& getName() const = 0;
  virtual const std::vector<int>& getIndices() const = 0;
  virtual int getUsb() const = 0;
  virtual const std::string& getIndexLieferung() const = 0;

 protected:
  ~IPrintIdentifier() = default;
};

// Cursor over the values of a block in identifier order; the caller of the
// block's operation that creates it deletes it. Loop form: while hasNext():
// read, then next().
class IPrintDatenIterator {
 public:
  virtual ~IPrintDatenIterator() = default;

  // True while the cursor stands on a value.
  virtual bool hasNext() const = 0;
  virtual void next() = 0;
  virtual const IPrintIdentifier* getIdentifier() const = 0;
  virtual std::string getWert() const = 0;
};

// One thread at a time: the print data of one payload block, made by the
// plug-in for one rendering call and borrowed by the renderer and the print
// classes for that call, on its thread. A
// field occurrence passed in must be one that this block's iterators handed
// out. Field names are field paths or the model's field names.
class IPrintDaten {
 public:
  virtual ~IPrintDaten() = default;

  // The value of the occurrence; "" when the block holds none.
  virtual std::string getWert(const IPrintIdentifier* occurrence) const = 0;
  // A new iterator over all values in identifier order, owned by the caller.
  virtual IPrintDatenIterator* createIterator() const = 0;
  // The display text of the occurrence.
  virtual std::string getIdentifierText(const IPrintIdentifier* occurrence) const = 0;
  // Field properties from the form's model; "" (or the stated number) when
  // the model does not know the field.
  virtual std::string getKennzahl(const IPrintIdentifier* occurrence) const = 0;
  virtual std::string getFeldtyp(const IPrintIdentifier* occurrence) const = 0;
  virtual std::string getSachbereich(const IPrintIdentifier* occurrence) const = 0;
  // The display text of an enumeration key of the field; the value itself
  // when there is none.
  virtual std::string getOberflaechenwert(const std::string& fieldName, const std::string& value) const = 0;
  virtual std::string getSonderdruck(const IPrintIdentifier* occurrence) const = 0;
  virtual std::string getFormat(const IPrintIdentifier* occurrence) const = 0;
  // -1 when the field gives none, 0 when the model does not know it.
  virtual int getNachkommastellen(const IPrintIdentifier* occurrence) const = 0;
  // The RABE reference of the occurrence; "" for none.
  virtual std::string getReferenzId(const IPrintIdentifier* occurrence) const = 0;
  // Whether the print is a reprint, and whether it is a draft.
  virtual bool isNachdruck() const = 0;
  virtual bool isEntwurf() const = 0;
  // Whether the form's model counts every path level as an index level.
  virtual bool isQ77DV() const = 0;
  // True when the block carries RABE data.
  virtual bool hasRabeDaten() const = 0;
  // The request's parameters and the host's tax-number master data, borrowed.
  virtual IProcessingParameters* getProcessingParameters() const = 0;
  virtual const IDefdatenService* getDefdatenService() const = 0;
  // The payload block itself, borrowed.
  virtual INutzdatenblockTh12* getNutzdatenblock() const = 0;
  // True and `iterator` set to a new iterator from the field's first
  // occurrence to the end of the block; false (`iterator` untouched) when the
  // block holds no value for that occurrence.
  virtual bool findField(const std::string& path, std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
  // True when the block holds a value for the field's first occurrence.
  virtual bool hasField(const std::string& path) const = 0;
  // True and `path` set to the field's path; false when the model knows no
  // such field.
  virtual bool getPfadName(const std::string& fieldName, std::string& path) const = 0;
  // The block's number in the printed list, from 0, and the list's length.
  virtual int getIndex() const = 0;
  virtual int getAnzahl() const = 0;
  virtual std::string getPdfName() const = 0;
  // Non-zero: Kennzahl and Sachbereich answer "" from now on.
  virtual void setOhneSbKz(int ohneSbKz) = 0;
  // The value of the field's first occurrence; throws when the field has no
  // path (see the implementation).
  virtual std::string getEindeutigenWert(const std::string& fieldName) const = 0;
  // True when the property getters (getFormat, getSachbereich, getKennzahl,
  // getFeldtyp, getNachkommastellen, getReferenzId, getSonderdruck) answer for
  // every occurrence of the field without logging and without throwing, so
  // that a host that only wants a value need not ask them; false when they
  // might, or when the print data cannot tell (the default).
  virtual bool isFieldKnown(const std::string& fieldName) const {
    static_cast<void>(fieldName);
    return false;
  }
};

}  // namespace vimo::plugin2::iface
