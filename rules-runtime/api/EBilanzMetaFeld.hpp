// The field of a model with substituted names, as the outside sees it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/Lazy.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"

namespace kelbonrules_54_0 {

// Thread-safe, as EBilanzMetaContainer: read by runs on several threads at
// once. A wrapped field whose "Name", "UniqueName" and "PfadName" are in the
// external form (toExternalName), each converted on first request; every other
// answer is the wrapped field's. Borrows the field, which must outlive it. A
// copy wraps the same field and converts its names anew. Failures are the
// wrapped field's.
class EBilanzMetaFeld : public IMetaFeld {
 public:
  explicit EBilanzMetaFeld(const IMetaFeld& wrapped) : wrapped_(&wrapped) {}

  const std::set<std::string>& getKeys() const override { return wrapped_->getKeys(); }
  // The converted "Name".
  const std::string& getName() const override;
  const boost::any& getWert(const std::string& key) const override;
  const std::string& getSbKzKennzahl(const std::vector<long>& indices, const std::string& referenzWert) const override {
    return wrapped_->getSbKzKennzahl(indices, referenzWert);
  }
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    return wrapped_->getWertParams(key, params);
  }
  const std::string& getSbKzSachbereich(const std::vector<long>& indices,
                                        const std::string& referenzWert) const override {
    return wrapped_->getSbKzSachbereich(indices, referenzWert);
  }
  std::string convert(const std::string& value, const DarstellungsInformation* presentation, bool toDisplay,
                      const IDefdatenSteuernummer* masterData) const override {
    return wrapped_->convert(value, presentation, toDisplay, masterData);
  }

  const IMetaFeld& getWrapped() const { return *wrapped_; }

 private:
  const IMetaFeld* wrapped_;
  Lazy<boost::any> name_;
  Lazy<boost::any> uniqueName_;
  Lazy<boost::any> pfadName_;
};

}  // namespace kelbonrules_54_0
