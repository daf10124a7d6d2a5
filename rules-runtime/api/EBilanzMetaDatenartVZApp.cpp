/*
 * Presents a model with substitute names under its external ones. Lookups run in two steps: the
 * external text is turned into the runtime form for the model's own search, then the object found
 * is exchanged for its adapter from the process-wide caches. Keys that involve no field or
 * container go to the model unchanged.
 */
#include "rules-runtime/api/EBilanzMetaDatenartVZApp.hpp"

#include <stdexcept>

#include "rules-runtime/api/EBilanzNames.hpp"
#include "rules-runtime/api/detail/EBilanzAdapterCaches.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaKeys.hpp"

namespace kelbonrules_54_0 {

namespace {

using Keys = MetaDatenartVZAppKeys;

const std::string ANNOTATION(Keys::KEY_Annotation);

// The lookup's one text in the runtime form, as the model's parameter list.
std::vector<boost::any> runtimeParameter(const std::vector<boost::any>& params) {
  // Checked first because front() on an empty list is undefined. A lookup of a:b.c then reaches
  // the model as a__cob__ptc.
  if (params.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
  return {boost::any(toRuntimeName(boost::any_cast<const std::string&>(params.front())))};
}

// When nothing is found the answer still holds a null pointer of type const Meta*, not an empty
// any, so a caller can cast it the same way in both cases.
template <typename Meta>
boost::any adapterOf(const boost::any& found) {
  const Meta* wrapped = boost::any_cast<const Meta*>(found);
  const Meta* adapter = wrapped == nullptr ? nullptr : detail::EBilanzAdapterCaches::instance().find(wrapped);
  return boost::any(adapter);
}

}  // namespace

const std::string EBilanzMetaDatenartVZApp::SUBSTITUTE_ANNOTATION = "_Cpp_point_colon_instead_substitute";

// Any value held by the answer counts as a request, even one holding false; only an empty any
// means no.
bool EBilanzMetaDatenartVZApp::isRequestedBy(const IMetaDatenartVZApp& model) {
  return !model.getWertParams(ANNOTATION, {boost::any(SUBSTITUTE_ANNOTATION)}).empty();
}

// Registration has to come before the reads, since the lookups and the container list only search
// the caches and answer null for an object not registered.
EBilanzMetaDatenartVZApp::EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& model) : model_(&model) {
  detail::EBilanzAdapterCaches::instance().registerModel(model);
}

const boost::any& EBilanzMetaDatenartVZApp::getWert(const std::string& key) const {
  if (key == Keys::KEY_ContainerListe) {
    return containerListe_.get([&] { return detail::adaptedListOf<IMetaContainer>(*model_, key); });
  }
  return model_->getWert(key);
}

boost::any EBilanzMetaDatenartVZApp::getWertParams(const std::string& key,
                                                   const std::vector<boost::any>& params) const {
  if (key == Keys::KEY_MetaFeld || key == Keys::KEY_MetaFeldUnique) {
    return adapterOf<IMetaFeld>(model_->getWertParams(key, runtimeParameter(params)));
  }
  if (key == Keys::KEY_MetaContainer) {
    return adapterOf<IMetaContainer>(model_->getWertParams(key, runtimeParameter(params)));
  }
  return model_->getWertParams(key, params);
}

}  // namespace kelbonrules_54_0
