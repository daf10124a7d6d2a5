// The polymorphic base of the format definitions of the form's fields.
#pragma once

#include <string>

#include <boost/any.hpp>

namespace kelbonrules_54_0 {

class DarstellungsKonverter;
class IDefdatenSteuernummer;

// The format definition of one field: number, text, date, date range, yes,
// yes/no or predefined type. Callers hold it by pointer (possibly null) and
// may test it for its concrete class; it does not change once built, and
// every operation may run on several threads at once.
class IFormatDefinition {
 public:
  virtual ~IFormatDefinition() = default;

  // The format's property under a key ("Feldtyp", "SValue", ...), owned by
  // the format; the empty value for a key the format does not answer (this
  // body's answer for every key). Never throws.
  virtual const boost::any& getWert(const std::string& key) const;

  // The value converted from the internal to the displayed form (toDisplay
  // true) or back, under the presentation converter and the tax-number master
  // data (either may be null). This body gives the value back unchanged.
  virtual std::string convert(const std::string& value, const DarstellungsKonverter* konverter, bool toDisplay,
                              const IDefdatenSteuernummer* masterData) const;

  // The text of the enumeration-table column named name in the row of value;
  // "" when the format has no such table, row or column. The text belongs to
  // the format. This body always answers "".
  virtual const std::string& getTabellenText(const std::string& value, const std::string& name) const;

  // Whether the true value of a field of this format that holds no value may
  // lie below the 0 that stands for it. Only a number format can rule that
  // out, when it allows no minus sign; every other format answers true.
  virtual bool emptyValueMayBeLess() const { return true; }

 protected:
  IFormatDefinition() = default;
  IFormatDefinition(const IFormatDefinition&) = default;
  IFormatDefinition& operator=(const IFormatDefinition&) = default;

 private:
  boost::any empty_;
};

}  // namespace kelbonrules_54_0
