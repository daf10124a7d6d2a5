// A memory manager for the XML parser that counts the bytes it holds, so that
// tests can bound the parser's memory on hostile documents. Shared by the test
// programs of both XML readers.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <xercesc/framework/MemoryManager.hpp>

namespace vimo::testsupport {

class CountingMemoryManager : public xercesc::MemoryManager {
 public:
  xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }

  void* allocate(XMLSize_t size) override {
    auto* block = static_cast<std::max_align_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) {
      throw std::bad_alloc();
    }
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = held.fetch_add(size) + size;
    std::size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return block + 1;
  }

  void deallocate(void* p) override {
    if (p == nullptr) {
      return;
    }
    auto* block = static_cast<std::max_align_t*>(p) - 1;
    held.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
  }

  // Starts a new peak at the bytes held now.
  void resetPeak() { peak.store(held.load()); }
  // The most bytes held at once since the last resetPeak.
  std::size_t peakBytes() const { return peak.load(); }
  std::size_t heldBytes() const { return held.load(); }

 private:
  std::atomic<std::size_t> held{0};
  std::atomic<std::size_t> peak{0};
};

// The manager that a test program's main hands to the parser.
inline CountingMemoryManager& parserMemory() {
  static CountingMemoryManager manager;
  return manager;
}

}  // namespace vimo::testsupport
