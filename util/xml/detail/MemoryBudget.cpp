#include "util/xml/detail/MemoryBudget.hpp"

#include <cstddef>
#include <limits>
#include <new>
#include <xercesc/util/OutOfMemoryException.hpp>

namespace vimo::util::xml::detail {

// Each block starts with its links in the list of live blocks and its size,
// so that deallocate can give it back; a multiple of max_align_t keeps the
// caller's part aligned.
struct alignas(std::max_align_t) MemoryBudget::Block {
  Block* previous;
  Block* next;
  std::size_t size;
};

namespace {

// A map node: links, colour and the two text objects.
constexpr std::size_t kMapNodeBytes = 32 + 2 * sizeof(std::string);

}  // namespace

void MemoryBudget::start(xercesc::MemoryManager& upstream, std::size_t limit) {
  upstream_ = &upstream;
  limit_ = limit;
}

xercesc::MemoryManager* MemoryBudget::getExceptionMemoryManager() { return upstream_->getExceptionMemoryManager(); }

MemoryBudget::~MemoryBudget() { reclaim(); }

void* MemoryBudget::allocate(XMLSize_t size) {
  constexpr std::size_t kHeader = sizeof(Block);
  if (size > std::numeric_limits<std::size_t>::max() - kHeader || !fits(size + kHeader)) {
    refuse();
  }
  auto* block = new (upstream_->allocate(size + kHeader)) Block{nullptr, blocks_, size + kHeader};
  if (blocks_ != nullptr) {
    blocks_->previous = block;
  }
  blocks_ = block;
  held_ += block->size;
  return block + 1;
}

void MemoryBudget::deallocate(void* p) {
  if (p == nullptr) {
    return;
  }
  Block* block = static_cast<Block*>(p) - 1;
  (block->previous != nullptr ? block->previous->next : blocks_) = block->next;
  if (block->next != nullptr) {
    block->next->previous = block->previous;
  }
  held_ -= block->size;
  upstream_->deallocate(block);
}

void MemoryBudget::reclaim() {
  while (blocks_ != nullptr) {
    Block* block = blocks_;
    blocks_ = block->next;
    held_ -= block->size;
    upstream_->deallocate(block);
  }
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
