/*
 * Searches and walks the properties of a data item; both work directly on the item's own list, in
 * the order of adding.
 */
#include "host/print/DataField.hpp"

namespace vimo::print2 {

namespace {

class StoredPropertyIterator final : public DataItemPropertyIterator {
 public:
  explicit StoredPropertyIterator(const std::vector<DataItemProperty>& properties) : properties_(properties) {}

  bool hasNext() const override { return position_ < properties_.size(); }
  const DataItemProperty& next() override { return properties_[position_++]; }

 private:
  // Refers to the item's list without counting a reference on the item, so the iterator does not
  // keep it alive.
  const std::vector<DataItemProperty>& properties_;
  std::size_t position_ = 0;
};

}  // namespace

bool DataItem::findProperty(const std::string& name, DataItemProperty& property) const {
  for (const DataItemProperty& candidate : properties_) {
    if (candidate.name == name) {
      property = candidate;
      return true;
    }
  }
  return false;
}

DataItemPropertyIterator* DataItem::getPropertyIterator() const { return new StoredPropertyIterator(properties_); }

}  // namespace vimo::print2
