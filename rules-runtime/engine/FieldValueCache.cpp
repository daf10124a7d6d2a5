/*
 * Remembers, while values are added, which container repetition holds which index value and which
 * repetitions hold data at all. Both records use the same key, a container position given by the
 * indices above the repetition, so they can be compared. findRepetition answers from the first
 * record; takeDefaultCandidates uses both to find index fields without a value, so it belongs
 * after the values have been added. Marks for invalid index fields are kept separately.
 */
#include "rules-runtime/engine/FieldValueCache.hpp"

#include <cstddef>

#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/detail/ModelQueries.hpp"
#include "rules-runtime/meta/FieldRecordLookup.hpp"
#include "rules-runtime/values/FieldPaths.hpp"

namespace kelbonrules_54_0 {

namespace {

// The first count indices, or none when count is not positive.
FieldValueCache::Prefix leading(const std::vector<int>& indices, std::ptrdiff_t count) {
  // A count below zero arises for identifiers with fewer than two indices; the iterator arithmetic
  // below would leave the vector. The caller keeps count within the size.
  if (count <= 0) return {};
  return FieldValueCache::Prefix(indices.begin(), indices.begin() + count);
}

// Drops the container's repetition and the field's own: indices {1, 3, 1} give the prefix {1},
// with 3 as the repetition.
FieldValueCache::Prefix prefixOf(const RtInternalIdentifier& identifier) {
  const std::vector<int>& indices = identifier.getIndices();
  return leading(indices, static_cast<std::ptrdiff_t>(indices.size()) - 2);
}

}  // namespace

// Only the address is kept, so meta must outlive the cache.
FieldValueCache::FieldValueCache(const IMetaDataValidierung& meta) : meta_(&meta) {}

void FieldValueCache::onValueAdded(const RtInternalIdentifier& identifier, const std::string& internalText) {
  FieldRecordLookup records(*meta_);
  onValueAdded(identifier, internalText, records.of(identifier.getName()));
}

void FieldValueCache::onValueAdded(const RtInternalIdentifier& identifier, const std::string& internalText,
                                   const FieldRecord& record) {
  if (record.indexField) recordIndexValue(identifier, internalText, record);
  recordRepetitionWithData(identifier, record);
}

void FieldValueCache::recordIndexValue(const RtInternalIdentifier& identifier, const std::string& internalText,
                                       const FieldRecord& record) {
  const std::vector<int>& indices = identifier.getIndices();
  // Without this check size() - 2 below would wrap around, as it is unsigned.
  if (indices.size() < 2) return;
  const std::string container = detail::withoutLastSegment(requirePfadName(record, *meta_));
  // Keyed by container, not by field, so all index fields of a container share one value map. If
  // the same value comes again under the same prefix, the later repetition replaces the earlier
  // one.
  repetitionByIndexValue_[container][prefixOf(identifier)][normalizeIndexValue(identifier.getName(), internalText)] =
      indices[indices.size() - 2];
}

void FieldValueCache::recordRepetitionWithData(const RtInternalIdentifier& identifier, const FieldRecord& record) {
  if (!meta_->hasIndexFields()) return;
  std::string path = requirePfadName(record, *meta_);
  // A group's path already names its container; a field's path has to lose its last segment first.
  if (!meta_->isContainer(path)) path = detail::withoutLastSegment(path);
  const std::vector<int>& indices = identifier.getIndices();
  for (const std::string& indexFieldPath : indexFieldPathsFor(path)) {
    const std::int64_t slashes = countSlashes(indexFieldPath);
    // The index field's container repetition must be one of the occurrence's
    // levels.
    if (slashes < 2 || static_cast<std::size_t>(slashes - 2) >= indices.size()) continue;
    // For an index field path with three slashes the container sits at level 1: indices {1, 3, 1}
    // record repetition 3 under prefix {1}, the key recordIndexValue uses for that field.
    repetitionsWithData_[indexFieldPath][leading(indices, slashes - 2)].insert(
        indices[static_cast<std::size_t>(slashes - 2)]);
  }
}

// Collects the index fields of the container and of all its ancestors, so a value deep in the tree
// counts as data for every enclosing repetition. The returned reference points into the memo and
// is valid until takeDefaultCandidates clears it.
const std::set<std::string>& FieldValueCache::indexFieldPathsFor(const std::string& containerPath) {
  static const std::set<std::string> none;
  if (containerPath.empty()) return none;
  const auto memo = indexFieldsOfPath_.find(containerPath);
  if (memo != indexFieldsOfPath_.end()) return memo->second;
  // A copy of the parent's set, so adding this container's fields leaves the parent's memo entry
  // unchanged.
  std::set<std::string> paths = indexFieldPathsFor(detail::withoutLastSegment(containerPath));
  if (const std::vector<const IMetaFeld*>* fields = meta_->getIndexFields(containerPath)) {
    for (const IMetaFeld* field : *fields) paths.insert(detail::fieldText(*field, "PfadName"));
  }
  return indexFieldsOfPath_.emplace(containerPath, std::move(paths)).first->second;
}

void FieldValueCache::markInvalidIndexField(const RtInternalIdentifier& identifier) {
  // The repetition is not part of the mark: marking {1, 3, 1} also makes {1, 4, 1} of the same
  // field invalid.
  invalidIndexFields_[identifier.getName()].insert(prefixOf(identifier));
}

bool FieldValueCache::isInvalidIndexField(const RtInternalIdentifier& identifier) const {
  const auto found = invalidIndexFields_.find(identifier.getName());
  return found != invalidIndexFields_.end() && found->second.contains(prefixOf(identifier));
}

const FieldValueCache::IndexValues* FieldValueCache::indexValuesFor(const std::string& containerPath,
                                                                    const Prefix& prefix) const {
  const auto container = repetitionByIndexValue_.find(containerPath);
  if (container == repetitionByIndexValue_.end()) return nullptr;
  const auto values = container->second.find(prefix);
  return values == container->second.end() ? nullptr : &values->second;
}

// Gives INDEX_UNRESOLVED both when nothing is recorded at the position and when the value is
// unknown there.
int FieldValueCache::findRepetition(const std::string& containerPath, const Prefix& prefix,
                                    const std::string& value) const {
  const IndexValues* values = indexValuesFor(containerPath, prefix);
  if (values == nullptr) return INDEX_UNRESOLVED;
  const std::string single = singleIndexFieldName(containerPath);
  // Stored values are normalized by their field's format. Only a single index field tells which
  // format applies; otherwise the value is looked up as given and must already have the stored
  // form.
  const auto found = values->find(single.empty() ? value : normalizeIndexValue(single, value));
  return found == values->end() ? INDEX_UNRESOLVED : found->second;
}

std::string FieldValueCache::singleIndexFieldName(const std::string& containerPath) const {
  const std::vector<const IMetaFeld*>* fields = meta_->getIndexFields(containerPath);
  if (fields == nullptr || fields->size() != 1) return {};
  return detail::fieldText(*fields->front(), "UniqueName");
}

bool FieldValueCache::hasNoIndexValue(const std::string& containerPath, const Prefix& prefix) const {
  const IndexValues* values = indexValuesFor(containerPath, prefix);
  return values == nullptr || values->empty();
}

bool FieldValueCache::hasSValue(const std::string& uniqueName) const {
  return !detail::formatText(meta_->getFormatDefinition(uniqueName), "SValue").empty();
}

std::set<RtInternalIdentifier> FieldValueCache::takeDefaultCandidates() {
  std::set<RtInternalIdentifier> candidates;
  for (const auto& [indexFieldPath, byPrefix] : repetitionsWithData_) {
    const std::string uniqueName = meta_->getUniqueName(indexFieldPath);
    const std::string container = detail::withoutLastSegment(indexFieldPath);
    for (const auto& [prefix, repetitions] : byPrefix) {
      // With data in several repetitions one default value could not tell them apart, so just a
      // lone repetition qualifies.
      if (repetitions.size() != 1) continue;
      if (!hasNoIndexValue(container, prefix) || !hasSValue(uniqueName) || meta_->isExplicitlyMandatory(uniqueName)) {
        continue;
      }
      // Rebuilds the index field's own indices: prefix {1} with the lone repetition 3 gives {1, 3,
      // FIRST_REPETITION}.
      std::vector<int> indices = prefix;
      indices.push_back(*repetitions.begin());
      indices.push_back(FIRST_REPETITION);
      candidates.emplace(std::string(uniqueName), std::move(indices), INDEX_NONE);
    }
  }
  // A second call yields nothing until further values are added; the index values and invalid
  // marks stay.
  repetitionsWithData_.clear();
  indexFieldsOfPath_.clear();
  return candidates;
}

// Makes equal numbers equal as keys; other formats and empty values pass unchanged. With '.' as
// separator, "007" gives "7", "-01.50" gives "-1.5" and "0.50" gives ".5".
std::string FieldValueCache::normalizeIndexValue(const std::string& fieldName, const std::string& value) const {
  if (value.empty() || !detail::isNumberFormat(meta_->getFormatDefinition(fieldName))) return value;
  const bool negative = value.front() == '-';
  std::string digits = value.substr(negative ? 1 : 0);
  digits.erase(0, digits.find_first_not_of('0'));
  const char separator = meta_->getDezimalTrenner();
  // Trailing zeros may go only after a separator, or "100" would turn into "1". The separator is
  // removed last, so "1.00" ends as "1".
  if (digits.find(separator) != std::string::npos) {
    digits.erase(digits.find_last_not_of('0') + 1);
    digits.erase(digits.find_last_not_of(separator) + 1);
  }
  // Nothing is left of a zero such as "000", "0.0" or "-0"; all become "0", without a sign.
  if (digits.empty()) return "0";
  return negative ? '-' + digits : digits;
}

}  // namespace kelbonrules_54_0
