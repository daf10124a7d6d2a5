// A parser input stream that reads several memory streams one after the
// other, as one logical input.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/BinMemInputStream.hpp>

namespace kelbonrules_54_0 {

// The concatenation of its streams, in their order. A read may span several
// streams: a stream boundary never shortens a read. Allocated through the
// parser's memory manager (XMemory); the parser owns and deletes it.
class BinMemSequenceInputStream : public xercesc::BinInputStream {
 public:
  // Takes ownership of the streams; their sizes are summed here, so the
  // streams must not have been read from.
  explicit BinMemSequenceInputStream(std::vector<std::unique_ptr<xercesc::BinMemInputStream>> streams);
  BinMemSequenceInputStream(const BinMemSequenceInputStream&) = delete;
  BinMemSequenceInputStream& operator=(const BinMemSequenceInputStream&) = delete;
  ~BinMemSequenceInputStream() override;

  // The number of bytes delivered so far.
  XMLFilePos curPos() const override;
  // Copies up to maxToRead bytes into toFill and returns their number, the
  // smaller of maxToRead and what is left; 0 at the end of the last stream.
  XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override;
  // Null: memory has no content type.
  const XMLCh* getContentType() const override;

 private:
  std::vector<std::unique_ptr<xercesc::BinMemInputStream>> streams_;
  std::uint64_t totalSize_ = 0;
  std::uint64_t position_ = 0;
  std::uint64_t current_ = 0;
};

}  // namespace kelbonrules_54_0
