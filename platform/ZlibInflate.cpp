#include "platform/ZlibInflate.hpp"

#include <zlib.h>

namespace kamso::platform {

static_assert(kZlibOk == Z_OK && kZlibBufferError == Z_BUF_ERROR && kZlibDataError == Z_DATA_ERROR &&
              kZlibMemoryError == Z_MEM_ERROR);
// Sizes pass to zlib without narrowing.
static_assert(sizeof(uLong) >= sizeof(std::size_t) && sizeof(uLongf) >= sizeof(std::size_t));

Inflation inflateZlib(const void* packed, std::size_t packedSize, std::string& text) noexcept {
  uLongf length = text.size();
  uLong consumed = packedSize;
  // The one-shot form: a whole stream into a room of known size. It answers
  // how much of the input the stream took, so that callers can refuse bytes
  // after its end.
  const int code =
      ::uncompress2(reinterpret_cast<Bytef*>(text.data()), &length, static_cast<const Bytef*>(packed), &consumed);
  return Inflation{code, length, consumed};
}

}  // namespace kamso::platform
