/*
 * Presents separately held byte buffers to the parser as one input. Buffers are wrapped as Xerces
 * sources when added; makeStream later opens a stream on each and hands them, in order, to one
 * sequence stream.
 */
#include "rules-runtime/xml/MemBufSequenceInputSource.hpp"

#include <stdexcept>
#include <utility>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "rules-runtime/xml/BinMemSequenceInputStream.hpp"

namespace kelbonrules_54_0 {

MemBufSequenceInputSource::MemBufSequenceInputSource(const std::string& systemId)
    : xercesc::InputSource(systemId.c_str(), xercesc::XMLPlatformUtils::fgMemoryManager) {}

MemBufSequenceInputSource::~MemBufSequenceInputSource() = default;

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
  std::vector<std::unique_ptr<xercesc::BinMemInputStream>> streams;
  streams.reserve(buffers_.size());
  for (const auto& buffer : buffers_) {
    // A memory buffer source always makes a memory stream, whose size the
    // sequence needs.
    std::unique_ptr<xercesc::BinInputStream> stream(buffer->makeStream());
    auto* memoryStream = dynamic_cast<xercesc::BinMemInputStream*>(stream.get());
    if (memoryStream == nullptr) {
      throw std::logic_error("MemBufSequenceInputSource: a buffer made no memory stream");
    }
    // Ownership moves from the base-class pointer to the typed one. The earlier reserve means that
    // emplace_back need not allocate between these two steps, where a failure would leak the
    // stream.
    stream.release();
    streams.emplace_back(memoryStream);
  }
  return new (getMemoryManager()) BinMemSequenceInputStream(std::move(streams));
}

void MemBufSequenceInputSource::setEncoding(const XMLCh* const encoding) {
  xercesc::InputSource::setEncoding(encoding);
  for (const auto& buffer : buffers_) {
    buffer->setEncoding(encoding);
  }
}

void MemBufSequenceInputSource::addBuffer(const XMLByte* bytes, XMLSize_t count) {
  // The false argument keeps the source from adopting the bytes, and switching off copying below
  // makes its streams read them in place.
  auto buffer = std::make_unique<xercesc::MemBufInputSource>(bytes, count, getSystemId(), false,
                                                             xercesc::XMLPlatformUtils::fgMemoryManager);
  buffer->setCopyBufToStream(false);
  // Covers buffers added after setEncoding, which reaches just those already present.
  buffer->setEncoding(getEncoding());
  buffers_.push_back(std::move(buffer));
}

}  // namespace kelbonrules_54_0
