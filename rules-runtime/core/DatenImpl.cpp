#include "rules-runtime/core/DatenImpl.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"

namespace kelbonrules_54_0 {

namespace {

constexpr std::size_t MAX_DECIMAL = std::numeric_limits<int>::digits10 + 2;

// Appends to a text through room made for the longest form: one allocation
// at most, no stream, decimal numbers as the classic locale writes them.
class TextWriter {
 public:
  TextWriter(std::string& text, std::size_t capacity) : text_(text) {
    const std::size_t start = text_.size();
    text_.resize(start + capacity);
    at_ = text_.data() + start;
  }
  void put(char c) { *at_++ = c; }
  void put(std::string_view part) {
    std::copy(part.begin(), part.end(), at_);
    at_ += part.size();
  }
  void putDecimal(int value) { at_ = std::to_chars(at_, at_ + MAX_DECIMAL, value).ptr; }
  // An index between brackets; empty brackets for a position without index.
  void putIndex(const std::vector<int>& indices, std::size_t position) {
    put('[');
    if (position < indices.size()) putDecimal(indices[position]);
    put(']');
  }
  void finish() { text_.resize(static_cast<std::size_t>(at_ - text_.data())); }

 private:
  std::string& text_;
  char* at_;
};

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* identifier) const {
  if (identifier == nullptr) return std::string();
  const auto found = werte_.find(RtExternalIdentifier(*identifier));
  return found == werte_.end() ? std::string() : found->second.value;
}

std::string DatenImpl::getIdentifierText(const IIdentifier* identifier) const {
  std::string text;
  appendIdentifierText(text, identifier);
  return text;
}

void DatenImpl::appendIdentifierText(std::string& text, const IIdentifier* identifier) const {
  if (identifier == nullptr) return;
  const std::vector<int>& indices = identifier->getIndices();
  const std::string_view name = identifier->getName();
  // The parts of the name between its '/' signs; a leading '/' gives an
  // empty first part.
  const auto parts = static_cast<std::size_t>(std::count(name.begin(), name.end(), '/')) + 1;
  // "/[usb]/", then per part its text, '[', an index, ']' and '/'.
  TextWriter out(text, name.size() + 4 + MAX_DECIMAL + parts * (3 + MAX_DECIMAL));
  out.put("/[");
  if (identifier->getUsb() != INDEX_NONE) out.putDecimal(identifier->getUsb());
  out.put("]/");
  std::string_view::size_type slash = name.find('/');
  out.put(name.substr(0, slash));
  out.putIndex(indices, 0);
  if (slash != std::string_view::npos) {
    out.put('/');
    const bool indexPerPart = indices.size() == parts;
    std::size_t part = 1;
    for (std::string_view::size_type start = slash + 1;; start = slash + 1, ++part) {
      slash = name.find('/', start);
      if (slash == std::string_view::npos) {
        out.put(name.substr(start));
        break;
      }
      out.put(name.substr(start, slash - start));
      out.put('[');
      if (indexPerPart) out.putDecimal(indices[part]);
      out.put("]/");
    }
    // The last index, not the one at the last part's position.
    out.putIndex(indices, indices.empty() ? 0 : indices.size() - 1);
  }
  out.finish();
}

IDatenIterator* DatenImpl::createIterator() const { return new DatenIteratorImpl(*this); }

void DatenImpl::addWert(const IIdentifier* identifier, std::string value) {
  if (identifier == nullptr) return;
  const InternedName* name = internName(identifier->getName());
  werte_.try_emplace(RtExternalIdentifier(*identifier), Entry{std::move(value), name});
}

DatenIteratorImpl::DatenIteratorImpl(const DatenImpl& owner)
    : current_(owner.werte_.begin()), end_(owner.werte_.end()) {}

bool DatenIteratorImpl::hasNext() const { return current_ != end_; }

void DatenIteratorImpl::next() { ++current_; }

const IIdentifier* DatenIteratorImpl::getIdentifier() const { return &current_->first; }

std::string DatenIteratorImpl::getWert() const { return current_->second.value; }

const InternedName* DatenIteratorImpl::currentInternedName() const { return current_->second.name; }

}  // namespace kelbonrules_54_0
