// The field formatters: one class per kind of field type, each turning a
// field's raw value into its printed text and the text beside its Kennzahl
// (code number).
#pragma once

#include <string>

#include "comp/vimozym2/print/FieldContext.hpp"
#include "host/print/BaseObject.hpp"

namespace vimo::print2::businesslogic::formatter {

// Print variables the formatters read: the template's yes and no texts
// (global scope) and two switches of the field's local scope.
inline constexpr const char* kVarTrueDrucktext = "k_true_drucktext";
inline constexpr const char* kVarFalseDrucktext = "k_false_drucktext";
inline constexpr const char* kVarTrueKennzahltext = "k_true_kennzahltext";
inline constexpr const char* kVarFalseKennzahltext = "k_false_kennzahltext";
inline constexpr const char* kVarJaWert = "jaWert";
inline constexpr const char* kVarOberflaechenwertDrucken = "oberflaechenwertDrucken";

// Stateless; one instance serves many field types from many threads, held
// by the registry.
class Formatter : public BaseObject {
 public:
  // The printed text of the context's field. `second`, when not null,
  // receives the Kennzahl text, except where a formatter says it leaves it
  // untouched. Missing variables or print data fall back to the value;
  // exceptions are named by the formatter.
  virtual std::string format(const FieldContext* context, std::string* second) const = 0;
};

// Prints the value; the Kennzahl text is the value too.
class DefaultFormatter : public Formatter {
 public:
  std::string format(const FieldContext* context, std::string* second) const override;
};

class StringFormatter : public DefaultFormatter {};

// Numbers by the field's format: areas ("ha/a/m") as hectares/ares/square
// metres, years ("JJJJ", Kennzahl text untouched) unchanged, everything else
// with decimal comma, cents for two decimal places and grouped thousands.
class ZahlFormatter : public Formatter {
 public:
  std::string format(const FieldContext* context, std::string* second) const override;
};

// Money: the decimal places come from the field, as for any number.
class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

// Yes fields: the template's yes texts (global "k_true_drucktext" and
// "k_true_kennzahltext") with "${wert}" replaced by the value; the value
// when a text is missing.
class JaFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext* context, std::string* second) const override;
};

// Yes/no fields: yes when the value equals the local "jaWert"; the yes or no
// texts of the template, "Ja" and "Nein" for the values "true" and "false".
class JaNeinFormatter : public JaFormatter {
 public:
  std::string format(const FieldContext* context, std::string* second) const override;
};

// Dates by the field's date format. Throws std::out_of_range when the value
// is too short for its format.
class DatumFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext* context, std::string* second) const override;
};

// Date ranges: prints the value; the Kennzahl text is its digits, or for the
// three yearly ranges the range cut to the assessment year. Throws
// std::out_of_range when such a range holds fewer than twelve digits.
class DatumBereichFormatter : public DatumFormatter {
 public:
  std::string format(const FieldContext* context, std::string* second) const override;
};

// Predefined field types (tax numbers, file numbers, e-mail addresses,
// short dates, codes); logs what it cannot convert and prints the value.
class VordefiniertFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext* context, std::string* second) const override;
};

// Enumerations: the display text of the key when the local scope defines
// "oberflaechenwertDrucken" and print data are known, else the key; the
// Kennzahl text is the key.
class EnumerationFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext* context, std::string* second) const override;
};

}  // namespace vimo::print2::businesslogic::formatter
