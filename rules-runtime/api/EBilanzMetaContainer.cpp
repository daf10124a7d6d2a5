/*
 * Answers a container's metadata with external names. The two name keys and the two list keys are
 * built through their own Lazy members and kept, while other keys go to the wrapped container on
 * each call. The lists draw on the shared adapter caches, so the model has to be registered before
 * they are first asked for.
 */
#include "rules-runtime/api/EBilanzMetaContainer.hpp"

#include <stdexcept>

#include "rules-runtime/api/detail/EBilanzAdapterCaches.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaKeys.hpp"

namespace kelbonrules_54_0 {

namespace {

using Keys = MetaContainerKeys;

const char* const INDEX_FIELDS_UNSUPPORTED =
    "Indexfelder werden nicht unterstuetzt wenn die Annotation _Cpp_point_colon_instead_substitute gesetzt ist.";

}  // namespace

const std::string& EBilanzMetaContainer::getName() const {
  return boost::any_cast<const std::string&>(getWert(std::string(Keys::KEY_Name)));
}

const boost::any& EBilanzMetaContainer::getWert(const std::string& key) const {
  if (key == Keys::KEY_ContainerListe) {
    return containerListe_.get([&] { return detail::adaptedListOf<IMetaContainer>(*wrapped_, key); });
  }
  if (key == Keys::KEY_FelderListe) {
    return felderListe_.get([&] { return detail::adaptedListOf<IMetaFeld>(*wrapped_, key); });
  }
  if (key == Keys::KEY_Name) return name_.get([&] { return detail::externalNameOf(*wrapped_, key); });
  if (key == Keys::KEY_PfadName) return pfadName_.get([&] { return detail::externalNameOf(*wrapped_, key); });
  const boost::any& value = wrapped_->getWert(key);
  if (key == Keys::KEY_IndexFields) {
    // The pointer form of any_cast gives null for another type instead of throwing, so such a
    // value, a null list or an empty one passes through. A filled list would hand out the wrapped
    // fields with their runtime names.
    const auto* list = boost::any_cast<const std::vector<const IMetaFeld*>*>(&value);
    if (list != nullptr && *list != nullptr && !(*list)->empty()) throw std::runtime_error(INDEX_FIELDS_UNSUPPORTED);
  }
  return value;
}

}  // namespace kelbonrules_54_0
