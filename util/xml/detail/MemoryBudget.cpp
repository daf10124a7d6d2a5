#include "util/xml/detail/MemoryBudget.hpp"

#include <cstddef>
#include <limits>
#include <xercesc/util/OutOfMemoryException.hpp>

namespace vimo::util::xml::detail {

namespace {

// Each block starts with its size, so that deallocate can give it back; a
// whole max_align_t keeps the caller's part aligned.
constexpr std::size_t kHeader = sizeof(std::max_align_t);

// A map node: links, colour and the two text objects.
constexpr std::size_t kMapNodeBytes = 32 + 2 * sizeof(std::string);

}  // namespace

void MemoryBudget::start(xercesc::MemoryManager& upstream, std::size_t limit) {
  upstream_ = &upstream;
  limit_ = limit;
}

xercesc::MemoryManager* MemoryBudget::getExceptionMemoryManager() { return upstream_->getExceptionMemoryManager(); }

void* MemoryBudget::allocate(XMLSize_t size) {
  if (size > std::numeric_limits<std::size_t>::max() - kHeader || !fits(size + kHeader)) {
    refuse();
  }
  auto* block = static_cast<std::max_align_t*>(upstream_->allocate(size + kHeader));
  *reinterpret_cast<std::size_t*>(block) = size + kHeader;
  held_ += size + kHeader;
  return block + 1;
}

void MemoryBudget::deallocate(void* p) {
  if (p == nullptr) {
    return;
  }
  auto* block = static_cast<std::max_align_t*>(p) - 1;
  held_ -= *reinterpret_cast<std::size_t*>(block);
  upstream_->deallocate(block);
}

void MemoryBudget::refuse() {
  exceeded_ = true;
  throw xercesc::OutOfMemoryException();
}

std::size_t textMapEntryBytes(const std::string& key, const std::string& value) {
  return kMapNodeBytes + key.size() + value.size();
}

std::size_t textMapBytes(const std::map<std::string, std::string>& map) {
  std::size_t bytes = 0;
  for (const auto& [key, value] : map) {
    bytes += textMapEntryBytes(key, value);
  }
  return bytes;
}

}  // namespace vimo::util::xml::detail
