#include "comp/vimozym2/print/BasicIteratorAttendant.hpp"

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/FieldContext.hpp"
#include "comp/vimozym2/print/FormatterRegistry.hpp"
#include "comp/vimozym2/print/detail/KeyTexts.hpp"
#include "comp/vimozym2/print/detail/StateLookups.hpp"
#include "host/print/PrintVariableNames.hpp"
#include "util/TextConversion.hpp"

namespace vimo::print2 {

namespace {

using vimo::zym2::classicText;
using vimo::zym2::hostLog;
using vimo::zym2::hostLogText;
using vimo::zym2::kLogDetail;
using vimo::zym2::kLogError;

constexpr int kErstesFeld = 1;
constexpr int kNichtErstesFeld = 0;

void writeSpacing(FormatState& state, FormatStateVariables& store) {
  std::string abstand = kAbstandErstesFeldDefault;
  if (!store.getStringVariable(kVarAbstandErstesFeld, abstand)) {
    hostLogText(kLogDetail, "Abstandswert nicht als Variable '", kVarAbstandErstesFeld,
                "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", kAbstandErstesFeldDefault);
  }
  store.setStringVariable(kVarPlatzDavor, abstand);
  BaseIntrusivePtr<FormatStateVariables> again;
  state.getVariablesOfScope(kScopeLocal, again);
  if (again) {
    again->setIntVariable(kVarSetzeAbstandVorErstemFeld, kNichtErstesFeld);
  }
}

}  // namespace

void BasicIteratorAttendant::beginBlock(FormatState* state) {
  BaseIntrusivePtr<FormatStateVariables> store;
  if (detail::findLocalStoreOrAbort(*state, store)) {
    store->setIntVariable(kVarSetzeAbstandVorErstemFeld, kErstesFeld);
  }
}

void BasicIteratorAttendant::handleDataField(FormatState* state, int /*line*/, DataField* field) {
  BaseIntrusivePtr<FormatStateVariables> store;
  if (!detail::findLocalStoreOrAbort(*state, store)) {
    return;
  }
  const std::string& kennung = field->getFeldkennung();
  hostLogText(kLogDetail, "Befuellung des Contexts mit Context-ID=", store->getContextId(),
              "mit Werten aus Feld mit Kennung = ", kennung);

  int erstesFeld = kNichtErstesFeld;
  if (store->getIntVariable(kVarSetzeAbstandVorErstemFeld, erstesFeld) && erstesFeld == kErstesFeld) {
    writeSpacing(*state, *store);
  }

  store->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), kSbKey);
  if (field->hasSachbereich()) {
    store->setStringVariable(getPrintOutput_VAR_FIELD_SB(), field->getSachbereich());
    hostLogText(kLogDetail, "\t", getPrintOutput_VAR_FIELD_SB(), "\t:\t", field->getSachbereich());
  } else {
    hostLogText(kLogDetail, "Kein Sachbereich fuer Feld mit ID=", kennung, " gesetzt");
  }

  std::string markierung;
  if (field->hasRabeMarkierung() && !store->getStringVariable(kVarRabeMarkierung, markierung)) {
    hostLog(kLogError, classicText("Keine Definition fuer \"", kVarRabeMarkierung, "\" gefunden"));
  }
  store->setStringVariable(getPrintOutput_VAR_FIELD_RABEMARKIERUNG(), markierung);

  std::string value;
  std::string kennzahlText;
  formatValue(state, BaseIntrusivePtr<DataField>(field), value, kennzahlText);
  store->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), value);

  if (field->hasKennzahl()) {
    store->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), field->getKennzahl());
    hostLogText(kLogDetail, "\t", getPrintOutput_VAR_FIELD_KZ(), "\t:\t", field->getKennzahl());
    store->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlText);
  } else {
    hostLogText(kLogDetail, "Keine Kennzahl fuer Feld mit ID=", kennung, " gesetzt");
  }
}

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

  std::string zeitraum;
  BaseIntrusivePtr<FormatStateVariables> store;
  if (detail::findLocalStore(*state, store)) {
    store->getStringVariable(kVarVeranlagungszeitraum, zeitraum);
  }
  FieldContext context(field.get(), state, std::move(zeitraum), /*printDaten=*/nullptr);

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

std::string BasicIteratorAttendant::getReligionText(FormatState* state, BaseIntrusivePtr<DataField> field, int year) {
  BaseIntrusivePtr<DataSetServiceViMoDataImpl> service;
  if (!detail::findDataSetService(*state, service)) {
    return "";
  }
  const std::string& schluessel = field->getWert();
  std::string kennung = field->getFeldkennung();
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
  if (service->findDataFieldValue(partner, freitext)) {
    return freitext;
  }
  return detail::religionText(schluessel, year);
}

}  // namespace vimo::print2
