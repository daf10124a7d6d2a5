/*
 * Holds the choice of how a semantic index is found and turns it into a concrete one per iteration
 * state. The factories parse and fromSpec fix the kind; resolve follows it. The member that the
 * kind does not use keeps its default value.
 */
#include "rules-runtime/engine/SemanticIndexTemplate.hpp"

#include <utility>

#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

SemanticIndexTemplate::SemanticIndexTemplate(const FieldSelector& selector)
    : kind_(KIND_SELECTOR), selector_(selector) {}

SemanticIndexTemplate::SemanticIndexTemplate(const SemanticIndexSpec& semanticIndex)
    : kind_(KIND_SPEC), spec_(semanticIndex) {}

void SemanticIndexTemplate::swap(SemanticIndexTemplate& other) noexcept {
  std::swap(kind_, other.kind_);
  spec_.swap(other.spec_);
  selector_.swap(other.selector_);
}

SemanticIndexSpec SemanticIndexTemplate::resolve(const IterationState& state) const {
  if (kind_ == KIND_SPEC) return spec_;
  // An empty state falls through to NONE without reaching the selector.
  if (kind_ == KIND_SELECTOR && !state.isEmpty()) return SemanticIndexSpec(selector_.resolve(state));
  return SemanticIndexSpec();
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
  if (kind_ != other.kind_) return kind_ < other.kind_;
  // Within one kind the unused member ties, so two KIND_SELECTOR templates are ordered by their
  // selectors.
  if (spec_ < other.spec_) return true;
  if (other.spec_ < spec_) return false;
  return selector_ < other.selector_;
}

SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& semanticIndex) {
  if (semanticIndex.isNone()) return SemanticIndexTemplate();
  // A reference without its occurrence has nothing to select: it stays the
  // semantic index it is.
  if (semanticIndex.isReference() && semanticIndex.getReference() != nullptr) {
    return SemanticIndexTemplate(FieldSelector::fromIdentifier(*semanticIndex.getReference()));
  }
  return SemanticIndexTemplate(semanticIndex);
}

SemanticIndexTemplate SemanticIndexTemplate::parse(const std::string& text) {
  // The empty test comes first because front() on an empty string is undefined. Only the opening
  // quote decides: "12" in quotes gives the value 12, bare 12 goes to the selector parser.
  if (text.empty() || text.front() == '"') return SemanticIndexTemplate(SemanticIndexSpec(stripFirstAndLast(text)));
  return SemanticIndexTemplate(FieldSelector::parse(text));
}

}  // namespace kelbonrules_54_0
