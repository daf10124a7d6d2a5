/*
 * Describes which occurrences of a field or group are meant and turns that into identifiers or a
 * repetition space. Each index is a range that can be fixed, taken from the iteration state,
 * semantic or iterated. Selectors whose index ranges hold one value each can use resolve or
 * resolveInto; spanning ones need createSpace. The main constructor works out in advance whether
 * the selector is repeatable, whether it resolves plainly and, where no state matters, the
 * finished occurrence. Copy and swap carry these results along, so they must keep matching the
 * ranges, template and value column they came from.
 */
#include "rules-runtime/engine/FieldSelector.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <boost/lexical_cast.hpp>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/detail/Fnv1aHash.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"
#include "rules-runtime/engine/SemanticIndexTemplate.hpp"
#include "rules-runtime/engine/detail/Positions.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

namespace {

// The range token that takes the index from the state; the other special
// tokens are the special values in decimal.
constexpr const char* kTokenFromState = "e";

// Only the two ends are compared, so a marker stored as both first and last counts as a single
// value.
bool spans(const LayerSpec& range) { return range.getFirst() != range.getLast(); }

// Three-way comparison of two ordered values: true when decided, with the
// answer in less.
template <typename T>
bool decided(const T& a, const T& b, bool& less) {
  if (a < b) {
    less = true;
    return true;
  }
  if (b < a) {
    less = false;
    return true;
  }
  // Equal values leave less untouched, and the caller goes on to its next key.
  return false;
}

[[noreturn]] void throwSyntax(const std::string& text, const std::string& reason) {
  throw FieldSelectorSyntaxException("Der Feldselektor '" + text + "' ist nicht lesbar: " + reason);
}

// The message names the whole token, not the part that failed: for "1-x" the x cannot be read, but
// the text says '1-x'.
int parseIndex(const std::string& part, const std::string& token, const std::string& text) {
  try {
    return boost::lexical_cast<int>(part);
  } catch (const boost::bad_lexical_cast&) {
    throwSyntax(text, "'" + token + "' ist kein Indexbereich.");
  }
}

// Reads one range of the text form: "3" becomes 3 to 3 and "2-5" becomes 2 to 5, while the special
// tokens become a marker at both ends.
LayerSpec parseLayerSpec(const std::string& token, const std::string& text) {
  if (token == kTokenFromState) return LayerSpec(INDEX_FROM_STATE, INDEX_FROM_STATE);
  // The special values have to be matched as whole tokens before the split at '-', which would
  // tear a negative number apart.
  for (const int special : {INDEX_NONE, INDEX_SEMANTIC, INDEX_ITERATED}) {
    if (token == std::to_string(special)) return LayerSpec(special, special);
  }
  std::vector<std::string> parts;
  split(token, '-', parts);
  return LayerSpec(parseIndex(parts.front(), token, text), parseIndex(parts.back(), token, text));
}

// The index the range names in base; position is the range's place in the
// full index vector.
int resolveLevel(const LayerSpec& range, const IterationState& base, std::size_t position) {
  // An iterated index has no number of its own here. Among the index ranges the INDEX_SEMANTIC put
  // in its place makes resolve look for a semantic index and makes resolveInto give up.
  if (range.getFirst() == INDEX_ITERATED) return INDEX_SEMANTIC;
  if (range.getFirst() != INDEX_FROM_STATE) return range.getFirst();
  // Position 0 is the Usb and the index ranges follow, so the second index range, at i = 1, reads
  // index 2 of the state.
  return base.getIndex(
      detail::checkedPosition(static_cast<long long>(position), base.getIndices().size(), "des Iterationszustands"));
}

// The most levels resolveInto takes on the stack.
constexpr std::size_t kPlainLevels = 16;

// Tells whether an occurrence can be named by its name, indices and Usb alone. A missing template
// and a KIND_SPEC template whose spec is none both count as no semantic index. An iterated range
// rules it out because it resolves to INDEX_SEMANTIC. The answer depends on the selector and not
// on a state, so it can be stored once as resolvesPlain_.
bool plain(const std::vector<LayerSpec>& indexRanges, const SemanticIndexTemplate* indexTemplate,
           const std::string& valueColumn) {
  const bool noSemanticIndex =
      indexTemplate == nullptr || indexTemplate->getKind() == SemanticIndexTemplate::KIND_NONE ||
      (indexTemplate->getKind() == SemanticIndexTemplate::KIND_SPEC && indexTemplate->getSpec().isNone());
  return noSemanticIndex && valueColumn.empty() && indexRanges.size() <= kPlainLevels &&
         std::none_of(indexRanges.begin(), indexRanges.end(),
                      [](const LayerSpec& range) { return range.getFirst() == INDEX_ITERATED; });
}

// The index of every range in base into levels (one per range); throws for
// a range that spans values.
void resolveLevels(const std::vector<LayerSpec>& ranges, const IterationState& base, int* levels) {
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    // A spanning range has no single index to give; such a selector has to go through createSpace.
    if (spans(ranges[i])) {
      throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
    }
    levels[i] = resolveLevel(ranges[i], base, i + 1);
  }
}

