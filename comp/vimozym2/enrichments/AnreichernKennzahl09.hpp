// The block step that spreads the Kennzahl 09 text over the adviser and
// client fields of a payload block and compares the software maker's number
// in it with the one of the transfer's header data.
#pragma once

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/steps/ProcessingStep.hpp"

namespace vimo::zym2 {

// The message number and text of a maker's number in Kz09 that differs from
// the header's.
inline constexpr int kMeldungHerstellerIdAbweichend = 89;
inline constexpr const char* kHerstellerIdAbweichend =
    "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) unterscheiden sich.";

// Kz09 ("Kennzahl 09") holds either the maker's number alone (exactly 5
// bytes) or six parts joined by "*": maker's number, adviser's ("Berater")
// name, designation, telephone in two pieces, client's ("Mandant") name.
//
// execute: without a Kz09 value logs that at level 1 and answers 0. A Kz09 that
// is neither 5 bytes nor six parts is logged at level 4 and answers 0 with
// nothing added or compared. Of six parts, each non-empty one fills its field
// when the block holds no value there (the client's name also when it is empty;
// the two telephone pieces are joined). Then a maker's number that differs from
// the header's is reported as check message 89 for the block's ticket and
// answers VIMO_GLOBAL_PRUEF_FEHLER; else 0.
class AnreichernKennzahl09 : public INutzdatenProcessingStep {
 public:
  explicit AnreichernKennzahl09(const ZYMIdentifier& kennzahl09) : kennzahl09_(kennzahl09) {}

  int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
              const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) override;

 private:
  ZYMIdentifier kennzahl09_;
};

}  // namespace vimo::zym2
