// A growing sequence whose elements never move, in fixed chunks from one
// memory resource: what the run's data store keeps its values in.
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>
#include <vector>

namespace kelbonrules_54_0::detail {

// Elements are appended and never moved, so references to them stay valid
// while the sequence lives; indexing is a shift and a mask. The chunks come
// from the resource, which must outlive the sequence; the elements are
// destroyed with it. One thread at a time; throws what the resource and
// the element's constructor throw.
template <typename T, std::size_t kChunkBits = 5>
class StableChunks {
 public:
  explicit StableChunks(std::pmr::memory_resource* resource) : chunks_(resource) {}
  StableChunks(const StableChunks&) = delete;
  StableChunks& operator=(const StableChunks&) = delete;
  ~StableChunks() {
    for (std::size_t at = 0; at < size_; ++at) std::destroy_at(&(*this)[at]);
    for (T* chunk : chunks_) chunks_.get_allocator().resource()->deallocate(chunk, sizeof(T) * kChunk, alignof(T));
  }

  template <typename... Arguments>
  T& emplace_back(Arguments&&... arguments) {
    if ((size_ & kMask) == 0 && size_ >> kChunkBits == chunks_.size()) {
      chunks_.push_back(static_cast<T*>(chunks_.get_allocator().resource()->allocate(sizeof(T) * kChunk, alignof(T))));
    }
    T* place = &chunks_[size_ >> kChunkBits][size_ & kMask];
    ::new (static_cast<void*>(place)) T(std::forward<Arguments>(arguments)...);
    ++size_;
    return *place;
  }

  T& operator[](std::size_t at) { return chunks_[at >> kChunkBits][at & kMask]; }
  const T& operator[](std::size_t at) const { return chunks_[at >> kChunkBits][at & kMask]; }
  T& back() { return (*this)[size_ - 1]; }
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kChunk = std::size_t{1} << kChunkBits;
  static constexpr std::size_t kMask = kChunk - 1;

  std::pmr::vector<T*> chunks_;
  std::size_t size_ = 0;
};

}  // namespace kelbonrules_54_0::detail
