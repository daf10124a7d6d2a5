/*
 * Turns the events of a print run into variables of the local store. The begin events record
 * numbers and set a flag that the next data field is the first of its block; handleDataField uses
 * up that flag, then writes the field's texts, with formatValue choosing the formatter and
 * supplying its context. Between events, state passes only through the store, so a begin event has
 * to come before the fields it concerns.
 */
#include "comp/vimozym2/print/BasicIteratorAttendant.hpp"

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/FieldContext.hpp"
#include "comp/vimozym2/print/FormatterRegistry.hpp"
#include "comp/vimozym2/print/detail/KeyTexts.hpp"
#include "comp/vimozym2/print/detail/StateLookups.hpp"
#include "host/print/PrintVariableName.hpp"
#include "host/print/PrintVariableNames.hpp"
#include "util/TextConversion.hpp"

namespace vimo::print2 {

namespace {

using vimo::zym2::classicText;
using vimo::zym2::hostLog;
using vimo::zym2::hostLogText;
using vimo::zym2::kLogDetail;
using vimo::zym2::kLogError;

// The two values of the setzeAbstand flag, which is kept as an integer variable: beginBlock and
// beginMzi set 1, writeSpacing sets it back to 0.
constexpr int kErstesFeld = 1;
constexpr int kNichtErstesFeld = 0;

// The names of every field's variables, made once: each field sets or reads
// them all.
struct FieldVariables {
  PrintVariableName setzeAbstand{kVarSetzeAbstandVorErstemFeld};
  PrintVariableName abstandErstesFeld{kVarAbstandErstesFeld};
  PrintVariableName platzDavor{kVarPlatzDavor};
  PrintVariableName rabeMarkierungDefinition{kVarRabeMarkierung};
  PrintVariableName veranlagungszeitraum{kVarVeranlagungszeitraum};
};

// Built on the first call and shared from then on, so the names are not made again for each field.
const FieldVariables& fieldVariables() {
  static const FieldVariables names;
  return names;
}

// Copies the spacing configured for a first field to platzDavor, or "5" when the variable is not
// defined, and then clears the flag.
void writeSpacing(FormatState& state, FormatStateVariables& store) {
  const FieldVariables& names = fieldVariables();
  std::string abstand = kAbstandErstesFeldDefault;
  if (!store.getStringVariable(names.abstandErstesFeld, abstand)) {
    hostLogText(kLogDetail, "Abstandswert nicht als Variable '", kVarAbstandErstesFeld,
                "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", kAbstandErstesFeldDefault);
  }
  store.setStringVariable(names.platzDavor, abstand);
  BaseIntrusivePtr<FormatStateVariables> again;
  state.getVariablesOfScope(kScopeLocal, again);
  if (again) {
    // Without this reset the second field of the block would count as the first one too.
    again->setIntVariable(names.setzeAbstand, kNichtErstesFeld);
  }
}

}  // namespace

void BasicIteratorAttendant::beginBlock(FormatState* state) {
  BaseIntrusivePtr<FormatStateVariables> store;
  if (detail::findLocalStoreOrAbort(*state, store)) {
    store->setIntVariable(fieldVariables().setzeAbstand, kErstesFeld);
  }
}

// Without a local store nothing is written at all. Otherwise the steps run in a fixed order:
// spacing, key and Sachbereich, marking, value, Kennzahl.
void BasicIteratorAttendant::handleDataField(FormatState* state, int /*line*/, DataField* field) {
  BaseIntrusivePtr<FormatStateVariables> store;
  if (!detail::findLocalStoreOrAbort(*state, store)) {
    return;
  }
  const FieldVariables& names = fieldVariables();
  const PrintOutputFieldNames& output = getPrintOutputFieldNames();
  const std::string& kennung = field->getFeldkennung();
  hostLogText(kLogDetail, "Befuellung des Contexts mit Context-ID=", store->getContextId(),
              "mit Werten aus Feld mit Kennung = ", kennung);

  // Starts as "not first", so a store in which no block has begun gets no spacing.
  int erstesFeld = kNichtErstesFeld;
  if (store->getIntVariable(names.setzeAbstand, erstesFeld) && erstesFeld == kErstesFeld) {
    writeSpacing(*state, *store);
  }

  store->setStringVariable(output.sbKey, kSbKey);
  if (field->hasSachbereich()) {
    store->setStringVariable(output.sb, field->getSachbereich());
    hostLogText(kLogDetail, "\t", output.sb.text(), "\t:\t", field->getSachbereich());
  } else {
    hostLogText(kLogDetail, "Kein Sachbereich fuer Feld mit ID=", kennung, " gesetzt");
  }

  // Stays empty unless the field carries the marking and the definition is found. It is written in
  // either case, so the marking of the previous field cannot remain in the variable for this one.
  std::string markierung;
  if (field->hasRabeMarkierung() && !store->getStringVariable(names.rabeMarkierungDefinition, markierung)) {
    hostLog(kLogError, classicText("Keine Definition fuer \"", kVarRabeMarkierung, "\" gefunden"));
  }
  store->setStringVariable(output.rabeMarkierung, markierung);

  std::string value;
  std::string kennzahlText;
  // One call yields both texts. If the formatter throws, the value and Kennzahl variables are not
  // written, though the key, the marking and any spacing already are.
  formatValue(state, BaseIntrusivePtr<DataField>(field), value, kennzahlText);
  store->setStringVariable(output.value, value);

  if (field->hasKennzahl()) {
    store->setStringVariable(output.kz, field->getKennzahl());
    hostLogText(kLogDetail, "\t", output.kz.text(), "\t:\t", field->getKennzahl());
    // The formatter's second text is stored only here; for a field without Kennzahl it is dropped.
    store->setStringVariable(output.kzValue, kennzahlText);
  } else {
    hostLogText(kLogDetail, "Keine Kennzahl fuer Feld mit ID=", kennung, " gesetzt");
  }
}

// The number is stored as text, so 2 becomes "2". Without a local store the event is skipped and
// the instance is not touched.
void BasicIteratorAttendant::beginVordruck(FormatState* state,
                                           formatting::templates::indexed::FormatTemplateInstanceAbstract* instance,
                                           int number) {
  BaseIntrusivePtr<FormatStateVariables> store;
  if (detail::findLocalStore(*state, store)) {
    store->setStringVariable(kVarVordruckNr, vimo::util::toString(number));
    store->setStringVariable(kVarVordruckName, instance->getTemplate().getVordruckName());
  }
}

void BasicIteratorAttendant::beginUntersachbereich(FormatState* state, const std::string& /*sachbereich*/, int usb) {
  BaseIntrusivePtr<FormatStateVariables> store;
  if (detail::findLocalStore(*state, store)) {
    store->setStringVariable(kVarAktuellerUsb, vimo::util::toString(usb));
  }
}

// Starts a new repetition: stores its number as text and sets the same flag as beginBlock, so the
// first field of each repetition gets the spacing again.
void BasicIteratorAttendant::beginMzi(FormatState* state, const std::string& /*sachbereich*/, int mzi) {
  BaseIntrusivePtr<FormatStateVariables> store;
  if (detail::findLocalStore(*state, store)) {
    store->setStringVariable(kVarAktuellerMzi, vimo::util::toString(mzi));
    store->setIntVariable(kVarSetzeAbstandVorErstemFeld, kErstesFeld);
  }
}

void BasicIteratorAttendant::formatValue(FormatState* state, BaseIntrusivePtr<DataField> field, std::string& value,
                                         std::string& kennzahlText) {
  using businesslogic::formatter::FieldContext;
  using businesslogic::formatter::FormatterRegistry;
  const auto& formatter = FormatterRegistry::instance().getFormatter(field->getFeldformat());

  // Stays empty when there is no local store; formatting goes on all the same.
  std::string zeitraum;
  BaseIntrusivePtr<FormatStateVariables> store;
  if (detail::findLocalStore(*state, store)) {
    store->getStringVariable(fieldVariables().veranlagungszeitraum, zeitraum);
  }
  FieldContext context(field.get(), state, std::move(zeitraum), /*printDaten=*/nullptr);

  // Declared outside the branch so that the service is held until the formatter has returned, as
  // the context only borrows the print data. Without a service the context keeps its null print
  // data.
  BaseIntrusivePtr<DataSetServiceViMoDataImpl> service;
  if (detail::findDataSetService(*state, service)) {
    context.setPrintDaten(service->getPrintDaten());
  } else {
    hostLog(kLogError, "DataSetService nicht gefunden - wird ignoriert");
  }
  value = formatter.format(&context, &kennzahlText);
}

std::string BasicIteratorAttendant::getRechtsformText(BaseIntrusivePtr<DataField> field) {
  return detail::rechtsformText(field->getWert());
}

// Ordinary keys are translated directly with the year. The free-text key takes the value of the
// partner field instead, and falls back to the translation of the key itself when that field is
// not found.
std::string BasicIteratorAttendant::getReligionText(FormatState* state, BaseIntrusivePtr<DataField> field, int year) {
  BaseIntrusivePtr<DataSetServiceViMoDataImpl> service;
  if (!detail::findDataSetService(*state, service)) {
    return "";
  }
  const std::string& schluessel = field->getWert();
  std::string kennung = field->getFeldkennung();
  // Keeps what follows the last slash: "a/b/c" becomes "c", and a Kennung without a slash stays
  // whole. The partner is looked up by this short form.
  if (const auto slash = kennung.rfind('/'); slash != std::string::npos) {
    kennung.erase(0, slash + 1);
  }
  hostLogText(kLogDetail, "Veranlagerungszeitraum fuer Religion: ", year);
  const std::string partner = detail::religionPartnerKennung(kennung);
  hostLog(kLogDetail, "Religionskey wird ersetzt");
  if (schluessel != detail::kReligionFreitext) {
    return detail::religionText(schluessel, year);
  }
  hostLog(kLogDetail, "freieReligionField gelesen.");
  std::string freitext;
  // A partner field that is found but empty also ends the search, giving an empty text.
  if (service->findDataFieldValue(partner, freitext)) {
    return freitext;
  }
  return detail::religionText(schluessel, year);
}

}  // namespace vimo::print2
