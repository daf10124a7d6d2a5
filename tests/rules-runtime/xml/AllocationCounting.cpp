// Replaces the global allocation functions of this program with counting
// ones. Every replaceable form that does not take an alignment is replaced,
// so that no block crosses between this allocator and another.
#include "tests/rules-runtime/xml/AllocationCounting.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace kelbonrules_54_0::testing {

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

// The block's size sits in a header that keeps the payload aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) noexcept {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (block == nullptr) {
    return nullptr;
  }
  *reinterpret_cast<std::size_t*>(block) = size;
  const std::size_t now = held.fetch_add(size) + size;
  std::size_t seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return block + kHeader;
}

void* allocateOrThrow(std::size_t size) {
  void* p = allocate(size);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  return p;
}

void release(void* p) noexcept {
  if (p == nullptr) {
    return;
  }
  auto* block = static_cast<unsigned char*>(p) - kHeader;
  held.fetch_sub(*reinterpret_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace

std::size_t heldHeapBytes() { return held.load(); }
std::size_t peakHeapBytes() { return peak.load(); }
void resetHeapPeak() { peak.store(held.load()); }

}  // namespace kelbonrules_54_0::testing

using kelbonrules_54_0::testing::allocate;
using kelbonrules_54_0::testing::allocateOrThrow;
using kelbonrules_54_0::testing::release;

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
