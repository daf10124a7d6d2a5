// A data field as the renderer hands it to the print classes: one field
// occurrence of the block being printed with the properties of its field,
// and the data item that carries those properties by name.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/print/BaseObject.hpp"

namespace vimo::print2 {

// What a data field knows. Absent facts: empty texts, -1 numbers.
struct DataFieldInfo {
  std::string feldkennung{};          // the field's identifier (its path)
  std::string wert{};                 // the value text
  std::string format{};               // the field's format ("JJJJ", "ha/a/m", ...)
  std::string sachbereich{};          // the subject area ("Sachbereich"), empty for none
  std::string kennzahl{};             // the code number ("Kennzahl"), empty for none
  std::string datumsformat{};         // the date format ("TTMM", "JJJJMMTT", ...)
  std::string feldtypVordefiniert{};  // the predefined type ("Steuernummer", ...)
  std::string feldformat{};           // the field type name, the key of the formatters
  int mzi = -1;                       // the repetition number ("MZI"), -1 for none
  int untersachbereich = -1;          // the sub-area ("Untersachbereich"), -1 for none
  int anzahlNachkommastellen = -1;    // decimal places, -1 when not given
  bool rabeMarkierung = false;        // the field carries a RABE reference
};

// The kinds of a data item's property.
inline constexpr int kPropertyString = 1;
inline constexpr int kPropertyInt = 2;
inline constexpr int kPropertyUnsigned = 3;

// One property of a data item; only the value of its kind is meaningful.
struct DataItemProperty {
  std::string name{};
  int type = kPropertyString;
  std::string stringValue{};
  int intValue = 0;
  unsigned unsignedValue = 0;
};

// A plain data field: answers what its info holds.
class DataField : public BaseObject {
 public:
  explicit DataField(DataFieldInfo info) : info_(std::move(info)) {}

  virtual const std::string& getFeldkennung() const { return info_.feldkennung; }
  virtual const std::string& getWert() const { return info_.wert; }
  virtual const std::string& getFormat() const { return info_.format; }
  virtual const std::string& getSachbereich() const { return info_.sachbereich; }
  virtual const std::string& getKennzahl() const { return info_.kennzahl; }
  virtual int getMzi() const { return info_.mzi; }
  virtual int getUntersachbereich() const { return info_.untersachbereich; }
  virtual int getAnzahlnachkommastellen() const { return info_.anzahlNachkommastellen; }
  virtual const std::string& getDatumsformat() const { return info_.datumsformat; }
  virtual bool hasMzi() const { return info_.mzi >= 0; }
  virtual bool hasSachbereich() const { return !info_.sachbereich.empty(); }
  virtual bool hasKennzahl() const { return !info_.kennzahl.empty(); }
  virtual bool hasRabeMarkierung() const { return info_.rabeMarkierung; }
  virtual bool hasUntersachbereich() const { return info_.untersachbereich >= 0; }
  virtual const std::string& getFeldtypVordefiniert() const { return info_.feldtypVordefiniert; }
  virtual const std::string& getFeldformat() const { return info_.feldformat; }
  // The properties its data item yields, in their order, when the field
  // holds them itself: they are read without an item and an iterator made
  // for the ask. Valid until the field is read anew; null for a field that
  // does not hold them (its item, if any, is asked then).
  virtual const std::vector<DataItemProperty>* getHeldProperties() const { return nullptr; }

  const DataFieldInfo& getInfo() const { return info_; }

 protected:
  // A derived field that is given new facts.
  DataFieldInfo& info() { return info_; }

 private:
  DataFieldInfo info_;
};

// Runs over the properties of a data item in their order. Made by
// DataItem::getPropertyIterator; the caller deletes it. Must not outlive the
// item. Loop form: while hasNext(): next().
class DataItemPropertyIterator {
 public:
  virtual ~DataItemPropertyIterator() = default;

  virtual bool hasNext() const = 0;
  // The next property; only after hasNext() answered true. The record is
  // valid until the next call of next() on this or another iterator over the
  // same data field.
  virtual const DataItemProperty& next() = 0;
};

// The named properties of a data field, in their order: those added, or those
// a derived item yields.
class DataItem : public BaseObject {
 public:
  explicit DataItem(std::string propertySetName) : propertySetName_(std::move(propertySetName)) {}

  void addProperty(DataItemProperty property) { properties_.push_back(std::move(property)); }
  // True and `property` set to the first property of that name.
  virtual bool findProperty(const std::string& name, DataItemProperty& property) const;
  // A new iterator, owned by the caller.
  virtual DataItemPropertyIterator* getPropertyIterator() const;
  // The name of the set of properties the item belongs to.
  const std::string& getPropertySetName() const { return propertySetName_; }

 private:
  std::string propertySetName_;
  std::vector<DataItemProperty> properties_;
};

// A data field with a data item (which may be null).
class DataItemDataField : public DataField {
 public:
  DataItemDataField(DataFieldInfo info, BaseIntrusivePtr<DataItem> item)
      : DataField(std::move(info)), item_(std::move(item)) {}

  // The item given at construction; a derived field may make its item when
  // asked.
  virtual BaseIntrusivePtr<DataItem> getDataItem() const { return item_; }

 private:
  BaseIntrusivePtr<DataItem> item_;
};

}  // namespace vimo::print2
