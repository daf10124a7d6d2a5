// What the registered print conditions read of the global store.
#pragma once

#include <string>

#include "comp/vimozym2/print/expressions/Basic_Bedingung.hpp"

namespace vimo::print2::detail {

// Missing texts read as empty; a missing print mode as kPrintModeUnknown.
struct DruckKontext {
  std::string betriebsmodus;
  std::string dokumentTyp;
  int druckmodus;
  std::string istSigniert;
};

// The print variables of the state's global store. When there is none,
// throws PrintException with `abbruchMeldung`, `quelldatei` and
// kBedingungAbbruchZeile after the lookup's level-4 line.
DruckKontext readDruckKontext(const Basic_Bedingung& bedingung, FormatState* state, const std::string& abbruchMeldung,
                              const char* quelldatei);

}  // namespace vimo::print2::detail
