#include "rules-runtime/core/DatenImpl.hpp"

#include <cstddef>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

#include "rules-runtime/core/SpecialIndices.hpp"

namespace kelbonrules_54_0 {

namespace {

std::vector<std::string> splitAtSlashes(const std::string& name) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type slash = name.find('/', start);
    parts.push_back(name.substr(start, slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

// An index between brackets; empty brackets for a position without index.
void writeIndex(std::ostream& out, const std::vector<int>& indices, std::size_t position) {
  out << '[';
  if (position < indices.size()) out << indices[position];
  out << ']';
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
  const std::vector<std::string> parts = splitAtSlashes(identifier->getName());
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "/[";
  if (identifier->getUsb() != INDEX_NONE) text << identifier->getUsb();
  text << "]/" << parts.front();
  writeIndex(text, indices, 0);
  if (parts.size() < 2) return text.str();
  text << '/';
  const bool indexPerPart = indices.size() == parts.size();
  for (std::size_t j = 1; j + 1 < parts.size(); ++j) {
    text << parts[j] << '[';
    if (indexPerPart) text << indices[j];
    text << "]/";
  }
  text << parts.back();
  // The last index, not the one at the last part's position.
  writeIndex(text, indices, indices.empty() ? 0 : indices.size() - 1);
  return text.str();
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
