/*
 * Decides whether a print counts as a preview, from the variables that readDruckKontext collects
 * in one go.
 */
#include "comp/vimozym2/print/expressions/Bedingung_istVorschau.hpp"

#include "comp/vimozym2/print/FixationVariables.hpp"
#include "comp/vimozym2/print/expressions/detail/DruckKontext.hpp"
#include "host/print/PrintVariableNames.hpp"

namespace vimo::print2 {

bool Bedingung_istVorschau::evaluate(FormatState* state) {
  namespace names = businesslogic;
  const auto kontext = detail::readDruckKontext(
      *this, state, "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.", __FILE__);
  // A missing print mode reads as kPrintModeUnknown, which differs from kPrintModeLive and so does
  // not rule out a preview.
  return (kontext.betriebsmodus == names::kBetriebsmodusClient ||
          kontext.betriebsmodus == names::kBetriebsmodusUnbekannt) &&
         kontext.dokumentTyp != names::kDokumentTypFZD && kontext.druckmodus != kPrintModeLive;
}

}  // namespace vimo::print2
