// A rule's message text cut into its pieces once per process.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules-runtime/api/detail/MessageParameter.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"

namespace kelbonrules_54_0::detail {

// A piece of a message text as the expansion needs it: literal text, or a
// parameter with its kind and, for the forms that name an occurrence, its
// selector already parsed.
struct TemplatePiece {
  // The literal text, or the parameter's text as written.
  std::string text;
  std::optional<MessageParameter> parameter;
  std::optional<FieldSelector> selector;
  // The selector resolves to the first occurrence of its selection without
  // a space being built: one value per range and no level addressed by key.
  bool resolvesDirectly = false;
  // The occurrence of a selector that takes nothing from the state (no
  // range from the state, no key from another occurrence), the same in
  // every state.
  std::optional<RtInternalIdentifier> fixedOccurrence;
};

using MessageTemplate = std::vector<TemplatePiece>;

// The pieces of text, kept for the process: the texts of a rule set are its
// constants, so each is cut and parsed once and then read by every run
// without a lock. Throws what classifyParameter and FieldSelector::parse
// throw; nothing is kept then.
const MessageTemplate& messageTemplate(const std::string& text);

}  // namespace kelbonrules_54_0::detail
