// The meta interface of one container (group of fields) of the form.
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaEntity.hpp"

namespace kelbonrules_54_0 {

// A container answers the container keys (MetaContainerKeys). Owned by the
// model of its data kind; read-only and shared by all runs.
class IMetaContainer : public IMetaEntity {
 public:
  // A key with parameters ("Annotation" with the annotation key); the result
  // is a new value owned by the caller. Failures as getWert, plus
  // std::runtime_error for parameters of the wrong number or type.
  virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
};

}  // namespace kelbonrules_54_0
