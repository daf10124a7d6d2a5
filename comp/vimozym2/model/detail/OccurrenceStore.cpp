/*
 * Keeps values by field occurrence in a vector of small entries that point into one shared text
 * buffer. Stores in ascending order keep the vector sorted; the first one out of order clears
 * sorted_, after which put only appends. Reads and insert call settle first, which sorts, drops
 * superseded duplicates and sets sorted_ again, so even const reads change the store. Replaced
 * texts leave gaps that unusedBytes_ counts until compactValues rewrites the buffer.
 */
#include "comp/vimozym2/model/detail/OccurrenceStore.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"

namespace vimo::zym2::detail {

namespace {

using kelbonrules_54_0::IIdentifier;

// Replacing a value many times must not grow the buffer without bound.
constexpr std::size_t kCompactAbove = 4096;

bool sameOccurrence(const OccurrenceStore::Entry& entry, const IIdentifier& identifier) {
  return compareOccurrences(*entry.occurrence, identifier) == 0;
}

}  // namespace

void OccurrenceStore::put(const IIdentifier& identifier, std::string_view value) {
  // Checked before anything changes, so a rejected identifier leaves the store as it was.
  requireIndices(identifier.getIndices());
  if (sorted_) {
    const auto at = position(identifier);
    if (at != entries_.end() && sameOccurrence(*at, identifier)) {
      setValue(*at, value);
      return;
    }
    // Still sorted only if the new entry belongs at the very end: storing a, b, c keeps the flag,
    // storing b after c clears it. Once it is cleared, a repeated occurrence is appended a second
    // time and settle keeps the later one.
    sorted_ = at == entries_.end();
  }
  // The entry must be in entries_ before its value is set: setValue may compact the buffer, and
  // compactValues corrects the offsets of entries_ only.
  entries_.push_back(entryFor(identifier));
  setValue(entries_.back(), value);
}

bool OccurrenceStore::insert(const IIdentifier& identifier, std::string_view value) {
  requireIndices(identifier.getIndices());
  // Unlike put, this has to know at once whether the occurrence is held, so it sorts first and
  // then inserts in place.
  settle();
  const auto at = position(identifier);
  if (at != entries_.end() && sameOccurrence(*at, identifier)) return false;
  setValue(*entries_.insert(at, entryFor(identifier)), value);
  return true;
}

const OccurrenceStore::Entry* OccurrenceStore::find(const IIdentifier& identifier) const {
  requireIndices(identifier.getIndices());
  settle();
  const auto at = position(identifier);
  return at != entries_.end() && sameOccurrence(*at, identifier) ? &*at : nullptr;
}

std::string OccurrenceStore::valueOf(const Entry& entry) const { return std::string(valueView(entry)); }

void OccurrenceStore::clear() {
  // The entries go together with ownOccurrences_, since some of them may point to the copies held
  // there.
  entries_.clear();
  sorted_ = true;
  values_.clear();
  unusedBytes_ = 0;
  ownOccurrences_.clear();
}

void OccurrenceStore::shrink() {
  // Settling comes first because dropping duplicates can add unused bytes, which decide the branch
  // below.
  settle();
  entries_.shrink_to_fit();
  if (unusedBytes_ > 0) {
    compactValues();
  } else {
    values_.shrink_to_fit();
  }
}

const OccurrenceStore::Entry* OccurrenceStore::begin() const {
  settle();
  return entries_.data();
}

const OccurrenceStore::Entry* OccurrenceStore::end() const {
  settle();
  return entries_.data() + entries_.size();
}

std::size_t OccurrenceStore::size() const {
  settle();
  return entries_.size();
}

// Compares the texts, not the offsets, so two stores filled in a different order can still be
// equal. begin() and end() settle both sides before the lambda runs.
bool OccurrenceStore::operator==(const OccurrenceStore& other) const {
  return std::equal(begin(), end(), other.begin(), other.end(), [this, &other](const Entry& mine, const Entry& theirs) {
    return sameOccurrence(mine, *theirs.occurrence) && valueView(mine) == other.valueView(theirs);
  });
}

// A binary search that is right only while sorted_ holds; callers settle or test the flag first.
std::vector<OccurrenceStore::Entry>::iterator OccurrenceStore::position(const IIdentifier& identifier) const {
  return std::lower_bound(entries_.begin(), entries_.end(), identifier, [](const Entry& entry, const IIdentifier& key) {
    return compareOccurrences(*entry.occurrence, key) < 0;
  });
}

OccurrenceStore::Entry OccurrenceStore::entryFor(const IIdentifier& identifier) {
  const StoredOccurrence* occurrence = sharedOccurrence(identifier);
  if (occurrence == nullptr) {
    // Held by pointer, so the address in the entry stays valid when the vector grows or the store
    // is copied.
    ownOccurrences_.push_back(std::make_shared<const StoredOccurrence>(identifier));
    occurrence = ownOccurrences_.back().get();
  }
  // An empty value too lies behind every value stored before it.
  return Entry{occurrence, static_cast<std::uint32_t>(values_.size()), 0};
}

std::string_view OccurrenceStore::valueView(const Entry& entry) const {
  return std::string_view(values_).substr(entry.valueOffset, entry.valueLength);
}

void OccurrenceStore::setValue(Entry& entry, std::string_view value) {
  if (value.size() <= entry.valueLength) {
    // Replaces exactly as many bytes as the new text has, so no other entry's offset shifts.
    // Writing "678" over "12345" leaves "67845", length 3 and 2 more unused bytes.
    values_.replace(entry.valueOffset, value.size(), value);
    unusedBytes_ += entry.valueLength - value.size();
    entry.valueLength = static_cast<std::uint32_t>(value.size());
    return;
  }
  // Written as a subtraction so that the check itself cannot overflow; it keeps every offset and
  // length within 32 bits.
  if (value.size() > std::numeric_limits<std::uint32_t>::max() - values_.size()) {
    throw std::length_error("the values of a payload block exceed 4 GiB");
  }
  unusedBytes_ += entry.valueLength;
  entry.valueOffset = static_cast<std::uint32_t>(values_.size());
  entry.valueLength = static_cast<std::uint32_t>(value.size());
  values_.append(value);
  // Both conditions must hold: with 10000 bytes in the buffer, compaction starts at 5001 unused
  // ones, while a small buffer is left alone up to 4096.
  if (unusedBytes_ > kCompactAbove && unusedBytes_ > values_.size() / 2) compactValues();
}

void OccurrenceStore::compactValues() {
  std::string compact;
  compact.reserve(values_.size() - unusedBytes_);
  // In entry order, so that of equal occurrences not yet sorted in the later
  // stored keeps the later place.
  for (Entry& entry : entries_) {
    const std::size_t offset = compact.size();
    compact.append(values_, entry.valueOffset, entry.valueLength);
    entry.valueOffset = static_cast<std::uint32_t>(offset);
  }
  values_ = std::move(compact);
  unusedBytes_ = 0;
}

void OccurrenceStore::settle() const {
  if (sorted_) return;
  // Of equal occurrences the last stored sorts last: its value lies behind
  // theirs in the buffer, or at the same place after an empty one.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (const int order = compareOccurrences(*a.occurrence, *b.occurrence); order != 0) return order < 0;
    return a.valueOffset != b.valueOffset ? a.valueOffset < b.valueOffset : a.valueLength < b.valueLength;
  });
  // Squeezes the duplicates out in place: for A, A, B the second A overwrites the first and B
  // moves to slot 1, so kept ends at 2. The text of the overwritten entry becomes unused.
  std::size_t kept = 0;
  for (std::size_t at = 0; at < entries_.size(); ++at) {
    if (kept > 0 && sameOccurrence(entries_[kept - 1], *entries_[at].occurrence)) {
      unusedBytes_ += entries_[kept - 1].valueLength;
      entries_[kept - 1] = entries_[at];
    } else {
      entries_[kept++] = entries_[at];
    }
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
  // A read payload is sorted once and then mostly read: give the slack back.
  if (entries_.capacity() - entries_.size() > entries_.size() / 4) entries_.shrink_to_fit();
  sorted_ = true;
}

}  // namespace vimo::zym2::detail
