// Conversion between the parser's UTF-16 texts and the library's UTF-8 texts,
// through a transcoder of the parser. The host must have initialised the
// parser before any of these functions is called.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/XercesVersion.hpp>

// The parser's namespace carries its version; the macro follows an update.
namespace XERCES_CPP_NAMESPACE {
class XMLTranscoder;
}

namespace vimo::util::xml {

// Shared handle to a transcoder of the parser; the transcoder is deleted with
// the last holder (atomic count). Empty when the parser provides none.
using TranscoderHandle = std::shared_ptr<XERCES_CPP_NAMESPACE::XMLTranscoder>;

// Owns one NUL-terminated UTF-16 text allocated through the parser's memory
// manager and releases it there. Movable, not copyable.
class XmlChBuffer {
 public:
  explicit XmlChBuffer(char16_t* adopted = nullptr) noexcept : text_(adopted) {}
  XmlChBuffer(XmlChBuffer&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
  XmlChBuffer& operator=(XmlChBuffer&& other) noexcept;
  XmlChBuffer(const XmlChBuffer&) = delete;
  XmlChBuffer& operator=(const XmlChBuffer&) = delete;
  ~XmlChBuffer();

  const char16_t* get() const noexcept { return text_; }
  char16_t* get() noexcept { return text_; }

 private:
  char16_t* text_;
};

// What a failed conversion to UTF-8 gives.
enum class TranscodeFailure {
  Lenient = 0,  // code units below 0x80 as bytes, every other unit as '?'
  Throw = 1,    // std::runtime_error "Fehler beim Transkodieren von Unicode: ..."
  Empty = 2,    // the empty text
};

// A transcoder for "UTF-8"; empty when the parser cannot make one (also when
// it runs out of memory).
TranscoderHandle createUtf8Transcoder();

// Length in code units that means "up to the first NUL".
inline constexpr std::size_t kUntilNul = static_cast<std::size_t>(-1);

// UTF-8 of a NUL-terminated UTF-16 text; null gives "". The handle must not be
// empty. Failures as the mode says; exhausted parser memory always gives "".
std::string toUtf8(const char16_t* text, const TranscoderHandle& transcoder, TranscodeFailure failure);
// The same over the first `length` code units (kUntilNul: up to the first NUL).
std::string toUtf8(const char16_t* text, std::size_t length, const TranscoderHandle& transcoder,
                   TranscodeFailure failure);

// UTF-16 of a UTF-8 text. The handle must not be empty; exceptions of the
// parser's transcoder (malformed input) pass to the caller.
XmlChBuffer fromUtf8(const std::string& text, const TranscoderHandle& transcoder);
XmlChBuffer fromUtf8(const char* text, const TranscoderHandle& transcoder);
XmlChBuffer fromUtf8(const char* text, std::size_t length, const TranscoderHandle& transcoder);

}  // namespace vimo::util::xml
