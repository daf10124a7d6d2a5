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
  // print data (a new OccurrenceDataField). False and `field` untouched when
  // neither has it.
  bool findDataField(const std::string& id, BaseIntrusivePtr<DataField>& field) const;
  // True and `value` set to the value of the field findDataField finds,
  // without making it: the print data are asked what making that field asks
  // (so they log and throw the same) unless they answer that the field is
  // known (IPrintDaten::isFieldKnown). False and `value` untouched when
  // findDataField finds none.
  bool findDataFieldValue(const std::string& id, std::string& value) const;
  // A field the host knows besides the block's, found by its Feldkennung;
  // an id added twice keeps the first field.
  void addDataField(BaseIntrusivePtr<DataField> field);

 private:
  vimo::plugin2::iface::IPrintDaten* printDaten_;
  BaseIntrusivePtr<DataField> current_;
  std::map<std::string, BaseIntrusivePtr<DataField>> extraFields_;
};

}  // namespace vimo::print2
