/*
 * Computes MD5 digests incrementally over 64-byte blocks. update counts the bits, collects bytes
 * in buffer_ and passes each full block to transform, which folds it into state_. final feeds the
 * padding and the saved bit count through update as well, then writes state_ to digest_. The
 * number of bytes waiting in buffer_ is not stored but derived from bitCount_, so the two must
 * always advance together.
 */
#include "util/MD5.hpp"

#include <cstring>

namespace vimo::digest {

namespace {

// `bits` must lie between 1 and 31, as a shift by 32 would be undefined; the shifts in kSteps run
// from 4 to 23.
std::uint32_t rotateLeft(std::uint32_t x, int bits) { return (x << bits) | (x >> (32 - bits)); }

// Per step: the message word, the shift and the additive constant
// floor(abs(sin(i + 1)) * 2^32).
struct Step {
  std::uint8_t word;
  std::uint8_t shift;
  std::uint32_t constant;
};

// Row i belongs to step i of transform, sixteen rows to a round, so the order of the rows is part
// of the algorithm.
constexpr Step kSteps[64] = {
    {0, 7, 0xd76aa478},   {1, 12, 0xe8c7b756},  {2, 17, 0x242070db},  {3, 22, 0xc1bdceee},  {4, 7, 0xf57c0faf},
    {5, 12, 0x4787c62a},  {6, 17, 0xa8304613},  {7, 22, 0xfd469501},  {8, 7, 0x698098d8},   {9, 12, 0x8b44f7af},
    {10, 17, 0xffff5bb1}, {11, 22, 0x895cd7be}, {12, 7, 0x6b901122},  {13, 12, 0xfd987193}, {14, 17, 0xa679438e},
    {15, 22, 0x49b40821}, {1, 5, 0xf61e2562},   {6, 9, 0xc040b340},   {11, 14, 0x265e5a51}, {0, 20, 0xe9b6c7aa},
    {5, 5, 0xd62f105d},   {10, 9, 0x02441453},  {15, 14, 0xd8a1e681}, {4, 20, 0xe7d3fbc8},  {9, 5, 0x21e1cde6},
    {14, 9, 0xc33707d6},  {3, 14, 0xf4d50d87},  {8, 20, 0x455a14ed},  {13, 5, 0xa9e3e905},  {2, 9, 0xfcefa3f8},
    {7, 14, 0x676f02d9},  {12, 20, 0x8d2a4c8a}, {5, 4, 0xfffa3942},   {8, 11, 0x8771f681},  {11, 16, 0x6d9d6122},
    {14, 23, 0xfde5380c}, {1, 4, 0xa4beea44},   {4, 11, 0x4bdecfa9},  {7, 16, 0xf6bb4b60},  {10, 23, 0xbebfbc70},
    {13, 4, 0x289b7ec6},  {0, 11, 0xeaa127fa},  {3, 16, 0xd4ef3085},  {6, 23, 0x04881d05},  {9, 4, 0xd9d4d039},
    {12, 11, 0xe6db99e5}, {15, 16, 0x1fa27cf8}, {2, 23, 0xc4ac5665},  {0, 6, 0xf4292244},   {7, 10, 0x432aff97},
    {14, 15, 0xab9423a7}, {5, 21, 0xfc93a039},  {12, 6, 0x655b59c3},  {3, 10, 0x8f0ccc92},  {10, 15, 0xffeff47d},
    {1, 21, 0x85845dd1},  {8, 6, 0x6fa87e4f},   {15, 10, 0xfe2ce6e0}, {6, 15, 0xa3014314},  {13, 21, 0x4e0811a1},
    {4, 6, 0xf7537e82},   {11, 10, 0xbd3af235}, {2, 15, 0x2ad7d2bb},  {9, 21, 0xeb86d391},
};

// Assembling the word byte by byte makes the result independent of the host's byte order and lets
// transform read blocks at unaligned input addresses.
std::uint32_t readLittleEndian(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void writeLittleEndian(std::uint32_t value, std::uint8_t* bytes) {
  for (int i = 0; i < 4; ++i) {
    bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

}  // namespace

MD5::MD5() : bitCount_{0, 0}, state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, buffer_{}, digest_{} {}

void MD5::update(const void* data, std::uint32_t offset, std::uint32_t length) {
  const auto* input = static_cast<const std::uint8_t*>(data) + offset;
  std::uint32_t index = (bitCount_[0] >> 3) & 0x3F;
  const std::uint32_t addedBits = length << 3;
  bitCount_[0] += addedBits;
  // An unsigned sum smaller than its addend has wrapped, so a carry goes to the high word:
  // 0xFFFFFFF8 + 8 gives 0.
  if (bitCount_[0] < addedBits) {
    ++bitCount_[1];
  }
  // Adds the top three bits of length, which the shift by 3 pushed out of addedBits.
  bitCount_[1] += length >> 29;

  std::uint32_t done = 0;
  const std::uint32_t room = 64 - index;
  // With 60 bytes waiting and 100 new ones, 4 complete the buffer, 64 are transformed straight
  // from the input and the last 32 are kept. At most 63 bytes remain in the buffer after a call.
  if (length >= room) {
    std::memcpy(buffer_ + index, input, room);
    transform(buffer_);
    for (done = room; done + 63 < length; done += 64) {
      transform(input + done);
    }
    index = 0;
  }
  std::memcpy(buffer_ + index, input + done, length - done);
}

const std::uint8_t* MD5::final() {
  std::uint8_t bitCount[8];
  // The count must be saved before the padding is fed, because update would add the padding to it.
  writeLittleEndian(bitCount_[0], bitCount);
  writeLittleEndian(bitCount_[1], bitCount + 4);
  // A 0x80 byte, then zeros up to 56 bytes modulo 64, then the bit count as it
  // stood before the padding.
  static constexpr std::uint8_t kPadding[64] = {0x80};
  const std::uint32_t index = (bitCount_[0] >> 3) & 0x3F;
  // Leaves exactly 8 bytes of a block for the count: 3 waiting bytes get 53 of padding, while 56
  // get 64 and spill into another block.
  update(kPadding, 0, index < 56 ? 56 - index : 120 - index);
  update(bitCount, 0, 8);
  for (int i = 0; i < 4; ++i) {
    writeLittleEndian(state_[i], digest_ + 4 * i);
  }
  return digest_;
}

const std::uint8_t* MD5::digestOf(const void* data, std::uint32_t offset, std::uint32_t length) {
  update(data, offset, length);
  return final();
}

// Only finished digests count: bytes fed since the last final() have no effect, and before the
// first one the digest is all zeros.
int MD5::compare(const MD5& other) const { return std::memcmp(digest_, other.digest_, sizeof digest_); }

void MD5::transform(const std::uint8_t* block) {
  std::uint32_t words[16];
  for (int i = 0; i < 16; ++i) {
    words[i] = readLittleEndian(block + 4 * i);
  }
  std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  for (int i = 0; i < 64; ++i) {
    std::uint32_t mixed;
    switch (i / 16) {
      case 0:
        mixed = (b & c) | (~b & d);
        break;
      case 1:
        mixed = (b & d) | (c & ~d);
        break;
      case 2:
        mixed = b ^ c ^ d;
        break;
      default:
        mixed = c ^ (b | ~d);
        break;
    }
    const Step& step = kSteps[i];
    const std::uint32_t rotated = rotateLeft(a + mixed + words[step.word] + step.constant, step.shift);
    // The order of these assignments matters: each variable takes its neighbour's old value, and b
    // changes last, after c has received it.
    a = d;
    d = c;
    c = b;
    b += rotated;
  }
  // Adding to the previous state, rather than replacing it, chains the blocks together.
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}

}  // namespace vimo::digest