const IterationState& outerOf(const IterationState& state, const std::string& name) {
  // Falling back to the inner state would resolve a relative selector against the wrong level
  // without a sign of it, so a missing outer state ends in an exception.
  if (state.getOuter() == nullptr) {
    throw std::runtime_error("Der Feldselektor '" + name + "' braucht einen aeusseren Iterationszustand.");
  }
  return *state.getOuter();
}

// A name's hash from its interned text where there is one.
std::uint64_t hashOf(const InternedName* interned, const std::string& name) {
  return interned != nullptr ? interned->hash : detail::hashText(name);
}

// A range that resolves to its own first value in every state.
bool fixedLevel(const LayerSpec& range) {
  // INDEX_SEMANTIC is left out although it resolves to itself, because resolve may then take the
  // semantic value from the state.
  return !spans(range) && range.getFirst() != INDEX_FROM_STATE && range.getFirst() != INDEX_ITERATED &&
         range.getFirst() != INDEX_SEMANTIC;
}

}  // namespace

// The default selector is what a move leaves behind: it takes nothing from
// the heap, so it neither interns its name nor fixes its occurrence.
FieldSelector::FieldSelector()
    : interned_(nullptr),
      nameHash_(detail::hashText(std::string_view())),
      usbRange_(INDEX_ANY, INDEX_ANY),
      repeatable_(false),
      filter_(nullptr),
      kind_(KIND_UNSET),
      relativeToOuter_(false),
      resolvesPlain_(plain(indexRanges_, nullptr, valueColumn_)) {}

// Members are initialised in the order the class declares them, so name_ has to come before
// interned_, and both before nameHash_. The ranges and the template must be in place before
// repeatable_ and resolvesPlain_ are computed, and fixed_ comes last because fixedOccurrenceOf
// reads the name, the ranges, relativeToOuter_ and resolvesPlain_.
FieldSelector::FieldSelector(std::string name, LayerSpec usbRange, std::vector<LayerSpec> indexRanges,
                             const SemanticIndexTemplate& indexTemplate, int fieldFlag, std::string valueColumn,
                             const RepetitionFilter* filter, bool relativeToOuter)
    : name_(std::move(name)),
      interned_(internName(name_)),
      nameHash_(hashOf(interned_, name_)),
      usbRange_(usbRange),
      indexRanges_(std::move(indexRanges)),
      indexTemplate_(std::make_unique<SemanticIndexTemplate>(indexTemplate)),
      valueColumn_(std::move(valueColumn)),
      repeatable_(spans(usbRange_) || std::any_of(indexRanges_.begin(), indexRanges_.end(), spans)),
      filter_(filter),
      kind_(fieldFlag == FieldSelectorBuilder::IS_FIELD ? KIND_FIELD : KIND_GROUP),
      relativeToOuter_(relativeToOuter),
      resolvesPlain_(plain(indexRanges_, indexTemplate_.get(), valueColumn_)),
      fixed_(fixedOccurrenceOf()) {}

// The template is cloned, so each copy owns one, while filter_ goes on referring to the same
// filter.
FieldSelector::FieldSelector(const FieldSelector& other)
    : name_(other.name_),
      interned_(other.interned_),
      nameHash_(other.nameHash_),
      usbRange_(other.usbRange_),
      indexRanges_(other.indexRanges_),
      indexTemplate_(other.indexTemplate_ ? std::make_unique<SemanticIndexTemplate>(*other.indexTemplate_) : nullptr),
      valueColumn_(other.valueColumn_),
      repeatable_(other.repeatable_),
      filter_(other.filter_),
      kind_(other.kind_),
      relativeToOuter_(other.relativeToOuter_),
      resolvesPlain_(other.resolvesPlain_),
      fixed_(other.fixed_) {}

// The default constructor first gives this object valid members for swap to exchange; the source
// is left holding them, with kind_ at KIND_UNSET.
FieldSelector::FieldSelector(FieldSelector&& other) noexcept : FieldSelector() { swap(other); }

FieldSelector& FieldSelector::operator=(FieldSelector other) noexcept {
  swap(other);
  return *this;
}

FieldSelector::~FieldSelector() = default;

