// A parser input source made of several memory buffers that the parser reads
// in place, one after the other, as one document.
#pragma once

#include <memory>
#include <string>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

namespace kelbonrules_54_0 {

// The logical input is the concatenation of the added buffers in the order of
// adding. The bytes are neither copied nor owned: they must stay valid and
// unchanged until parsing has ended. Allocated through the parser's memory
// manager (XMemory); lives for one parse.
class MemBufSequenceInputSource : public xercesc::InputSource {
 public:
  // No buffers yet; the system identifier also names every buffer.
  explicit MemBufSequenceInputSource(const std::string& systemId);
  MemBufSequenceInputSource(const MemBufSequenceInputSource&) = delete;
  MemBufSequenceInputSource& operator=(const MemBufSequenceInputSource&) = delete;
  ~MemBufSequenceInputSource() override;

  // A new stream over the buffers as they are now, allocated with this
  // source's memory manager; the caller (the parser) owns it.
  xercesc::BinInputStream* makeStream() const override;
  // Sets the encoding of this source and of every buffer added so far.
  void setEncoding(const XMLCh* const encoding) override;
  // Appends a buffer, which takes this source's current encoding (none when
  // none was set).
  virtual void addBuffer(const XMLByte* bytes, XMLSize_t count);

 private:
  std::vector<std::unique_ptr<xercesc::MemBufInputSource>> buffers_;
};

}  // namespace kelbonrules_54_0
