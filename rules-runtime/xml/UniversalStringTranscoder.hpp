// Conversion between the parser's UTF-16 texts and the runtime's UTF-8 texts.
#pragma once

#include <memory>
#include <string>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

namespace kelbonrules_54_0 {

// A UTF-8 converter over the parser's transcoding service. The parser must
// have been initialised. Used by one thread at a time; it lives as long as
// its owner (for the payload reader, one read).
class UniversalStringTranscoder {
 public:
  // Throws std::runtime_error "Could not create UTF-8-std::string
  // transcoder." when the service has no UTF-8 transcoder, and "Could not
  // create transcoder: Out of memory" when the parser runs out of memory.
  UniversalStringTranscoder();
  UniversalStringTranscoder(const UniversalStringTranscoder&) = delete;
  UniversalStringTranscoder& operator=(const UniversalStringTranscoder&) = delete;
  virtual ~UniversalStringTranscoder();

  // UTF-8 of a NUL-terminated text; null gives "". Characters outside the
  // Basic Multilingual Plane come as their four-byte forms. Exceptions of the
  // parser's transcoder pass unchanged.
  std::string toUtf8(const XMLCh* text) const;
  // Appends the UTF-8 of the first `length` units of text to target, as
  // toUtf8 does. A surrogate pair cut off at the end is not converted: the
  // caller passes its high half again with the rest.
  void appendUtf8(const XMLCh* text, XMLSize_t length, std::string& target) const;
  // UTF-16 of a UTF-8 text, up to its first NUL. Malformed UTF-8 throws the
  // parser's transcoding exception.
  std::u16string fromUtf8(const std::string& text) const;

  // The parser's transcoder, for helpers of the same owner that convert
  // through it too.
  const std::shared_ptr<xercesc::XMLTranscoder>& transcoder() const { return transcoder_; }

 private:
  std::shared_ptr<xercesc::XMLTranscoder> transcoder_;
};

}  // namespace kelbonrules_54_0
