// The renderer's data-set service: the print classes' access to the print
// data of the block being rendered and to its data fields by id.
#pragma once

#include <map>
#include <string>

#include "host/IPrintDaten.hpp"
#include "host/print/BaseObject.hpp"
#include "host/print/DataField.hpp"

namespace vimo::print2 {

// Registered in the format state under getDataSetServiceName(). Borrows the
// print data, which must outlive it.
class DataSetServiceViMoDataImpl : public BaseObject {
 public:
  // `printDaten` may be null (a service without block).
  explicit DataSetServiceViMoDataImpl(vimo::plugin2::iface::IPrintDaten* printDaten) : printDaten_(printDaten) {}

  static const std::string& getDataSetServiceName();

  vimo::plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }

  // True and `field` set to the field being printed; false when none is.
  bool getCurrentDataField(BaseIntrusivePtr<DataField>& field) const;
  void setCurrentDataField(BaseIntrusivePtr<DataField> field) { current_ = std::move(field); }

  // True and `field` set to the field of the id: first the fields added with
  // addDataField, then the first occurrence of the field path `id` in the
  // print data (a new DataItemDataField, see makeDataField). False and
  // `field` untouched when neither has it.
  bool findDataField(const std::string& id, BaseIntrusivePtr<DataField>& field) const;
  // True and `value` set to the value of the field findDataField finds,
  // asking the print data what making that field asks (so they log the
  // same), without making it. False and `value` untouched when findDataField
  // finds none.
  bool findDataFieldValue(const std::string& id, std::string& value) const;
  // A field the host knows besides the block's, found by its Feldkennung;
  // an id added twice keeps the first field.
  void addDataField(BaseIntrusivePtr<DataField> field);

 private:
  vimo::plugin2::iface::IPrintDaten* printDaten_;
  BaseIntrusivePtr<DataField> current_;
  std::map<std::string, BaseIntrusivePtr<DataField>> extraFields_;
};

// What a data field of one occurrence holds besides its data item's own
// names, asked of the print data in one fixed order: the format, Sachbereich,
// Kennzahl, field type and decimal places, then the ReferenzId, the block's
// number and the special print.
struct DataFieldFacts {
  DataFieldInfo info;
  std::string referenzId;
  int lfdNrVordruck = 0;
  std::string sonderdruck;
};
DataFieldFacts readDataFieldFacts(const vimo::plugin2::iface::IPrintDaten& printDaten,
                                  const vimo::plugin2::iface::IPrintIdentifier& occurrence, const std::string& value);

// The data field of one occurrence of the print data, with a data item
// holding the DataItemSetViMoData2 properties: Feldkennung is the
// occurrence's path; Feldformat and the predefined type are the field type;
// the date format is the field's format; MZI is the occurrence's last index
// (none without index); Untersachbereich is its Usb (none below 0); the RABE
// marking is a non-empty ReferenzId; LfdNrVordruck is the block's number from
// 1; one index property per index.
BaseIntrusivePtr<DataItemDataField> makeDataField(const vimo::plugin2::iface::IPrintDaten& printDaten,
                                                  const vimo::plugin2::iface::IPrintIdentifier& occurrence,
                                                  const std::string& value);

}  // namespace vimo::print2
