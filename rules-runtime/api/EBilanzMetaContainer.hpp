// The container of a model with substituted names, as the outside sees it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/Lazy.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"

namespace kelbonrules_54_0 {

// Thread-safe: the adapters in the process-wide caches are read by runs on
// several threads at once, and each value is built once, by the first thread
// that asks (Lazy). A wrapped container whose "Name" and "PfadName" are in the
// external form and whose "ContainerListe" and "FelderListe" hold the adapters
// of its containers and fields (null for one no model adapter registered),
// each built on first request; every other answer is the wrapped container's.
// Borrows the container, which must outlive it. A copy wraps the same
// container and builds its values anew.
class EBilanzMetaContainer : public IMetaContainer {
 public:
  explicit EBilanzMetaContainer(const IMetaContainer& wrapped) : wrapped_(&wrapped) {}

  const std::set<std::string>& getKeys() const override { return wrapped_->getKeys(); }
  // The converted "Name".
  const std::string& getName() const override;
  // "IndexFields" is the wrapped value when its list is empty; a container
  // with index fields throws std::runtime_error "Indexfelder werden nicht
  // unterstuetzt wenn die Annotation _Cpp_point_colon_instead_substitute
  // gesetzt ist.".
  const boost::any& getWert(const std::string& key) const override;
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    return wrapped_->getWertParams(key, params);
  }

  const IMetaContainer& getWrapped() const { return *wrapped_; }

 private:
  const IMetaContainer* wrapped_;
  Lazy<boost::any> containerListe_;
  Lazy<boost::any> felderListe_;
  Lazy<boost::any> name_;
  Lazy<boost::any> pfadName_;
};

}  // namespace kelbonrules_54_0