// Move construction and assignment both rely on this, so a new member has to be added here as
// well. If fixed_ were left out, for example, a selector would keep an occurrence that no longer
// fits its ranges.
void FieldSelector::swap(FieldSelector& other) noexcept {
  name_.swap(other.name_);
  std::swap(interned_, other.interned_);
  std::swap(nameHash_, other.nameHash_);
  std::swap(usbRange_, other.usbRange_);
  indexRanges_.swap(other.indexRanges_);
  indexTemplate_.swap(other.indexTemplate_);
  valueColumn_.swap(other.valueColumn_);
  std::swap(repeatable_, other.repeatable_);
  std::swap(filter_, other.filter_);
  std::swap(kind_, other.kind_);
  std::swap(relativeToOuter_, other.relativeToOuter_);
  std::swap(resolvesPlain_, other.resolvesPlain_);
  fixed_.swap(other.fixed_);
}

// The position counts the index ranges alone, from 0; the Usb range is not among them.
const LayerSpec& FieldSelector::getIndexRange(std::size_t position) const {
  if (position >= indexRanges_.size()) throw std::out_of_range("invalid vector subscript");
  return indexRanges_[position];
}

// With the Usb range in front, entry k matches position k of an iteration state: two index ranges
// give three entries.
std::vector<LayerSpec> FieldSelector::getLayerSpecs() const {
  std::vector<LayerSpec> specs;
  specs.reserve(indexRanges_.size() + 1);
  specs.push_back(usbRange_);
  specs.insert(specs.end(), indexRanges_.begin(), indexRanges_.end());
  return specs;
}

bool FieldSelector::hasIndexRangeSpan() const { return std::any_of(indexRanges_.begin(), indexRanges_.end(), spans); }

// A relative selector takes its indices from the outer state through this, and throws when there
// is none.
const IterationState& FieldSelector::baseState(const IterationState& state) const {
  return relativeToOuter_ ? outerOf(state, name_) : state;
}

RtInternalIdentifier FieldSelector::resolve(const IterationState& state) const {
  const IterationState& base = baseState(state);
  std::vector<int> indices(indexRanges_.size());
  resolveLevels(indexRanges_, base, indices.data());
  // Only the index ranges are searched, so a semantic Usb alone does not bring in the state's
  // semantic value.
  const bool semantic = std::find(indices.begin(), indices.end(), INDEX_SEMANTIC) != indices.end();
  const int usb = resolveLevel(usbRange_, base, 0);
  SemanticIndexSpec semanticIndex = indexTemplate_ ? indexTemplate_->resolve(base) : SemanticIndexSpec();
  // The template comes first; the state's semantic value steps in only when the template yields
  // none. Without it the identifier would carry INDEX_SEMANTIC with nothing to say what it stands
  // for.
  if (semantic && semanticIndex.isNone()) semanticIndex = SemanticIndexSpec(std::string(base.getSemanticValue()));
  if (interned_ != nullptr) {
    return RtInternalIdentifier(*interned_, std::move(indices), usb, std::string(valueColumn_), semanticIndex);
  }
  return RtInternalIdentifier(std::string(name_), nameHash_, std::move(indices), usb, std::string(valueColumn_),
                              semanticIndex);
}

// Call this only for a plain selector: its value column and semantic index are not handed on.
RtInternalIdentifier FieldSelector::plainIdentifier(std::vector<int>&& indices, int usb) const {
  if (interned_ != nullptr) return RtInternalIdentifier(*interned_, std::move(indices), usb);
  return RtInternalIdentifier(std::string(name_), nameHash_, std::move(indices), usb, std::string(),
                              SemanticIndexSpec());
}

std::optional<RtInternalIdentifier> FieldSelector::fixedOccurrenceOf() const {
  // An occurrence can be stored only if no state could change it. Index ranges 3 and 5 with Usb 1
  // are fixed; with INDEX_FROM_STATE in place of the 5 there is nothing to store. A Usb range that
  // spans does not rule it out, since resolve would take its first value too.
  if (!resolvesPlain_ || relativeToOuter_ || usbRange_.getFirst() == INDEX_FROM_STATE ||
      !std::all_of(indexRanges_.begin(), indexRanges_.end(), fixedLevel)) {
    return std::nullopt;
  }
  // What resolve gives: the first values, and the Usb's first value (an
  // INDEX_ITERATED one becomes INDEX_SEMANTIC there too).
  std::vector<int> indices;
  indices.reserve(indexRanges_.size());
  for (const LayerSpec& range : indexRanges_) indices.push_back(range.getFirst());
  const int usb = usbRange_.getFirst() == INDEX_ITERATED ? INDEX_SEMANTIC : usbRange_.getFirst();
  return plainIdentifier(std::move(indices), usb);
}

