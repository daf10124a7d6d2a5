// The meta interface of one field of the form.
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaEntity.hpp"

namespace kelbonrules_54_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

// A field answers the field keys (MetaFeldKeys) and maps an occurrence to its
// Sachbereich (subject-area code) and Kennzahl (the field's code number on the
// form). Owned by the model of its data kind; read-only and shared by all runs.
class IMetaFeld : public IMetaEntity {
 public:
  // The Kennzahl of the occurrence with these repetition indices (one per
  // level of "MaxIndices"); referenzWert is the value of the field's reference
  // index field, empty when it has none. An empty text when the field has no
  // Kennzahl there. The text belongs to the field.
  virtual const std::string& getSbKzKennzahl(const std::vector<long>& indices,
                                             const std::string& referenzWert) const = 0;
  // A key with parameters; the result is a new value owned by the caller.
  // Failures as getWert, plus std::runtime_error for parameters of the wrong
  // number or type.
  virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
  // The Sachbereich of the occurrence, as getSbKzKennzahl.
  virtual const std::string& getSbKzSachbereich(const std::vector<long>& indices,
                                                const std::string& referenzWert) const = 0;
  // The value converted from the internal to the displayed form (toDisplay
  // true) or back, under the presentation settings (null: none) and the
  // tax-number master data (may be null). A value the field's format rejects
  // throws FormalUngueltigException (a std::runtime_error).
  virtual std::string convert(const std::string& value, const DarstellungsInformation* presentation, bool toDisplay,
                              const IDefdatenSteuernummer* masterData) const = 0;
};

}  // namespace kelbonrules_54_0
