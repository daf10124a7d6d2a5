// The data field the renderer makes of one field occurrence of the print
// data: its facts read from the print data once, and a data item that yields
// them as the DataItemSetViMoData2 properties.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/IPrintDaten.hpp"
#include "host/print/DataField.hpp"

namespace vimo::print2 {

// Made with makeIntrusive only (its item holds a reference to it). Reads the
// print data in one fixed order: the format, Sachbereich, Kennzahl, field
// type and decimal places, then the ReferenzId, the block's number and the
// special print; throws what they throw. Feldkennung is the occurrence's
// path; Feldformat and the predefined type are the field type; the date
// format is the field's format; MZI is the occurrence's last index (none
// without index); Untersachbereich is its Usb (none below 0); the RABE
// marking is a non-empty ReferenzId.
//
// Its data item, new on every getDataItem, yields in this order:
// Feldkennung, Kennzahl, KennzahlIgnoriert (1 without Kennzahl, else 0),
// LfdNrVordruck (the block's number from 1), Mzi, Sachbereich, Sonderdruck,
// Untersachbereich, Wert, WertLaenge (the value's bytes, unsigned), Format,
// AnzahlNachkommastellen, one getPropertyIndex() + level (from 1) per index,
// Feldformat, ReferenzId. The names are the static ones of
// DataItemSetViMoData2. The field keeps its facts in those records, so that
// the item reads the values from the field itself; a record stays valid
// until the field is read anew.
class OccurrenceDataField final : public DataItemDataField {
 public:
  OccurrenceDataField(const vimo::plugin2::iface::IPrintDaten& printDaten,
                      const vimo::plugin2::iface::IPrintIdentifier& occurrence, const std::string& value);

  // The field of another occurrence, read as the constructor reads it into
  // the room of this one's texts: for a renderer that holds the only
  // reference (getRefCount() 1) and hands out one field at a time.
  void readOccurrence(const vimo::plugin2::iface::IPrintDaten& printDaten,
                      const vimo::plugin2::iface::IPrintIdentifier& occurrence, const std::string& value);

  const std::string& getFeldkennung() const override;
  const std::string& getWert() const override;
  const std::string& getFormat() const override;
  const std::string& getSachbereich() const override;
  const std::string& getKennzahl() const override;
  const std::string& getDatumsformat() const override;
  const std::string& getFeldtypVordefiniert() const override;
  const std::string& getFeldformat() const override;
  bool hasSachbereich() const override;
  bool hasKennzahl() const override;
  const std::string& getReferenzId() const;
  const std::string& getSonderdruck() const;

  BaseIntrusivePtr<DataItem> getDataItem() const override;
  // The records its item yields.
  const std::vector<DataItemProperty>* getHeldProperties() const override { return &records_; }

 private:
  // Names the records for `indices` indices when they are named for another
  // number.
  void nameRecords(std::size_t indices);
  const std::string& text(std::size_t position) const { return records_[position].stringValue; }

  std::vector<DataItemProperty> records_;
  std::size_t namedIndices_ = 0;
};

}  // namespace vimo::print2
