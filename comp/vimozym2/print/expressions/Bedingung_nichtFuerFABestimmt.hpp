// The print condition of a copy that is not meant for the tax office.
#pragma once

#include "comp/vimozym2/print/expressions/Basic_Bedingung.hpp"

namespace vimo::print2 {

// True for a signed live print on a client that is not of document type FZD
// (an empty type counts as not FZD): that copy stays with the taxpayer.
class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
 public:
  // Throws PrintException when the state has no global store.
  bool evaluate(FormatState* state) override;
};

}  // namespace vimo::print2
