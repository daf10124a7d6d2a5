// Creation of parser transcoders shared by the transcoding functions and the
// result set.
#pragma once

#include <cstddef>

#include "util/xml/XmlTranscoding.hpp"

namespace vimo::util::xml::detail {

// A transcoder of the parser's transcoding service for the encoding name;
// empty when the service has none for it or runs out of memory.
TranscoderHandle makeTranscoder(const char* encoding, std::size_t blockSize);

}  // namespace vimo::util::xml::detail
