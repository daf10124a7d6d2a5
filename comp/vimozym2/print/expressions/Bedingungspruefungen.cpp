/*
 * Tests the data field being printed and logs the reason for the answer, mostly through verdict,
 * which passes the result on. The first three take the field from the caller;
 * sachbereichGewechselt fetches the current one from the data-set service and compares it with the
 * text remembered in the global store.
 */
#include "comp/vimozym2/print/expressions/Bedingungspruefungen.hpp"

#include <string>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/FixationVariables.hpp"
#include "host/print/PrintVariableNames.hpp"

namespace vimo::print2 {

namespace {

using vimo::zym2::kLogDetail;

// Returns the result unchanged, so that logging fits into a return expression.
bool verdict(bool result, const std::string& text) {
  vimo::zym2::hostLog(kLogDetail, text);
  return result;
}

const std::string kKeineDaten = "keine Daten vorhanden";

}  // namespace

bool hatKennzahl(BaseIntrusivePtr<DataField> field) {
  if (!field) {
    return verdict(false, kKeineDaten);
  }
  // The right side runs on success alone, so a field without the number gives false with no log
  // line.
  return field->hasKennzahl() && verdict(true, "eine kennzahl vorhanden ");
}

bool istMziEins(BaseIntrusivePtr<DataField> field) {
  if (!field) {
    return verdict(false, kKeineDaten);
  }
  if (!field->hasMzi()) {
    return verdict(false, "kein Mzi");
  }
  return field->getMzi() == 1 && verdict(true, "Mzi ist 1");
}

bool hatUntersachbereich(const Basic_Bedingung& bedingung, BaseIntrusivePtr<DataField> field, FormatState* state) {
  if (!field) {
    return verdict(false, kKeineDaten);
  }
  BaseIntrusivePtr<DataSetServiceViMoDataImpl> service;
  BaseIntrusivePtr<FormatStateVariables> globals;
  // The service is required here although its content is not read: without it the answer is false.
  if (!bedingung.findDataSetService(state, service) || !bedingung.findVariables(state, kScopeGlobal, globals)) {
    return false;
  }
  std::string typ;
  // A missing document type does not exclude the field; the listed types return false without a
  // verdict line.
  if (globals->getStringVariable(businesslogic::kVarDokumentTyp, typ) &&
      (typ == businesslogic::kDokumentTypFZD || typ == businesslogic::kDokumentTypFZDoMStB ||
       typ == businesslogic::kDokumentTypKEeU)) {
    return false;
  }
  return field->hasUntersachbereich() ? verdict(true, "hat USB") : verdict(false, "hat kein USB");
}

bool sachbereichGewechselt(const Basic_Bedingung& bedingung, FormatState* state) {
  BaseIntrusivePtr<DataSetServiceViMoDataImpl> service;
  BaseIntrusivePtr<FormatStateVariables> globals;
  if (!bedingung.findDataSetService(state, service) || !bedingung.findVariables(state, kScopeGlobal, globals)) {
    return false;
  }
  BaseIntrusivePtr<DataField> field;
  if (!service->getCurrentDataField(field) || !field) {
    return verdict(false, kKeineDaten);
  }
  if (!field->hasSachbereich()) {
    return verdict(false, "Kein aktueller Sachbereich");
  }
  std::string letzter;
  // This function does not update the variable, so the caller's side must store the last area for
  // the comparison to move on.
  if (!globals->getStringVariable(getContext_KEY_LETZTER_SB(), letzter)) {
    return verdict(true, "Kein vorangangener Sachbereich");
  }
  vimo::zym2::hostLog(kLogDetail, "Letzter Sachbereich ist=" + letzter);
  const std::string& aktueller = field->getSachbereich();
  return aktueller != letzter && verdict(true, "Aktueller Sachbereich ist=" + aktueller);
}

}  // namespace vimo::print2
