// One conversion between two encodings through iconv, with a say on what becomes
// of input that the converter rejects.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/SystemResult.hpp"

namespace kamso::platform::detail {

// Name of UTF-16 in host byte order, as iconv knows it.
const char* utf16EncodingName();

// Called where the converter rejects the input (an invalid or cut-off sequence,
// or a character the target lacks). It receives the unconverted rest, appends a
// replacement in the target encoding to `out` and answers the number of input
// bytes to skip (at least 1).
using InvalidInputHandler = std::function<std::size_t(std::string_view rest, std::string& out)>;

// Converts `input` from encoding `from` to `to`. Fails with the errno of
// iconv_open when the pair is not available, or of iconv for any other fault.
SystemResult<std::string> convert(const char* to, const char* from, std::string_view input,
                                  const InvalidInputHandler& onInvalid);

}  // namespace kamso::platform::detail
