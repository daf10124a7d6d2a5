// The model of a rule set with substituted field names, as the outside sees
// it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/Lazy.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"

namespace kelbonrules_54_0 {

// Thread-safe: one adapter may serve runs on several threads at once; the
// construction registers under both caches' locks, and every read after it
// builds its values once (Lazy). Some data kinds name their fields with '.'
// and ':', which generated names cannot carry; their generated model and rules
// use "__pt" and "__co" instead (EBilanzNames.hpp). This adapter shows such a
// model with the external names: its "ContainerListe" holds container
// adapters, and its field and container lookups take external paths or names
// and answer adapters (EBilanzMetaContainer, EBilanzMetaFeld). Every other
// answer is the wrapped model's.
//
// The adapters of the containers and fields live in two process-wide caches
// keyed by the address of the wrapped object and are never removed: the
// wrapped model must live until unload, as a generated model does. Every
// model adapter over the same model shares them.
class EBilanzMetaDatenartVZApp : public IMetaDatenartVZApp {
 public:
  // The model annotation that asks for the adapters.
  static const std::string SUBSTITUTE_ANNOTATION;

  // True when the model's "Annotation" answers a value for
  // SUBSTITUTE_ANNOTATION, false when it answers none. The model's
  // exceptions pass.
  static bool isRequestedBy(const IMetaDatenartVZApp& model);

  // Registers an adapter for every container and field of the model not
  // registered before, holding both caches' locks. Borrows the model.
  // A list of the model that is not of the key's type throws
  // boost::bad_any_cast.
  explicit EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& model);
  EBilanzMetaDatenartVZApp(const EBilanzMetaDatenartVZApp&) = delete;
  EBilanzMetaDatenartVZApp& operator=(const EBilanzMetaDatenartVZApp&) = delete;

  const std::set<std::string>& getKeys() const override { return model_->getKeys(); }
  const std::string& getName() const override { return model_->getName(); }
  // "ContainerListe": the adapters of the model's containers, built on
  // first request; any other key is the model's.
  const boost::any& getWert(const std::string& key) const override;
  // "MetaFeld", "MetaFeldEindeutig" and "MetaContainer" take one text in
  // the external form and answer the adapter of what the model finds for
  // its runtime form, null when it finds nothing (or it was never
  // registered). Another number of parameters throws std::runtime_error
  // "Anzahl der Parameter muss 1 sein", a parameter that is no text
  // boost::bad_any_cast. Any other key is passed on unchanged.
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;

 private:
  const IMetaDatenartVZApp* model_;
  Lazy<boost::any> containerListe_;
};

}  // namespace kelbonrules_54_0
