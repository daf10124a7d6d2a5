// The whole heap of the test process as the address sanitizer sees it, so
// that tests can bound what the reader's own structures take besides the
// parser's memory.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define KAMSO_HEAP_METER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KAMSO_HEAP_METER 1
#endif
#endif

#ifdef KAMSO_HEAP_METER
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

namespace vimo::util::xml::testing {

namespace heap {
// Signed: blocks allocated before the hooks were installed are freed after.
inline std::atomic<std::int64_t> held{0};
inline std::atomic<std::int64_t> peak{0};

inline void onMalloc(const volatile void*, std::size_t size) {
  const std::int64_t now = held.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
  std::int64_t seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
}

inline void onFree(const volatile void* p) {
#ifdef KAMSO_HEAP_METER
  if (p != nullptr) {
    held.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(p)));
  }
#else
  (void)p;
#endif
}
}  // namespace heap

// The peak of the heap from the meter's creation on, over what was held then.
// Only in builds with the address sanitizer (available()); one meter at a time.
class HeapMeter {
 public:
  static constexpr bool available() {
#ifdef KAMSO_HEAP_METER
    return true;
#else
    return false;
#endif
  }

  HeapMeter() {
#ifdef KAMSO_HEAP_METER
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&heap::onMalloc, &heap::onFree) != 0;
    (void)installed;
#endif
    start_ = heap::held.load();
    heap::peak.store(start_);
  }

  std::size_t peakBytes() const { return static_cast<std::size_t>(heap::peak.load() - start_); }

 private:
  std::int64_t start_ = 0;
};

}  // namespace vimo::util::xml::testing
