/*
 * Decides whether a printed copy is marked as not meant for the tax office, from the variables
 * that readDruckKontext collects.
 */
#include "comp/vimozym2/print/expressions/Bedingung_nichtFuerFABestimmt.hpp"

#include "comp/vimozym2/print/FixationVariables.hpp"
#include "comp/vimozym2/print/expressions/detail/DruckKontext.hpp"
#include "host/print/PrintVariableNames.hpp"

namespace vimo::print2 {

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state) {
  namespace names = businesslogic;
  const auto kontext = detail::readDruckKontext(
      *this, state, "Keine globalen Variablen gefunden - Bedingung nicht fuer FA bestimmt wird abgebrochen.", __FILE__);
  // All four tests must hold; a missing print mode reads as kPrintModeUnknown and therefore gives
  // false.
  return kontext.betriebsmodus == names::kBetriebsmodusClient && kontext.dokumentTyp != names::kDokumentTypFZD &&
         kontext.druckmodus == kPrintModeLive && kontext.istSigniert == names::kJa;
}

}  // namespace vimo::print2