// The selector must resolve plainly: that keeps the number of ranges within the fixed array, which
// is filled without a further check, and means there is no value column or semantic index to lose.
bool FieldSelector::resolveInto(const IterationState& state, RtInternalIdentifier& target) const {
  const IterationState& base = baseState(state);
  std::array<int, kPlainLevels> indices{};
  resolveLevels(indexRanges_, base, indices.data());
  const int usb = resolveLevel(usbRange_, base, 0);
  const std::span<const int> levels(indices.data(), indexRanges_.size());
  // A range taken from the state can still bring in INDEX_SEMANTIC, and a plain identifier cannot
  // express that. On false the target has not been touched yet, and resolve can name the
  // occurrence instead.
  if (std::find(levels.begin(), levels.end(), INDEX_SEMANTIC) != levels.end()) return false;
  if (interned_ != nullptr) {
    target.reset(*interned_, levels, usb);
  } else {
    target.reset(name_, nameHash_, levels, usb);
  }
  return true;
}

std::unique_ptr<RepetitionSpace> FieldSelector::createSpace(const IterationState& state) const {
  // An empty state is used as it is, even by a relative selector, so a space can be made outside
  // an iteration; a state that is not empty must have an outer one.
  const IterationState& base = relativeToOuter_ && !state.isEmpty() ? outerOf(state, name_) : state;
  // The namespace is spelled out because the bare name would find this member function instead of
  // the free one.
  return kelbonrules_54_0::createSpace(resolveLayerSpecs(getLayerSpecs(), base.getIndices()), filter_, base);
}

// Each key decides only when the ones before it are equal. The filter is not a key, so two
// selectors that differ in nothing else are equivalent in an ordered container.
bool FieldSelector::operator<(const FieldSelector& other) const {
  bool less = false;
  if (decided(name_, other.name_, less) || decided(usbRange_, other.usbRange_, less) ||
      decided(indexRanges_, other.indexRanges_, less)) {
    return less;
  }
  // The templates themselves are compared, not their pointers, which keeps the order independent
  // of addresses. A selector without a template sorts before one that has it.
  if (indexTemplate_ && other.indexTemplate_) {
    if (decided(*indexTemplate_, *other.indexTemplate_, less)) return less;
  } else if (indexTemplate_ || other.indexTemplate_) {
    return !indexTemplate_;
  }
  if (decided(valueColumn_, other.valueColumn_, less) || decided(kind_, other.kind_, less) ||
      decided(relativeToOuter_, other.relativeToOuter_, less)) {
    return less;
  }
  return false;
}

// Reads name, Usb range, index ranges, value column and semantic index from one text.
// "/a/b@1@2-5->c" gives the name "/a/b", Usb 1, one index range from 2 to 5 and the value column
// "c".
FieldSelector FieldSelector::parse(const std::string& text) {
  std::string rest = text;
  SemanticIndexTemplate indexTemplate;
  // The suffixes are cut off before the split, so an '@' inside them is not taken for a range. The
  // '#' goes first, which leaves an arrow behind it as part of the semantic index text.
  if (const std::string::size_type hash = rest.find('#'); hash != std::string::npos) {
    indexTemplate = SemanticIndexTemplate::parse(rest.substr(hash + 1));
    rest.erase(hash);
  }
  std::string valueColumn;
  if (const std::string::size_type arrow = rest.find("->"); arrow != std::string::npos) {
    valueColumn = rest.substr(arrow + 2);
    rest.erase(arrow);
  }
  std::vector<std::string> parts;
  split(trim(rest, " \t"), '@', parts);
  // Index ranges may be missing but the Usb may not: "name@1" is complete, "name" alone throws.
  if (parts.size() < 2) throwSyntax(text, "es fehlt der Bereich der Usb.");
  const LayerSpec usbRange = parseLayerSpec(parts[1], text);
  std::vector<LayerSpec> indexRanges;
  indexRanges.reserve(parts.size() - 2);
  for (std::size_t i = 2; i < parts.size(); ++i) indexRanges.push_back(parseLayerSpec(parts[i], text));
  return FieldSelector(std::move(parts[0]), usbRange, std::move(indexRanges), indexTemplate,
                       FieldSelectorBuilder::IS_GROUP, std::move(valueColumn), nullptr, false);
}

// Each index and the Usb become the selector's ranges by way of the builder. A leading '/' in the
// name makes it a group, by the same test FieldSelection applies to an identifier.
FieldSelector FieldSelector::fromIdentifier(const RtInternalIdentifier& identifier) {
  FieldSelectorBuilder builder;
  builder.setValueColumn(identifier.getValueColumn())
      .setIsField(startsWith(identifier.getName(), "/") ? FieldSelectorBuilder::IS_GROUP
                                                        : FieldSelectorBuilder::IS_FIELD)
      .setName(identifier.getName())
      .setUsb(identifier.getUsb());
  for (const int index : identifier.getIndices()) builder.addIndex(index);
  FieldSelector selector;
  builder.build(selector);
  return selector;
}

}  // namespace kelbonrules_54_0
