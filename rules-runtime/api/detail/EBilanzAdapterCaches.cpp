/*
 * Walks the container tree of a model once to build adapters, then swaps wrapped objects for those
 * adapters on lookup. registerModel fills both maps under both locks; find and adapt only read,
 * each under the shared lock of its own map. Pointers handed out stay usable after the lock is
 * released, since map nodes do not move when others are inserted and no entry is erased.
 */
#include "rules-runtime/api/detail/EBilanzAdapterCaches.hpp"

#include <mutex>

#include "rules-runtime/api/EBilanzNames.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/MetaKeys.hpp"

namespace kelbonrules_54_0::detail {

namespace {

const std::string CONTAINER_LISTE(MetaContainerKeys::KEY_ContainerListe);
const std::string FELDER_LISTE(MetaContainerKeys::KEY_FelderListe);
const std::string MODEL_CONTAINER_LISTE(MetaDatenartVZAppKeys::KEY_ContainerListe);

// The caller must hold the lock of the map passed in. An unregistered element becomes null instead
// of being dropped, so position i of the result still belongs to position i of the list.
template <typename Element, typename Adapter>
std::vector<const Element*> adaptAll(const std::vector<const Element*>& list,
                                     const std::map<const Element*, Adapter>& adapters) {
  std::vector<const Element*> adapted;
  adapted.reserve(list.size());
  for (const Element* element : list) {
    const auto found = adapters.find(element);
    adapted.push_back(found == adapters.end() ? nullptr : &found->second);
  }
  return adapted;
}

}  // namespace

EBilanzAdapterCaches& EBilanzAdapterCaches::instance() {
  static EBilanzAdapterCaches caches;
  return caches;
}

// When a cast throws partway, the adapters made so far stay in the maps, and a later call adds
// those still absent.
void EBilanzAdapterCaches::registerModel(const IMetaDatenartVZApp& model) {
  std::scoped_lock both(containerMutex_, fieldMutex_);
  for (const IMetaContainer* container :
       boost::any_cast<const std::vector<const IMetaContainer*>&>(model.getWert(MODEL_CONTAINER_LISTE))) {
    registerContainer(*container);
  }
}

void EBilanzAdapterCaches::registerContainer(const IMetaContainer& container) {
  // An existing adapter is left untouched, so pointers already given out keep their object. The
  // descent below still runs for a known container, which means the nesting must be free of
  // cycles.
  containers_.try_emplace(&container, container);
  for (const IMetaContainer* inner :
       boost::any_cast<const std::vector<const IMetaContainer*>&>(container.getWert(CONTAINER_LISTE))) {
    registerContainer(*inner);
  }
  for (const IMetaFeld* field :
       boost::any_cast<const std::vector<const IMetaFeld*>&>(container.getWert(FELDER_LISTE))) {
    fields_.try_emplace(field, *field);
  }
}

const EBilanzMetaContainer* EBilanzAdapterCaches::find(const IMetaContainer* wrapped) const {
  std::shared_lock lock(containerMutex_);
  const auto found = containers_.find(wrapped);
  return found == containers_.end() ? nullptr : &found->second;
}

const EBilanzMetaFeld* EBilanzAdapterCaches::find(const IMetaFeld* wrapped) const {
  std::shared_lock lock(fieldMutex_);
  const auto found = fields_.find(wrapped);
  return found == fields_.end() ? nullptr : &found->second;
}

std::vector<const IMetaContainer*> EBilanzAdapterCaches::adapt(const std::vector<const IMetaContainer*>& list) const {
  std::shared_lock lock(containerMutex_);
  return adaptAll(list, containers_);
}

std::vector<const IMetaFeld*> EBilanzAdapterCaches::adapt(const std::vector<const IMetaFeld*>& list) const {
  std::shared_lock lock(fieldMutex_);
  return adaptAll(list, fields_);
}

boost::any externalNameOf(const IMetaEntity& entity, std::string_view key) {
  // The stored value must hold exactly a std::string; another type throws boost::bad_any_cast.
  return toExternalName(boost::any_cast<const std::string&>(entity.getWert(std::string(key))));
}

}  // namespace kelbonrules_54_0::detail
