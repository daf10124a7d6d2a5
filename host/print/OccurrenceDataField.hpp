// The data field the renderer makes of one field occurrence of the print
// data: its facts read from the print data once, and a data item that yields
// them as the DataItemSetViMoData2 properties.
#pragma once

#include <string>
#include <vector>

#include "host/IPrintDaten.hpp"
#include "host/print/DataField.hpp"

namespace vimo::print2 {

// What the field of an occurrence holds besides its DataFieldInfo.
struct OccurrenceFacts {
  std::string referenzId;
  int lfdNrVordruck = 0;  // the block's number from 1
  std::string sonderdruck;
  std::vector<int> indices;
};

// Reads what the field of the occurrence holds, asking the print data in one
// fixed order: the format, Sachbereich, Kennzahl, field type and decimal
// places, then the ReferenzId, the block's number and the special print.
// Feldkennung is the occurrence's path; Feldformat and the predefined type
// are the field type; the date format is the field's format; MZI is the
// occurrence's last index (none without index); Untersachbereich is its Usb
// (none below 0); the RABE marking is a non-empty ReferenzId. Throws what the
// print data throw.
void readOccurrenceFacts(const vimo::plugin2::iface::IPrintDaten& printDaten,
                         const vimo::plugin2::iface::IPrintIdentifier& occurrence, const std::string& value,
                         DataFieldInfo& info, OccurrenceFacts& facts);

// Made with makeIntrusive only (its item holds a reference to it). Its data
// item, new on every getDataItem, yields in this order: Feldkennung,
// Kennzahl, KennzahlIgnoriert (1 without Kennzahl, else 0), LfdNrVordruck,
// Mzi, Sachbereich, Sonderdruck, Untersachbereich, Wert, WertLaenge (the
// value's bytes, unsigned), Format, AnzahlNachkommastellen, one
// getPropertyIndex() + level (from 1) per index, Feldformat, ReferenzId; the
// names are the static ones of DataItemSetViMoData2 and the values are read
// from the field as the item's iterator reaches them.
class OccurrenceDataField final : public DataItemDataField {
 public:
  OccurrenceDataField(const vimo::plugin2::iface::IPrintDaten& printDaten,
                      const vimo::plugin2::iface::IPrintIdentifier& occurrence, const std::string& value);

  // The field of another occurrence, read as the constructor reads it into
  // the room of this one's texts: for a renderer that holds the only
  // reference (getRefCount() 1) and hands out one field at a time.
  void readOccurrence(const vimo::plugin2::iface::IPrintDaten& printDaten,
                      const vimo::plugin2::iface::IPrintIdentifier& occurrence, const std::string& value);

  BaseIntrusivePtr<DataItem> getDataItem() const override;

  const OccurrenceFacts& getOccurrenceFacts() const { return facts_; }

  // The item's side: the number of properties, and the record of the one at
  // `position` with its value read now. The record stays the field's (its
  // name is set once for a number of indices) and is valid until the next
  // call for the same position or until the field is read anew.
  std::size_t propertyCount() const;
  const DataItemProperty& propertyAt(std::size_t position) const;

 private:
  OccurrenceFacts facts_;
  mutable std::vector<DataItemProperty> records_;
  // The number of indices the records' names were set for.
  mutable std::size_t namedIndices_ = 0;
};

}  // namespace vimo::print2
