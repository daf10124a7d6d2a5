/*
 * Prepares message texts for repeated expansion by doing beforehand the work that does not depend
 * on the iteration state. messageTemplate looks the text up in a process-wide cache that uses cut
 * to build an entry. cut classifies each parameter, parses its selector where it has one, and
 * resolves that selector at once if no state can change the outcome.
 */
#include "rules-runtime/api/detail/MessageTemplate.hpp"

#include "rules-runtime/core/LayerSpec.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/TextKeyedCache.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/SemanticIndexTemplate.hpp"

namespace kelbonrules_54_0::detail {

namespace {

// INDEX_VALUE is left out because its field holds a plain field name, which must not go through
// the selector parser.
bool namesOccurrence(ParameterKind kind) {
  return kind == ParameterKind::FIELD_VALUE || kind == ParameterKind::FIELD_COLUMN ||
         kind == ParameterKind::FIELD_REFERENCE || kind == ParameterKind::RESOLVED_INDEX;
}

bool resolvesDirectly(const FieldSelector& selector) {
  if (selector.isRepeatable()) return false;
  for (const LayerSpec& range : selector.getLayerSpecs()) {
    if (range.getFirst() == INDEX_SEMANTIC || range.getFirst() == INDEX_ITERATED) return false;
  }
  return true;
}

bool takesFromState(const FieldSelector& selector) {
  // A template of this kind takes its key from another occurrence, so the result can differ
  // between states even when no range refers to the state.
  if (selector.getTemplate() != nullptr && selector.getTemplate()->getKind() == SemanticIndexTemplate::KIND_SELECTOR) {
    return true;
  }
  for (const LayerSpec& range : selector.getLayerSpecs()) {
    if (range.getFirst() == INDEX_FROM_STATE) return true;
  }
  return false;
}

MessageTemplate cut(const std::string& text) {
  MessageTemplate pieces;
  for (MessagePiece& piece : splitMessage(text)) {
    TemplatePiece cutPiece;
    cutPiece.text = std::move(piece.text);
    if (piece.parameter) {
      cutPiece.parameter = classifyParameter(cutPiece.text);
      if (namesOccurrence(cutPiece.parameter->kind)) {
        cutPiece.selector = FieldSelector::parse(cutPiece.parameter->field);
        cutPiece.resolvesDirectly = resolvesDirectly(*cutPiece.selector);
        if (cutPiece.resolvesDirectly && !takesFromState(*cutPiece.selector)) {
          // An empty state is enough here, because the two tests above rule out selectors that
          // would read from it.
          cutPiece.fixedOccurrence = cutPiece.selector->resolve(IterationState());
        }
      }
    }
    pieces.push_back(std::move(cutPiece));
  }
  return pieces;
}

}  // namespace

const MessageTemplate& messageTemplate(const std::string& text) {
  static TextKeyedCache<MessageTemplate> templates;
  return templates.get(text, cut);
}

}  // namespace kelbonrules_54_0::detail
