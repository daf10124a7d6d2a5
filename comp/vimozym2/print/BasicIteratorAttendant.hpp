// The main iterator attendant of the print template: fills the output
// variables of every data field with its formatted value, keeps the numbers
// of the current Vordruck (form sheet), Untersachbereich (sub-area, USB) and
// MZI (repetition) in variables and controls the spacing before the first
// field of a block.
#pragma once

#include <string>

#include "host/print/IteratorAttendant.hpp"

namespace vimo::print2 {

// Names of the local variables the attendant writes and reads.
inline constexpr const char* kVarSetzeAbstandVorErstemFeld = "setzeAbstandVorErstemFeld";
inline constexpr const char* kVarPlatzDavor = "haru.platzDavor";
inline constexpr const char* kVarAbstandErstesFeld = "layout.pdf.zeilenabstand.erstesFeldImBlock";
inline constexpr const char* kVarRabeMarkierung = "k_rabe_markierung";
inline constexpr const char* kVarVordruckNr = "vordrucknr";
inline constexpr const char* kVarVordruckName = "vordruck.name";
inline constexpr const char* kVarAktuellerUsb = "untersachbereich.aktuellerUSB";
inline constexpr const char* kVarAktuellerMzi = "mzibereich.aktuellerMZI";
inline constexpr const char* kVarVeranlagungszeitraum = "export.meta.veranlagungszeitraum";

// The spacing before the first field of a block when the template sets none.
inline constexpr const char* kAbstandErstesFeldDefault = "5";
// What every field's SBKEY variable holds.
inline constexpr const char* kSbKey = "99";

// Keeps no state between events: all of it lives in the local store (scope
// 2) of the format state. Nothing throws on its own; what is missing is
// logged through the host logger and the event goes on or stops.
class BasicIteratorAttendant : public IteratorAttendant {
 public:
  // Marks the next data field as the first of its block.
  void beginBlock(FormatState* state) override;
  // Writes the field's output variables: SBKEY, RABE marking and value
  // always, Sachbereich, Kennzahl and Kennzahl value when the field has
  // them, the spacing for the first field of a block.
  void handleDataField(FormatState* state, int line, DataField* field) override;
  // Record the number of the Vordruck (and its name), USB or MZI that
  // begins; beginMzi also marks the next field as the first of its block.
  void beginVordruck(FormatState* state, formatting::templates::indexed::FormatTemplateInstanceAbstract* instance,
                     int number) override;
  void beginUntersachbereich(FormatState* state, const std::string& sachbereich, int usb) override;
  void beginMzi(FormatState* state, const std::string& sachbereich, int mzi) override;

  // `value` receives the field's printed text by the formatter of its field
  // type; `kennzahlText` is handed to the formatter, which fills it with the
  // text printed beside the Kennzahl. Without data-set service the field is
  // formatted without print data. Exceptions of the formatter pass.
  virtual void formatValue(FormatState* state, BaseIntrusivePtr<DataField> field, std::string& value,
                           std::string& kennzahlText);
  // The text of the Rechtsform (legal form) key in the field's value.
  virtual std::string getRechtsformText(BaseIntrusivePtr<DataField> field);
  // The text of the Religion key in the field's value for the assessment
  // year; the free-text key reads the field's partner field. "" without
  // data-set service.
  virtual std::string getReligionText(FormatState* state, BaseIntrusivePtr<DataField> field, int year);
};

}  // namespace vimo::print2
