/*
 * Gathers the parts of a field selector in members and passes them to the FieldSelector
 * constructor on build. Most setters replace a part, but the index calls append, so their order
 * decides which path level a range belongs to. The parts survive a build: the next selector starts
 * with the ranges already added unless fromSelector replaces them.
 */
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"

#include <utility>

#include "rules-runtime/core/IndexMarkers.hpp"

namespace kelbonrules_54_0 {

FieldSelectorBuilder& FieldSelectorBuilder::setName(std::string name) {
  name_ = std::move(name);
  return *this;
}

FieldSelectorBuilder& FieldSelectorBuilder::setIsField(std::int32_t isField) {
  isField_ = isField;
  return *this;
}

FieldSelectorBuilder& FieldSelectorBuilder::setUsb(int usb) { return setUsbRange(usb, usb); }

FieldSelectorBuilder& FieldSelectorBuilder::setUsbRange(int first, int last) {
  usbRange_ = LayerSpec(first, last);
  return *this;
}

FieldSelectorBuilder& FieldSelectorBuilder::addIndex(int index) { return addIndexRange(index, index); }

FieldSelectorBuilder& FieldSelectorBuilder::addIndexRange(int first, int last) {
  indexRanges_.emplace_back(first, last);
  return *this;
}

FieldSelectorBuilder& FieldSelectorBuilder::setValueColumn(std::string valueColumn) {
  valueColumn_ = std::move(valueColumn);
  return *this;
}

FieldSelectorBuilder& FieldSelectorBuilder::setFilter(const RepetitionFilter* filter) {
  filter_ = filter;
  return *this;
}

FieldSelectorBuilder& FieldSelectorBuilder::setRelativeToOuter(bool relativeToOuter) {
  relativeToOuter_ = relativeToOuter;
  return *this;
}

FieldSelectorBuilder& FieldSelectorBuilder::setTemplate(const SemanticIndexTemplate& indexTemplate) {
  indexTemplate_ = indexTemplate;
  return *this;
}

FieldSelectorBuilder& FieldSelectorBuilder::setTemplateValue(std::string value) {
  return setTemplate(SemanticIndexTemplate(SemanticIndexSpec(std::move(value))));
}

FieldSelectorBuilder& FieldSelectorBuilder::setTemplateSelector(const FieldSelector& selector) {
  return setTemplate(SemanticIndexTemplate(selector));
}

// Works on the ranges present at the time of the call, so it has to come after they are added. The
// Usb range is left alone even when it is INDEX_FROM_STATE.
FieldSelectorBuilder& FieldSelectorBuilder::pinStateIndices(int n) {
  for (LayerSpec& range : indexRanges_) {
    if (range.getFirst() == INDEX_FROM_STATE) range = LayerSpec(n, n);
  }
  return *this;
}

// A template or filter set on the builder earlier stays in force for the next build.
FieldSelectorBuilder& FieldSelectorBuilder::fromSelector(const FieldSelector& selector) {
  name_ = selector.getName();
  usbRange_ = selector.getUsbRange();
  indexRanges_ = selector.getIndexRanges();
  // An unset selector becomes a group here too, so KIND_UNSET does not survive the copy.
  isField_ = selector.isField() ? IS_FIELD : IS_GROUP;
  valueColumn_ = selector.getValueColumn();
  relativeToOuter_ = selector.isRelativeToOuter();
  return *this;
}

void FieldSelectorBuilder::build(FieldSelector& out) const {
  // The new selector is complete before it is assigned, so out keeps its old content if an
  // allocation throws.
  out =
      FieldSelector(name_, usbRange_, indexRanges_, indexTemplate_, isField_, valueColumn_, filter_, relativeToOuter_);
}

}  // namespace kelbonrules_54_0
