/*
 * Holds the immutable copies of occurrences that entries point to, and the order they are sorted
 * and matched by. sharedOccurrence sends an identifier of moderate size to one process-wide table,
 * which finds an equal copy by hash and compareOccurrences or makes a new one.
 */
#include "comp/vimozym2/model/detail/StoredOccurrence.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "rules-runtime/core/FillOnlyTable.hpp"

namespace vimo::zym2::detail {

namespace {

using kelbonrules_54_0::IIdentifier;

// Every occurrence a payload block holds once per process: a document of
// made-up names pins at most the table's half of its slots, beyond that the
// blocks keep their own copies.
class OccurrenceTable {
 public:
  const StoredOccurrence* find(const IIdentifier& identifier) {
    return table_.find(
        hashOf(identifier), [&](const StoredOccurrence& held) { return compareOccurrences(held, identifier) == 0; },
        [&] { return std::make_unique<const StoredOccurrence>(identifier); }, true);
  }

 private:
  // Must use nothing beyond what compareOccurrences compares, or equal occurrences would get
  // different hashes and be held twice.
  static std::size_t hashOf(const IIdentifier& identifier) {
    std::size_t hash = std::hash<std::string_view>{}(identifier.getName());
    hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(identifier.getUsb()));
    for (const int index : identifier.getIndices()) {
      hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(index));
    }
    // Folds high bits into the low ones.
    return hash ^ (hash >> 29);
  }

  kelbonrules_54_0::FillOnlyTable<StoredOccurrence, std::size_t{1} << 14> table_;
};

constexpr std::size_t kLongestSharedPath = 1024;
constexpr std::size_t kMostSharedIndices = 64;

}  // namespace

// name_ is made from path_, so path_ must stay declared before it in the class.
StoredOccurrence::StoredOccurrence(const IIdentifier& identifier)
    : path_(identifier.getName()),
      name_(kelbonrules_54_0::internName(path_)),
      indices_(identifier.getIndices()),
      usb_(identifier.getUsb()) {}

IIdentifier* StoredOccurrence::clone() const { return new ZYMIdentifier(*this); }

const std::string& StoredOccurrence::getIndexLieferung() const {
  // Static, so that the returned reference outlives the call.
  static const ZYMIdentifier any;
  return any.getIndexLieferung();
}

int compareOccurrences(const IIdentifier& a, const IIdentifier& b) {
  if (&a == &b) return 0;
  if (const int byPath = a.getName().compare(b.getName()); byPath != 0) return byPath;
  if (a.getUsb() != b.getUsb()) return a.getUsb() < b.getUsb() ? -1 : 1;
  // Indices compare element by element as numbers: 1, 2 comes before 1, 10, and 1 before 1, 1.
  const std::vector<int>& indices = a.getIndices();
  const std::vector<int>& others = b.getIndices();
  if (indices == others) return 0;
  return indices < others ? -1 : 1;
}

const StoredOccurrence* sharedOccurrence(const IIdentifier& identifier) {
  static OccurrenceTable table;
  // A path of 1024 bytes with 64 indices is still shared; anything larger is turned away before
  // the table is touched.
  if (identifier.getName().size() > kLongestSharedPath || identifier.getIndices().size() > kMostSharedIndices) {
    return nullptr;
  }
  return table.find(identifier);
}

}  // namespace vimo::zym2::detail
