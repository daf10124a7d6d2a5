// The print condition of a preview print.
#pragma once

#include "comp/vimozym2/print/expressions/Basic_Bedingung.hpp"

namespace vimo::print2 {

// True for a print that is not live, on a client or in an unknown operating
// mode, and not of document type FZD.
class Bedingung_istVorschau : public Basic_Bedingung {
 public:
  // Throws PrintException when the state has no global store.
  bool evaluate(FormatState* state) override;
};

}  // namespace vimo::print2
