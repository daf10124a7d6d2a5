// The process-wide adapters of the containers and fields of models with
// substituted names.
#pragma once

#include <map>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/api/EBilanzMetaContainer.hpp"
#include "rules-runtime/api/EBilanzMetaFeld.hpp"
#include "rules-runtime/core/IMetaEntity.hpp"

namespace kelbonrules_54_0 {

class IMetaDatenartVZApp;

namespace detail {

// Thread-safe. One adapter per wrapped container and per wrapped field, keyed
// by the wrapped object's address, shared by every model adapter of the
// process. The first registration of an object wins; nothing is ever removed,
// so the wrapped models must live until unload. Each cache has its own mutex:
// registration holds both, taken together without deadlock; lookups share one
// at a time.
class EBilanzAdapterCaches {
 public:
  static EBilanzAdapterCaches& instance();

  EBilanzAdapterCaches(const EBilanzAdapterCaches&) = delete;
  EBilanzAdapterCaches& operator=(const EBilanzAdapterCaches&) = delete;

  // Adapters for every container below the model's "ContainerListe" and for
  // their fields. A list of another type throws boost::bad_any_cast.
  void registerModel(const IMetaDatenartVZApp& model);
  // The adapter of a wrapped object; null when it was never registered.
  const EBilanzMetaContainer* find(const IMetaContainer* wrapped) const;
  const EBilanzMetaFeld* find(const IMetaFeld* wrapped) const;
  // Each element replaced by its adapter, in order.
  std::vector<const IMetaContainer*> adapt(const std::vector<const IMetaContainer*>& list) const;
  std::vector<const IMetaFeld*> adapt(const std::vector<const IMetaFeld*>& list) const;

 private:
  EBilanzAdapterCaches() = default;
  // Both mutexes are held.
  void registerContainer(const IMetaContainer& container);

  mutable std::shared_mutex containerMutex_;
  std::map<const IMetaContainer*, EBilanzMetaContainer> containers_;
  mutable std::shared_mutex fieldMutex_;
  std::map<const IMetaFeld*, EBilanzMetaFeld> fields_;
};

// The entity's text under key in the external form, as a value.
boost::any externalNameOf(const IMetaEntity& entity, std::string_view key);

// The entity's list under key with each element replaced by its adapter.
template <typename Element>
boost::any adaptedListOf(const IMetaEntity& entity, std::string_view key) {
  const auto& list = boost::any_cast<const std::vector<const Element*>&>(entity.getWert(std::string(key)));
  return EBilanzAdapterCaches::instance().adapt(list);
}

}  // namespace detail
}  // namespace kelbonrules_54_0
