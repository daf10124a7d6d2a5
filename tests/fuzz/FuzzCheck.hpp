// The fuzz targets' check of an invariant, and the texts the utility
// library's code-point operations give back byte for byte.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "util/Utf8String.hpp"

// A broken invariant names itself and aborts, which the fuzzer reports as a
// crash with the input that caused it.
#define FUZZ_CHECK(condition)                                                                \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                          \
    }                                                                                        \
  } while (false)

namespace vimo::fuzz {

// UTF-8 of one- to three-byte sequences in their shortest forms, without
// U+FFFF: operations that rebuild a text code point by code point write an
// overlong form shorter and an undecodable byte as U+FFFF.
inline bool isShortestUtf8(std::string_view text) {
  namespace u = vimo::util::utf8str;
  if (!u::isValidUtf8(text)) {
    return false;
  }
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t start = position;
    const u::CodePoint cp = u::nextCodePoint(position, text);
    const std::size_t shortest = cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
    if (cp == u::kNoCharacter || position - start != shortest) {
      return false;
    }
  }
  return true;
}

}  // namespace vimo::fuzz
