/*
 * Runs iconv over the input in chunks and lets a caller's handler decide what stands for rejected
 * input. Output collects in a fixed buffer that is appended to the result after each call, before
 * the outcome is examined.
 */
#include "platform/detail/Iconv.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <memory>

#include <iconv.h>

namespace kamso::platform::detail {

namespace {

struct IconvCloser {
  void operator()(void* descriptor) const { iconv_close(static_cast<iconv_t>(descriptor)); }
};

}  // namespace

// Naming the byte order keeps iconv from putting a byte order mark in front, as glibc does for
// plain "UTF-16".
const char* utf16EncodingName() { return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE"; }

SystemResult<std::string> convert(const char* to, const char* from, std::string_view input,
                                  const InvalidInputHandler& onInvalid) {
  iconv_t opened = iconv_open(to, from);
  if (opened == reinterpret_cast<iconv_t>(-1)) {
    return SystemResult<std::string>::failure(static_cast<std::uint32_t>(errno));
  }
  // Closes the descriptor on every way out, exceptions from the handler included.
  std::unique_ptr<void, IconvCloser> descriptor(opened);

  std::string out;
  // Enough for ASCII to UTF-16, where 3 bytes become 6; other input may still make the string
  // grow.
  out.reserve(input.size() * 2);
  // iconv takes a non-const input pointer but does not write through it.
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* next = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t done = iconv(opened, &in, &inLeft, &next, &room);
    out.append(buffer, static_cast<std::size_t>(next - buffer));
    if (done != static_cast<std::size_t>(-1)) {
      continue;
    }
    // The buffer was full; its content is already in `out`, so the next round goes on with an
    // empty one.
    if (errno == E2BIG) {
      continue;
    }
    if (errno != EILSEQ && errno != EINVAL) {
      return SystemResult<std::string>::failure(static_cast<std::uint32_t>(errno));
    }
    std::size_t skip = onInvalid(std::string_view(in, inLeft), out);
    // Skipping at least 1 byte guarantees progress, and at most `inLeft` keeps the subtraction
    // from wrapping: with 3 bytes left, 0 becomes 1 and 5 becomes 3.
    skip = std::max<std::size_t>(1, std::min(skip, inLeft));
    in += skip;
    inLeft -= skip;
  }
  return SystemResult<std::string>::success(std::move(out));
}

}  // namespace kamso::platform::detail
