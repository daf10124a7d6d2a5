// Builds field selectors in the calling order of the generated rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules-runtime/core/LayerSpec.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/RepetitionFilter.hpp"
#include "rules-runtime/engine/SemanticIndexTemplate.hpp"

namespace kelbonrules_54_0 {

// Collects the parts of a selector; every setter returns the builder, so
// calls chain. A new builder has an empty name, Usb range (0, 0), no index
// ranges, a template of kind none, the group flag, no value column, no
// filter and is not relative to the outer state. A generated rule calls, per
// field or group: setName, setIsField, setUsb(INDEX_NONE), addIndex(1) once
// per path level, build. Nothing throws except std::bad_alloc.
class FieldSelectorBuilder {
 public:
  // Arguments of setIsField.
  static constexpr std::int32_t IS_GROUP = 0;
  static constexpr std::int32_t IS_FIELD = 1;

  FieldSelectorBuilder& setName(std::string name);
  FieldSelectorBuilder& setIsField(std::int32_t isField);
  // The Usb range (usb, usb).
  FieldSelectorBuilder& setUsb(int usb);
  FieldSelectorBuilder& setUsbRange(int first, int last);
  // Appends the index range (index, index).
  FieldSelectorBuilder& addIndex(int index);
  FieldSelectorBuilder& addIndexRange(int first, int last);
  FieldSelectorBuilder& setValueColumn(std::string valueColumn);
  // The filter is borrowed by every selector built.
  FieldSelectorBuilder& setFilter(const RepetitionFilter* filter);
  FieldSelectorBuilder& setRelativeToOuter(bool relativeToOuter);
  // Copies kind, semantic index and selector of indexTemplate.
  FieldSelectorBuilder& setTemplate(const SemanticIndexTemplate& indexTemplate);
  // A template with a VALUE semantic index of value.
  FieldSelectorBuilder& setTemplateValue(std::string value);
  // A template whose occurrence, resolved in the same state, holds the key.
  FieldSelectorBuilder& setTemplateSelector(const FieldSelector& selector);
  // Every index range whose first value is INDEX_FROM_STATE becomes (n, n).
  FieldSelectorBuilder& pinStateIndices(int n);
  // Takes name, ranges, field flag, value column and outer flag of selector,
  // neither its template nor its filter.
  FieldSelectorBuilder& fromSelector(const FieldSelector& selector);

  // Builds a new selector into out from the current parts; the builder may
  // go on and build again.
  void build(FieldSelector& out) const;

 private:
  std::string name_;
  LayerSpec usbRange_{0, 0};
  std::vector<LayerSpec> indexRanges_;
  SemanticIndexTemplate indexTemplate_;
  std::int32_t isField_ = IS_GROUP;
  std::string valueColumn_;
  const RepetitionFilter* filter_ = nullptr;
  bool relativeToOuter_ = false;
};

}  // namespace kelbonrules_54_0
