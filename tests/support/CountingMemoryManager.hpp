// A memory manager for the XML parser that counts the bytes it holds, so that
// tests can bound the parser's memory on hostile documents. Shared by the test
// programs of both XML readers.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <xercesc/framework/MemoryManager.hpp>

namespace vimo::testsupport {

// Counts the usable size of each block, which the allocator knows again when
// the block is freed, so that no header of its own adds to what it counts.
class CountingMemoryManager : public xercesc::MemoryManager {
 public:
  xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }

  void* allocate(XMLSize_t size) override {
    void* block = std::malloc(size);
    if (block == nullptr) {
      throw std::bad_alloc();
    }
    const std::size_t now = held_.fetch_add(::malloc_usable_size(block)) + ::malloc_usable_size(block);
    std::size_t seen = peak_.load();
    while (now > seen && !peak_.compare_exchange_weak(seen, now)) {
    }
    return block;
  }

  void deallocate(void* p) override {
    if (p == nullptr) {
      return;
    }
    held_.fetch_sub(::malloc_usable_size(p));
    std::free(p);
  }

  // Starts a new peak at the bytes held now.
  void resetPeak() { peak_.store(held_.load()); }
  // The most bytes held at once since the last resetPeak.
  std::size_t peakBytes() const { return peak_.load(); }
  std::size_t heldBytes() const { return held_.load(); }

 private:
  std::atomic<std::size_t> held_{0};
  std::atomic<std::size_t> peak_{0};
};

// The manager that a test program's main hands to the parser.
inline CountingMemoryManager& parserMemory() {
  static CountingMemoryManager manager;
  return manager;
}

}  // namespace vimo::testsupport
