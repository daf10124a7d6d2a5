// The index-field values through which repetitions of a container are
// addressed by content, and the repetitions that carry data.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {

struct FieldRecord;

// While the accepted values are stored, records for each index-field value
// which repetition of its container carries it, and for each container with
// index fields which repetitions carry any data; from the second it derives
// the index fields that receive their default value. It also remembers
// index fields whose value was rejected.
//
// Terms: for an occurrence with n indices the prefix is the indices 0..n-3
// (empty for n < 3) and its container's repetition is index n-2. Paths are
// the model's "PfadName" texts. Index values of number fields are kept and
// looked up in a normalized form (normalizeIndexValue).
//
// Owned by one run's data store; single-threaded. Lookups never fail (null,
// INDEX_UNRESOLVED or false); exceptions of the validation view for a name or
// path the model lacks pass to the caller.
class FieldValueCache {
 public:
  using Prefix = std::vector<int>;
  // Normalized index value to the container repetition that carries it.
  using IndexValues = std::map<std::string, int>;

  // The view is borrowed and must outlive the cache.
  explicit FieldValueCache(const IMetaDataValidierung& meta);

  // Called for every stored value, repeated ones included: records an index
  // field's value, then the repetitions with data.
  void onValueAdded(const RtInternalIdentifier& identifier, const std::string& internalText);
  // The same with the validation view's record of the identifier's name.
  void onValueAdded(const RtInternalIdentifier& identifier, const std::string& internalText, const FieldRecord& record);
  // Ties the normalized value to the occurrence's container repetition; a
  // later repetition with the same value wins. An occurrence with fewer than
  // two indices lies in no container repetition and is not recorded.
  void recordIndexValue(const RtInternalIdentifier& identifier, const std::string& internalText,
                        const FieldRecord& record);
  // When the model has index fields: for each index field above the
  // occurrence, the repetition of that field's container the occurrence
  // lies in.
  void recordRepetitionWithData(const RtInternalIdentifier& identifier, const FieldRecord& record);
  // The paths of the index fields of the container and of every container
  // above it; computed once per container while values are stored.
  const std::set<std::string>& indexFieldPathsFor(const std::string& containerPath);

  // Records that a value of this index field was rejected under its prefix.
  void markInvalidIndexField(const RtInternalIdentifier& identifier);
  // Whether a value of the identifier's field was rejected in any repetition
  // under the identifier's prefix.
  bool isInvalidIndexField(const RtInternalIdentifier& identifier) const;

  // The index values under the container and prefix; null when none.
  const IndexValues* indexValuesFor(const std::string& containerPath, const Prefix& prefix) const;
  // The repetition of the container under prefix whose index field carries
  // value (normalized when the container has exactly one index field);
  // INDEX_UNRESOLVED when none does.
  int findRepetition(const std::string& containerPath, const Prefix& prefix, const std::string& value) const;
  // The unique name of the container's only index field; "" for none or
  // several.
  std::string singleIndexFieldName(const std::string& containerPath) const;
  bool hasNoIndexValue(const std::string& containerPath, const Prefix& prefix) const;
  // Whether the field's format answers "SValue" with a non-empty text.
  bool hasSValue(const std::string& uniqueName) const;

  // The index-field occurrences that should receive their default: the
  // container repetition is the only one with data under its prefix and has
  // no index value, the field has an "SValue" and is not explicitly
  // mandatory. Each is (the field's unique name, prefix + repetition + 1,
  // Usb INDEX_NONE). Clears what only the storing phase needs.
  std::set<RtInternalIdentifier> takeDefaultCandidates();

  // For a number field: without leading zeros, and with a decimal separator
  // without trailing zeros and separators; a remembered '-' goes back in
  // front of what is left, nothing left gives "0" ("-0,5" gives "-,5").
  // Other fields and "" unchanged.
  std::string normalizeIndexValue(const std::string& fieldName, const std::string& value) const;

 private:
  const IMetaDataValidierung* meta_;
  // Container path, prefix, normalized value: repetition.
  std::map<std::string, std::map<Prefix, IndexValues>> repetitionByIndexValue_;
  // Index field path, prefix: repetitions of the field's container with data.
  std::map<std::string, std::map<Prefix, std::set<int>>> repetitionsWithData_;
  std::map<std::string, std::set<std::string>> indexFieldsOfPath_;
  // Unique name of an index field: prefixes under which a value was rejected.
  std::map<std::string, std::set<Prefix>> invalidIndexFields_;
};

}  // namespace kelbonrules_54_0
