// The meta interface of the model of one data kind and assessment period.
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaEntity.hpp"

namespace kelbonrules_54_0 {

// The model ("Datenart" data kind, "VZ" assessment period) answers the model
// keys (MetaDatenartVZAppKeys) and finds its fields and containers through
// getWertParams. It owns its containers, fields, payload reader and data
// writer; once built it is read-only and shared by all runs.
class IMetaDatenartVZApp : public IMetaEntity {
 public:
  // A key with parameters: "MetaFeld" (path or unique name), "MetaContainer"
  // (path), "MetaFeldEindeutig" (unique name), "Annotation" and
  // "ALL_AnnotatedEntities" (annotation key), each with one text. The result
  // is a new value owned by the caller; a lookup that finds nothing holds a
  // null pointer. Failures as getWert, plus std::runtime_error for parameters
  // of the wrong number or type.
  virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
};

}  // namespace kelbonrules_54_0
