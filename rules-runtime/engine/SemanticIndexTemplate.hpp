// How a selector finds the semantic index of the occurrences it names.
#pragma once

#include <cstdint>
#include <string>

#include "rules-runtime/core/SemanticIndexSpec.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"

namespace kelbonrules_54_0 {

// Not at all (KIND_NONE), from a fixed semantic index (KIND_SPEC), or from another
// selector whose occurrence, resolved in the same state, holds the key value
// (KIND_SELECTOR). A value type; templates nest as deep as selector texts
// nest '#'.
class SemanticIndexTemplate {
 public:
  // Values of getKind.
  static constexpr std::int32_t KIND_NONE = 0;
  static constexpr std::int32_t KIND_SELECTOR = 1;
  static constexpr std::int32_t KIND_SPEC = 2;

  SemanticIndexTemplate() = default;
  // KIND_SELECTOR with a copy of selector.
  explicit SemanticIndexTemplate(const FieldSelector& selector);
  // KIND_SPEC with a copy of semantic index.
  explicit SemanticIndexTemplate(const SemanticIndexSpec& semanticIndex);
  SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
  SemanticIndexTemplate(SemanticIndexTemplate&&) noexcept = default;
  SemanticIndexTemplate& operator=(const SemanticIndexTemplate&) = default;
  SemanticIndexTemplate& operator=(SemanticIndexTemplate&&) noexcept = default;
  virtual ~SemanticIndexTemplate() = default;

  void swap(SemanticIndexTemplate& other) noexcept;

  std::int32_t getKind() const { return kind_; }
  const SemanticIndexSpec& getSpec() const { return spec_; }
  const FieldSelector& getSelector() const { return selector_; }

  // KIND_SPEC: a copy of the semantic index; KIND_SELECTOR in a state that is not
  // empty: a REFERENCE to the selector's occurrence in it (failures of
  // FieldSelector::resolve pass); otherwise NONE.
  SemanticIndexSpec resolve(const IterationState& state) const;

  // By kind, then semantic index, then selector.
  bool operator<(const SemanticIndexTemplate& other) const;

  // NONE gives KIND_NONE; VALUE, and a REFERENCE without occurrence, give
  // KIND_SPEC with a copy; a REFERENCE gives KIND_SELECTOR with the selector
  // of its occurrence.
  static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& semanticIndex);
  // "" gives an empty VALUE; a text beginning with '"' the VALUE between its
  // first and last characters; anything else the selector of the text
  // (FieldSelector::parse, whose exception passes).
  static SemanticIndexTemplate parse(const std::string& text);

 private:
  std::int32_t kind_ = KIND_NONE;
  SemanticIndexSpec spec_;
  FieldSelector selector_;
};

}  // namespace kelbonrules_54_0
