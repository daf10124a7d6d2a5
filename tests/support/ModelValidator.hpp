// A generated validator's stand-in that only offers a model, for the frame's
// services and the print data.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include <boost/any.hpp>

#include "rules-runtime/core/ITQValidator.hpp"

namespace vimo::zym2::testing {

// Hands out its model (borrowed) and counts how often; checks nothing and
// throws std::runtime_error for every property. The count is for one thread.
class ModelValidator : public kelbonrules_54_0::ITQValidator {
 public:
  explicit ModelValidator(const kelbonrules_54_0::IMetaDatenartVZApp& model) : model_(model) {}

  void checkAll(kelbonrules_54_0::IDaten*, const std::map<std::string, kelbonrules_54_0::IApplikationsBed*>&,
                kelbonrules_54_0::IErgebnis*, const kelbonrules_54_0::Kontrolldaten&,
                kelbonrules_54_0::ILogger*) const override {}
  const kelbonrules_54_0::IMetaDatenartVZApp* getMeta() const override {
    ++metaRequests;
    return &model_;
  }
  boost::any getProperty(const std::string&) const override { throw std::runtime_error("no property"); }

  mutable int metaRequests = 0;

 private:
  const kelbonrules_54_0::IMetaDatenartVZApp& model_;
};

}  // namespace vimo::zym2::testing
