// The MD5 message digest of RFC 1321.
#pragma once

#include <cstdint>

namespace vimo::digest {

// An MD5 computation over bytes fed in pieces. final() does not reset: bytes
// fed after it continue the stream as it stands after the padding, and the next
// final() digests that continued stream. Not for security; the library uses it
// to mix the inputs of a random seed.
class MD5 {
 public:
  MD5();
  virtual ~MD5() = default;
  MD5(const MD5&) = default;
  MD5& operator=(const MD5&) = default;

  // Feeds the `length` bytes that start at data + offset.
  void update(const void* data, std::uint32_t offset, std::uint32_t length);
  // Pads, appends the bit count and returns the 16 digest bytes, owned by this
  // object and overwritten by the next final().
  const std::uint8_t* final();
  // update followed by final.
  const std::uint8_t* digestOf(const void* data, std::uint32_t offset, std::uint32_t length);
  // memcmp of the two last digests: 0 when equal.
  int compare(const MD5& other) const;

 private:
  void transform(const std::uint8_t* block);

  std::uint32_t bitCount_[2];  // low, high word
  std::uint32_t state_[4];
  std::uint8_t buffer_[64];
  std::uint8_t digest_[16];
};

}  // namespace vimo::digest
