/*
 * Answers a field's metadata with its three name keys converted to the external form on first
 * request and kept, while other keys go to the wrapped field.
 */
#include "rules-runtime/api/EBilanzMetaFeld.hpp"

#include "rules-runtime/api/detail/EBilanzAdapterCaches.hpp"
#include "rules-runtime/core/MetaKeys.hpp"

namespace kelbonrules_54_0 {

namespace {
using Keys = MetaFeldKeys;
}  // namespace

const std::string& EBilanzMetaFeld::getName() const {
  return boost::any_cast<const std::string&>(getWert(std::string(Keys::KEY_Name)));
}

const boost::any& EBilanzMetaFeld::getWert(const std::string& key) const {
  // Each key is paired with its own cache, so asking for one name leaves the other two
  // unconverted.
  for (const auto& entry : {std::pair{Keys::KEY_Name, &name_}, std::pair{Keys::KEY_UniqueName, &uniqueName_},
                            std::pair{Keys::KEY_PfadName, &pfadName_}}) {
    const auto& name = entry.first;
    if (key == name) return entry.second->get([&] { return detail::externalNameOf(*wrapped_, name); });
  }
  return wrapped_->getWert(key);
}

}  // namespace kelbonrules_54_0
