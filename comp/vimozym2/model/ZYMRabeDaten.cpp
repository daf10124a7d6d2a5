/*
 * Stores and finds reference ids in an ordered map whose keys are ZYMIdentifier copies of the
 * identifiers passed in, so lookups compare path, Usb and indices rather than addresses.
 */
#include "comp/vimozym2/model/ZYMRabeDaten.hpp"

namespace vimo::zym2 {

ZYMRabeDaten::~ZYMRabeDaten() = default;

std::string ZYMRabeDaten::getReferenzId(const kelbonrules_54_0::IIdentifier* identifier) const {
  // Most blocks carry no RABE data: no key is made for them.
  if (identifier == nullptr || referenzIds_.empty()) {
    return "";
  }
  const auto found = referenzIds_.find(ZYMIdentifier(*identifier));
  return found == referenzIds_.end() ? "" : found->second;
}

void ZYMRabeDaten::setReferenzId(const kelbonrules_54_0::IIdentifier* identifier, const std::string& referenzId) {
  // Passing the pointer itself selects the constructor that accepts null.
  referenzIds_.insert_or_assign(ZYMIdentifier(identifier), referenzId);
}

bool ZYMRabeDaten::isEmpty() const { return rabeId_.empty() && verifikationsId_.empty() && referenzIds_.empty(); }

}  // namespace vimo::zym2
