#include "rules-runtime/core/DatenImpl.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "rules-runtime/core/SpecialIndices.hpp"

namespace kelbonrules_54_0 {

namespace {

void appendDecimal(std::string& out, int value) {
  char digits[std::numeric_limits<int>::digits10 + 2];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  out.append(digits, end);
}

// An index between brackets; empty brackets for a position without index.
void appendIndex(std::string& out, const std::vector<int>& indices, std::size_t position) {
  out += '[';
  if (position < indices.size()) appendDecimal(out, indices[position]);
  out += ']';
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* identifier) const {
  if (identifier == nullptr) return std::string();
  const auto found = werte_.find(RtExternalIdentifier(*identifier));
  return found == werte_.end() ? std::string() : found->second;
}

std::string DatenImpl::getIdentifierText(const IIdentifier* identifier) const {
  if (identifier == nullptr) return std::string();
  const std::vector<int>& indices = identifier->getIndices();
  const std::string_view name = identifier->getName();
  // The parts of the name between its '/' signs; a leading '/' gives an
  // empty first part.
  const auto parts = static_cast<std::size_t>(std::count(name.begin(), name.end(), '/')) + 1;
  std::string text;
  text.reserve(name.size() + 4 * (parts + 2));
  text += "/[";
  if (identifier->getUsb() != INDEX_NONE) appendDecimal(text, identifier->getUsb());
  text += "]/";
  std::string_view::size_type slash = name.find('/');
  text += name.substr(0, slash);
  appendIndex(text, indices, 0);
  if (slash == std::string_view::npos) return text;
  text += '/';
  const bool indexPerPart = indices.size() == parts;
  std::size_t part = 1;
  for (std::string_view::size_type start = slash + 1;; start = slash + 1, ++part) {
    slash = name.find('/', start);
    if (slash == std::string_view::npos) {
      text += name.substr(start);
      break;
    }
    text += name.substr(start, slash - start);
    text += '[';
    if (indexPerPart) appendDecimal(text, indices[part]);
    text += "]/";
  }
  // The last index, not the one at the last part's position.
  appendIndex(text, indices, indices.empty() ? 0 : indices.size() - 1);
  return text;
}

IDatenIterator* DatenImpl::createIterator() const { return new DatenIteratorImpl(*this); }

void DatenImpl::addWert(const IIdentifier* identifier, std::string value) {
  if (identifier == nullptr) return;
  werte_.emplace(RtExternalIdentifier(*identifier), std::move(value));
}

DatenIteratorImpl::DatenIteratorImpl(const DatenImpl& owner)
    : current_(owner.werte_.begin()), end_(owner.werte_.end()) {}

bool DatenIteratorImpl::hasNext() const { return current_ != end_; }

void DatenIteratorImpl::next() { ++current_; }

const IIdentifier* DatenIteratorImpl::getIdentifier() const { return &current_->first; }

std::string DatenIteratorImpl::getWert() const { return current_->second; }

}  // namespace kelbonrules_54_0
