// The context of one field value that a field formatter turns into its
// printed text.
#pragma once

#include <string>
#include <utility>

#include "host/IPrintDaten.hpp"
#include "host/print/DataField.hpp"
#include "host/print/FormatState.hpp"

namespace vimo::print2::businesslogic::formatter {

// Borrows everything it points to for one call of a formatter; the field and
// the state are never null, the print data may be.
class FieldContext {
 public:
  // `veranlagungszeitraum`: the assessment period text, "" when unknown.
  FieldContext(DataField* dataField, FormatState* formatState, std::string veranlagungszeitraum,
               vimo::plugin2::iface::IPrintDaten* printDaten)
      : dataField_(dataField),
        formatState_(formatState),
        veranlagungszeitraum_(std::move(veranlagungszeitraum)),
        printDaten_(printDaten) {}
  virtual ~FieldContext() = default;

  DataField& getDataField() const { return *dataField_; }
  FormatState& getFormatState() const { return *formatState_; }
  const std::string& getVeranlagungszeitraum() const { return veranlagungszeitraum_; }
  // The print data of the block being printed; null when unknown.
  vimo::plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }
  void setPrintDaten(vimo::plugin2::iface::IPrintDaten* printDaten) { printDaten_ = printDaten; }

 private:
  DataField* dataField_;
  FormatState* formatState_;
  std::string veranlagungszeitraum_;
  vimo::plugin2::iface::IPrintDaten* printDaten_;
};

}  // namespace vimo::print2::businesslogic::formatter
