/*
 * Hands out internal numbers from one counter and keeps the maps for both directions in step.
 * Recorded values enter through assign, which files a sheet number once for the whole table and
 * then ties it to a key and delivered Usb; translation reads those ties and creates one for a
 * delivered number it does not find. In sheet-number mode recording therefore has to come before
 * translating, since a translation that finds no tie marks the table invalid. The lookups back to
 * delivered numbers change nothing and have a fixed answer for an unknown number.
 */
#include "rules-runtime/engine/IndexNumberingTable.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/detail/ModelQueries.hpp"

namespace kelbonrules_54_0 {

namespace {

// No such internal number.
constexpr int kNotFound = -1;

bool isUntranslated(int usb) { return usb == INDEX_ANY || usb == INDEX_NONE; }

// A decimal int: an optional sign, then digits only, within the int range.
std::optional<int> decimalInt(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a '-' but no '+', and no sign after a '+'.
  if (begin != end && *begin == '+') ++begin;
  // Catches an empty text, a lone '+' and "+-5"; without the second test the last one would be
  // read as -5.
  if (begin == end || (*begin == '-' && begin != text.data())) return std::nullopt;
  int value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // A number beyond the int range sets error, and "12a" stops before end; both give no value.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int firstIndexOf(const RtInternalIdentifier& identifier) {
  if (identifier.getIndices().empty()) {
    throw std::invalid_argument("Der Bezeichner '" + identifier.getName() +
                                "' hat keinen Index, mit dem seine Blattnummer zugeordnet werden kann.");
  }
  return identifier.getIndices().front();
}

template <typename Map>
int entryOr(const Map& map, int key, int fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

// perKey_ is declared before meta_ and so is initialized first; it must use the parameter, not the
// member.
IndexNumberingTable::IndexNumberingTable(const IMetaDataValidierung& meta)
    : perKey_(detail::hasUsbIndexFields(meta)), meta_(&meta) {}

std::string IndexNumberingTable::keyOf(const RtInternalIdentifier& identifier, int firstIndex) const {
  std::string key = detail::groupOf(*meta_, identifier.getName());
  if (perKey_) key += '$' + std::to_string(firstIndex);
  return key;
}

void IndexNumberingTable::recordUsbIndexValue(const RtInternalIdentifier& delivered, const std::string& internalText) {
  const int usb = delivered.getUsb();
  if (!perKey_) {
    assign(keyOf(delivered, 0), usb, usb);
    return;
  }
  if (!isUsbIndexField(delivered.getName())) return;
  const std::string key = keyOf(delivered, firstIndexOf(delivered));
  // Delivered data never aborts the run: a sheet number that is no number is
  // as unusable as a missing one.
  const std::optional<int> sheet = decimalInt(internalText);
  // A repeat counts only under the same key: two groups may deliver the same sheet number and then
  // share its internal number. On refusal nothing is stored, so a later translation of this Usb
  // gets a fresh number unless it was tied before.
  if (!sheet || isSheetNumberTaken(key, *sheet)) {
    usbIndexInvalid_ = true;
    return;
  }
  assign(key, usb, *sheet);
}

int IndexNumberingTable::toInternalUsb(const RtInternalIdentifier& delivered) {
  const int usb = delivered.getUsb();
  if (isUntranslated(usb) || meta_->getMaxUSBByName(delivered.getName()) == INDEX_NONE) return usb;
  int firstIndex = 0;
  if (perKey_) {
    firstIndex = firstIndexOf(delivered);
    // A wildcard would form a key of its own, so it is looked up under the first repetition
    // instead.
    if (firstIndex == INDEX_ANY) firstIndex = FIRST_REPETITION;
  }
  return internalNumber(keyOf(delivered, firstIndex), usb);
}

int IndexNumberingTable::toExternalUsb(const RtInternalIdentifier& internal) const {
  if (isUntranslated(internal.getUsb())) return internal.getUsb();
  return lookupExternal(keyOf(internal, perKey_ ? firstIndexOf(internal) : 0), internal.getUsb());
}

int IndexNumberingTable::lookupExternal(const std::string& key, int c) const {
  constexpr int kUnknown = 1;
  if (isUntranslated(c)) return c;
  if (!perKey_) return entryOr(sheetByInternal_, c, kUnknown);
  const auto perKey = internalByKey_.find(key);
  return perKey == internalByKey_.end() ? kUnknown : entryOr(perKey->second, c, kUnknown);
}

std::string IndexNumberingTable::sheetNumberText(int c) const {
  const auto found = sheetByInternal_.find(c);
  return found == sheetByInternal_.end() ? std::string("0") : std::to_string(found->second);
}

bool IndexNumberingTable::isUsbIndexField(const std::string& name) const {
  const std::vector<std::string>* names = meta_->getUsbIndexFieldNames();
  return names != nullptr && std::find(names->begin(), names->end(), name) != names->end();
}

void IndexNumberingTable::toInternalIdentifiers(const std::set<RtInternalIdentifier>& source,
                                                std::set<RtInternalIdentifier>& target) {
  for (const RtInternalIdentifier& identifier : source) {
    target.emplace(std::string(identifier.getName()), std::vector<int>(identifier.getIndices()),
                   toInternalUsb(identifier));
  }
}

int IndexNumberingTable::assign(const std::string& key, int usb, int sheet) {
  int c = entryOr(internalBySheet_, sheet, kNotFound);
  if (c == kNotFound) {
    // The counter is raised before use, so numbers start at 1: sheets 5, 9 and again 5 under
    // another key give 1, 2 and 1.
    c = ++count_;
    internalBySheet_[sheet] = c;
    sheetByInternal_[c] = sheet;
  }
  internalByKey_[key][c] = usb;
  byKeyUsb_[key][usb] = c;
  return c;
}

bool IndexNumberingTable::isSheetNumberTaken(const std::string& key, int sheet) const {
  const auto internal = internalBySheet_.find(sheet);
  if (internal == internalBySheet_.end()) return false;
  const auto perKey = internalByKey_.find(key);
  return perKey != internalByKey_.end() && perKey->second.contains(internal->second);
}

int IndexNumberingTable::findInternal(const std::string& key, int usb) const {
  const auto perKey = byKeyUsb_.find(key);
  return perKey == byKeyUsb_.end() ? kNotFound : entryOr(perKey->second, usb, kNotFound);
}

int IndexNumberingTable::internalNumber(const std::string& key, int usb) {
  int r = perKey_ ? findInternal(key, usb) : entryOr(internalBySheet_, usb, kNotFound);
  if (r == kNotFound) {
    if (perKey_) usbIndexInvalid_ = true;
    r = ++count_;
    // In sheet-number mode the fresh number is tied to no sheet number, so sheetNumberText answers
    // "0" for it.
    if (!perKey_) {
      sheetByInternal_[r] = usb;
      internalBySheet_[usb] = r;
    }
  }
  // Holds for a fresh number, and in plain mode also for one first met in another group, whose tie
  // to this key is added here.
  if (findInternal(key, usb) == kNotFound) {
    internalByKey_[key][r] = usb;
    byKeyUsb_[key][usb] = r;
  }
  return r;
}

}  // namespace kelbonrules_54_0
