// Payload blocks of declarations in the qXML form, whose Vorsatz values live
// under "/Vorsatz/".
#pragma once

#include <string>

#include "comp/vimozym2/model/ZYMErklDaten.hpp"

namespace vimo::zym2 {

// As ZYMErklDaten with the paths under "/Vorsatz/" (each at the indices 1, 1
// without Usb) and the identifier texts in the bracket form (formatIdentifier)
// without the block path. The transfer-document reader makes one per block
// when it reads qXML.
class ZYMEErklDaten : public ZYMErklDaten {
 public:
  ZYMEErklDaten();
  ZYMEErklDaten(const ZYMEErklDaten& other);
  ~ZYMEErklDaten() override;

  // formatIdentifier; "" for null.
  std::string getIdentifierText(const kelbonrules_54_0::IIdentifier* identifier) const override;
  void dump() const override;

  // "/Vorsatz/StNr" when "/Vorsatz/OrdNrArt" is exactly "S", otherwise
  // "/Vorsatz/Ordnungsbegriff". setStNr always writes "/Vorsatz/StNr".
  std::string getStNr() const override;

 private:
  const ZYMIdentifier& vorsatzIdentifier(VorsatzFeld feld) const override;
};

}  // namespace vimo::zym2
