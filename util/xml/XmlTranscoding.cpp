#include "util/xml/XmlTranscoding.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/TextConversion.hpp"
#include "util/xml/detail/Transcoders.hpp"

namespace vimo::util::xml {

namespace xc = xercesc;

static_assert(std::is_same_v<XMLCh, char16_t>, "the public headers spell XMLCh as char16_t");

namespace {

std::string lenientCopy(const char16_t* text, std::size_t length) {
  std::string result;
  for (std::size_t i = 0; length == kUntilNul ? text[i] != 0 : i < length; ++i) {
    result.push_back(text[i] < 0x80 ? static_cast<char>(text[i]) : '?');
  }
  return result;
}

// The text when every code unit is ASCII, so that the common names need
// neither the parser's transcoder nor its memory; the bytes are those the
// transcoder would give, up to the first NUL.
bool asciiCopy(const char16_t* text, std::size_t length, std::string& copy) {
  const char16_t* end = text;
  if (length == kUntilNul) {
    while (*end != 0) {
      ++end;
    }
  } else {
    end += length;
  }
  if (std::any_of(text, end, [](char16_t unit) { return unit >= 0x80; })) {
    return false;
  }
  copy.assign(text, std::find(text, end, u'\0'));
  return true;
}

}  // namespace

namespace detail {

TranscoderHandle makeTranscoder(const char* encoding, std::size_t blockSize) {
  try {
    xc::XMLTransService::Codes code = xc::XMLTransService::Ok;
    xc::XMLTranscoder* transcoder = xc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        encoding, code, blockSize, xc::XMLPlatformUtils::fgMemoryManager);
    if (code != xc::XMLTransService::Ok) {
      delete transcoder;
      return {};
    }
    return TranscoderHandle(transcoder);
  } catch (const xc::OutOfMemoryException&) {
    return {};
  }
}

}  // namespace detail

XmlChBuffer& XmlChBuffer::operator=(XmlChBuffer&& other) noexcept {
  if (this != &other) {
    XmlChBuffer old(text_);
    text_ = other.text_;
    other.text_ = nullptr;
  }
  return *this;
}

XmlChBuffer::~XmlChBuffer() {
  if (text_ != nullptr) {
    xc::XMLString::release(&text_, xc::XMLPlatformUtils::fgMemoryManager);
  }
}

TranscoderHandle createUtf8Transcoder() { return detail::makeTranscoder("UTF-8", 4096); }

std::string toUtf8(const char16_t* text, const TranscoderHandle& transcoder, TranscodeFailure failure) {
  return toUtf8(text, kUntilNul, transcoder, failure);
}

std::string toUtf8(const char16_t* text, std::size_t length, const TranscoderHandle& transcoder,
                   TranscodeFailure failure) {
  if (length == 0 || text == nullptr || (length == kUntilNul && text[0] == 0)) {
    return {};
  }
  if (std::string ascii; asciiCopy(text, length, ascii)) {
    return ascii;
  }
  try {
    auto* manager = xc::XMLPlatformUtils::fgMemoryManager;
    std::optional<xc::TranscodeToStr> converted;
    if (length == kUntilNul) {
      converted.emplace(text, transcoder.get(), manager);
    } else {
      converted.emplace(text, length, transcoder.get(), manager);
    }
    const auto* bytes = reinterpret_cast<const char*>(converted->str());
    return std::string(bytes, ::strnlen(bytes, converted->length()));
  } catch (const xc::OutOfMemoryException&) {
    return {};
  } catch (const xc::XMLException& e) {
    switch (failure) {
      case TranscodeFailure::Lenient:
        return lenientCopy(text, length);
      case TranscodeFailure::Throw:
        throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" +
                                 toUtf8(e.getMessage(), transcoder, TranscodeFailure::Empty) +
                                 "\" Fehlercode: " + toString<int>(static_cast<int>(e.getCode())));
      case TranscodeFailure::Empty:
        break;
    }
    return {};
  }
}

XmlChBuffer fromUtf8(const std::string& text, const TranscoderHandle& transcoder) {
  return fromUtf8(text.data(), text.size(), transcoder);
}

XmlChBuffer fromUtf8(const char* text, const TranscoderHandle& transcoder) {
  return fromUtf8(text, std::strlen(text), transcoder);
}

XmlChBuffer fromUtf8(const char* text, std::size_t length, const TranscoderHandle& transcoder) {
  auto* manager = xc::XMLPlatformUtils::fgMemoryManager;
  XmlChBuffer result(static_cast<char16_t*>(manager->allocate(2 * length + 2)));
  std::vector<unsigned char> charSizes(length + 2);
  XMLSize_t eaten = 0;
  const XMLSize_t written = transcoder->transcodeFrom(reinterpret_cast<const XMLByte*>(text), length, result.get(),
                                                      length + 1, eaten, charSizes.data());
  result.get()[written] = 0;
  return result;
}

}  // namespace vimo::util::xml
