#include "host/print/DataField.hpp"

namespace vimo::print2 {

bool DataItem::findProperty(const std::string& name, DataItemProperty& property) const {
  for (const DataItemProperty& candidate : properties_) {
    if (candidate.name == name) {
      property = candidate;
      return true;
    }
  }
  return false;
}

}  // namespace vimo::print2
