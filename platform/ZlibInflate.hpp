// The one inflation of zlib streams: the built-in print template, the schemas,
// the packed tables of the generated code and the tests of them all unpack
// through it.
#pragma once

#include <cstddef>
#include <string>

namespace kamso::platform {

// zlib's answers that callers tell apart, with the values of <zlib.h>.
inline constexpr int kZlibOk = 0;
// The stream gives more than the room granted (or, once that room is full,
// ends before its check value).
inline constexpr int kZlibBufferError = -5;
// The stream is damaged, ends early or is empty; also any stream with text
// for a room of 0 bytes.
inline constexpr int kZlibDataError = -3;
inline constexpr int kZlibMemoryError = -4;

// What one inflation answered.
struct [[nodiscard]] Inflation {
  // kZlibOk exactly when the whole stream fitted the room; otherwise zlib's code.
  int zlibCode = kZlibOk;
  // Bytes of inflated text at the start of the room, after a failure too.
  std::size_t written = 0;
  // Packed bytes the stream took: fewer than given when bytes follow its end,
  // which are never looked at.
  std::size_t consumed = 0;

  bool ok() const { return zlibCode == kZlibOk; }
};

// Inflates one zlib stream (RFC 1950) of `packedSize` bytes at `packed` into
// `text`, whose size is the room the caller grants: `text` keeps that size
// whatever the answer, and its first `written` bytes are what the stream gave.
// A failure is the answer alone: nothing is thrown or logged, and each caller
// turns it into the failure of its own contract. `packed` may be null when
// `packedSize` is 0. Thread-safe: it touches only its arguments.
Inflation inflateZlib(const void* packed, std::size_t packedSize, std::string& text) noexcept;

}  // namespace kamso::platform
