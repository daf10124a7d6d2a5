/*
 * Chains memory streams into one input: the constructor sums their sizes, and reads drain the
 * current stream before moving to the next. The total and the delivered count bound every request,
 * so the count cannot pass the total.
 */
#include "rules-runtime/xml/BinMemSequenceInputStream.hpp"

#include <algorithm>
#include <utility>

namespace kelbonrules_54_0 {

BinMemSequenceInputStream::BinMemSequenceInputStream(std::vector<std::unique_ptr<xercesc::BinMemInputStream>> streams)
    : streams_(std::move(streams)) {
  for (const auto& stream : streams_) {
    totalSize_ += stream->getSize();
  }
}

BinMemSequenceInputStream::~BinMemSequenceInputStream() = default;

XMLFilePos BinMemSequenceInputStream::curPos() const { return position_; }

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) {
  const std::uint64_t wanted = std::min<std::uint64_t>(totalSize_ - position_, maxToRead);
  XMLByte* target = toFill;
  std::uint64_t remaining = wanted;
  while (remaining > 0 && current_ < streams_.size()) {
    xercesc::BinMemInputStream& stream = *streams_[current_];
    const XMLSize_t got = stream.readBytes(target, static_cast<XMLSize_t>(remaining));
    // Tested apart from the byte count, so that an empty stream, which delivers 0 bytes, is
    // stepped over instead of ending the read.
    const bool exhausted = stream.curPos() >= stream.getSize();
    if (exhausted) {
      ++current_;
    }
    target += got;
    remaining -= got;
    // Without progress and without an end, the loop would spin forever.
    if (got == 0 && !exhausted) {
      break;
    }
  }
  const std::uint64_t delivered = wanted - remaining;
  position_ += delivered;
  return static_cast<XMLSize_t>(delivered);
}

const XMLCh* BinMemSequenceInputStream::getContentType() const { return nullptr; }

}  // namespace kelbonrules_54_0
