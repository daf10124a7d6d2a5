// How a rule names the fields and groups it tests: by unique name or
// container path, a range per index position and an optional semantic
// index.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-runtime/core/InternedName.hpp"
#include "rules-runtime/core/LayerSpec.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionFilter.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"

namespace kelbonrules_54_0 {

class SemanticIndexTemplate;

// A selector text that does not parse; what() names the text and the part
// that failed. A std::runtime_error, so the rule that expands the text
// reports it as its finding.
class FieldSelectorSyntaxException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A field's unique name (or a group's container path, beginning with '/'),
// a range for the Usb position, one range per path level (first level
// first), a semantic index template, a value column (the enumeration-table
// column values are read through, "" for the value itself), a filter
// (borrowed) and whether it is resolved in the outer state of the state it
// is given. Ranges hold numbers or the special index values: INDEX_FROM_STATE
// takes the state's index, INDEX_ITERATED iterates index-field values.
//
// Text form (in messages between '$' signs, parsed by parse):
//   name "@" usb-range ("@" index-range)* ["->" value-column] ["#" template]
// where a range is "e" (from the state), "-2", "-4", "-6", a number n, or
// two numbers "a-b"; a template is "" (an empty value), a text in double
// quotes (that value) or another selector text (its occurrence's value).
//
// A value type; a selector owns its template. Built selectors always have
// one; only the default selector has none.
class FieldSelector {
 public:
  // Values of getKind.
  static constexpr std::int32_t KIND_UNSET = 0;  // the default selector
  static constexpr std::int32_t KIND_FIELD = 1;
  static constexpr std::int32_t KIND_GROUP = 2;

  // Empty name, Usb range (0, 0), no index ranges, no template.
  FieldSelector();
  // fieldFlag 1 makes a field, anything else a group. The template is
  // copied.
  FieldSelector(std::string name, LayerSpec usbRange, std::vector<LayerSpec> indexRanges,
                const SemanticIndexTemplate& indexTemplate, int fieldFlag, std::string valueColumn,
                const RepetitionFilter* filter, bool relativeToOuter);
  FieldSelector(const FieldSelector& other);
  FieldSelector(FieldSelector&& other) noexcept;
  FieldSelector& operator=(FieldSelector other) noexcept;
  ~FieldSelector();

  void swap(FieldSelector& other) noexcept;

  const std::string& getName() const { return name_; }
  const LayerSpec& getUsbRange() const { return usbRange_; }
  const std::vector<LayerSpec>& getIndexRanges() const { return indexRanges_; }
  // Throws std::out_of_range "invalid vector subscript" beyond the ranges.
  const LayerSpec& getIndexRange(std::size_t position) const;
  // Null only for the default selector.
  const SemanticIndexTemplate* getTemplate() const { return indexTemplate_.get(); }
  const std::string& getValueColumn() const { return valueColumn_; }
  const RepetitionFilter* getFilter() const { return filter_; }
  // A new vector: the Usb range followed by the index ranges.
  std::vector<LayerSpec> getLayerSpecs() const;
  // Some range (Usb or index) spans more than one value.
  bool isRepeatable() const { return repeatable_; }
  bool hasIndexRangeSpan() const;
  bool isUnset() const { return kind_ == KIND_UNSET; }
  bool isField() const { return kind_ == KIND_FIELD; }
  std::int32_t getKind() const { return kind_; }
  bool isRelativeToOuter() const { return relativeToOuter_; }

  // The one occurrence the selector names in state (its outer state when the
  // selector is relative to it): INDEX_ITERATED gives INDEX_SEMANTIC (with a
  // VALUE semantic index of the state's semantic value unless the template gives a
  // semantic index), INDEX_FROM_STATE the state's index at that position, the Usb
  // range its first value. Throws std::invalid_argument "Internal error: the
  // method must not be called for repeatable templates!" for an index range
  // that spans values, and std::runtime_error when the state lacks a
  // position the selector takes from it or has no outer state to use.
  RtInternalIdentifier resolve(const IterationState& state) const;
  // Whether resolve names an occurrence without semantic index and value
  // column in every state: no INDEX_ITERATED range, a template of no
  // semantic index, no value column, and few enough levels for resolveInto.
  bool resolvesPlain() const { return resolvesPlain_; }
  // For a plain selector: target becomes what resolve gives (through its
  // reset, keeping its buffers), or, where the state gives a level
  // INDEX_SEMANTIC (resolve adds the state's semantic value then), stays as
  // it was and the answer is false. Throws as resolve throws.
  bool resolveInto(const IterationState& state, RtInternalIdentifier& target) const;
  // What resolve gives in every state, made with the selector, when it
  // gives the same in all of them and never throws: a plain selector, not
  // relative to the outer state, whose ranges are single numbers (neither
  // taken from the state nor INDEX_ITERATED or INDEX_SEMANTIC) and whose Usb
  // range is not taken from the state; never the default selector. Null
  // otherwise. Read from any thread, as the selector.
  const RtInternalIdentifier* fixedOccurrence() const { return fixed_ ? &*fixed_ : nullptr; }
  // The interned text of the name, taken when the selector was made; null
  // when the process's table had no room for it.
  const InternedName* internedName() const { return interned_; }
  // The space of the selector in state (its outer state when relative to it
  // and state is not empty): the layer specs with INDEX_FROM_STATE taken
  // from that state, the selector's filter, that state as outer state. The
  // state must outlive the space. Throws std::invalid_argument when the
  // state lacks such a position, std::runtime_error when there is no outer
  // state to use.
  std::unique_ptr<RepetitionSpace> createSpace(const IterationState& state) const;

  // By name, Usb range, index ranges, template (an absent one first), value
  // column, kind and the outer flag; filter and repeatability take no part.
  bool operator<(const FieldSelector& other) const;

  // The selector of a text; a parsed selector has KIND_GROUP whatever it
  // names. Throws FieldSelectorSyntaxException for a range token that is
  // none of the forms above and for a text without a Usb part.
  static FieldSelector parse(const std::string& text);
  // The selector that names exactly the occurrence (its value column, its
  // ranges as single values, a field unless its name begins with '/'); the
  // template is of kind none.
  static FieldSelector fromIdentifier(const RtInternalIdentifier& identifier);

 private:
  const IterationState& baseState(const IterationState& state) const;
  // The identifier of name, indices and Usb without semantic index and
  // value column, the name interned where the selector's is.
  RtInternalIdentifier plainIdentifier(std::vector<int>&& indices, int usb) const;
  // fixed_ for the selector as it stands.
  std::optional<RtInternalIdentifier> fixedOccurrenceOf() const;

  // Whatever resolve and resolveInto name carries the interned name (and
  // with it the field's record in a view that indexes them) or at least the
  // name's hash: both are taken once, when the selector is made.
  std::string name_;
  const InternedName* interned_;
  std::uint64_t nameHash_;
  LayerSpec usbRange_;
  std::vector<LayerSpec> indexRanges_;
  std::unique_ptr<SemanticIndexTemplate> indexTemplate_;
  std::string valueColumn_;
  bool repeatable_;
  const RepetitionFilter* filter_;
  std::int32_t kind_;
  bool relativeToOuter_;
  bool resolvesPlain_;
  std::optional<RtInternalIdentifier> fixed_;
};

}  // namespace kelbonrules_54_0
