// The polymorphic base of the format definitions of the form's fields.
#pragma once

namespace kelbonrules_54_0 {

// The format definition of one field: number, text, date, date range, yes,
// yes/no or predefined type. Callers hold it by pointer (possibly null) and
// may test it for its concrete class; it does not change once built.
class IFormatDefinition {
 public:
  virtual ~IFormatDefinition() = default;

  // Whether the true value of a field of this format that holds no value may
  // lie below the 0 that stands for it. Only a number format can rule that
  // out, when it allows no minus sign; every other format answers true.
  virtual bool emptyValueMayBeLess() const { return true; }

 protected:
  IFormatDefinition() = default;
  IFormatDefinition(const IFormatDefinition&) = default;
  IFormatDefinition& operator=(const IFormatDefinition&) = default;
};

}  // namespace kelbonrules_54_0
