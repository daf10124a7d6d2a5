/*
 * Converts texts between UTF-16 and UTF-8 through one transcoder that the constructor obtains from
 * the parser's transcoding service. Both directions size their output for the worst case, let the
 * transcoder fill it and cut it to the units or bytes really written. ASCII at the start of a
 * UTF-16 text is copied directly and does not reach the transcoder.
 */
#include "rules-runtime/xml/UniversalStringTranscoder.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

namespace kelbonrules_54_0 {

namespace {

constexpr XMLSize_t kTranscoderBlockSize = 4096;
// The longest UTF-8 form of one UTF-16 unit (a pair of units takes four).
constexpr XMLSize_t kMaxBytesPerUnit = 4;

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder() {
  try {
    xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
    // Owned from the start, so a transcoder returned together with an error code is still freed by
    // the throw below.
    std::unique_ptr<xercesc::XMLTranscoder> made(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        "UTF-8", code, kTranscoderBlockSize, xercesc::XMLPlatformUtils::fgMemoryManager));
    if (code != xercesc::XMLTransService::Ok || !made) {
      throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
    }
    transcoder_ = std::move(made);
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::runtime_error("Could not create transcoder: Out of memory");
  }
}

UniversalStringTranscoder::~UniversalStringTranscoder() = default;

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) const {
  std::string result;
  if (text != nullptr) {
    appendUtf8(text, xercesc::XMLString::stringLen(text), result);
  }
  return result;
}

void UniversalStringTranscoder::appendUtf8(const XMLCh* text, XMLSize_t length, std::string& target) const {
  // Most texts are ASCII, whose units are their bytes.
  const XMLCh* const end = text + length;
  // Finds the first unit that is not ASCII; everything before it is copied one unit to one byte.
  const XMLCh* const ascii = std::find_if(text, end, [](XMLCh unit) { return unit >= 0x80; });
  std::size_t at = target.size();
  target.resize(at + static_cast<std::size_t>(ascii - text));
  for (const XMLCh* unit = text; unit != ascii; ++unit) {
    target[at++] = static_cast<char>(*unit);
  }
  if (ascii == end) {
    return;
  }
  const auto rest = static_cast<XMLSize_t>(end - ascii);
  // Room for the worst case, cut back after the conversion. For "aé" appended to an empty target,
  // one byte is copied, the target grows to 1 + 4 = 5 bytes, the transcoder writes 2, and 3
  // remain.
  target.resize(at + kMaxBytesPerUnit * rest);
  XMLSize_t eaten = 0;
  const XMLSize_t written =
      transcoder_->transcodeTo(ascii, rest, reinterpret_cast<XMLByte*>(target.data() + at), kMaxBytesPerUnit * rest,
                               eaten, xercesc::XMLTranscoder::UnRep_Throw);
  target.resize(at + written);
}

std::u16string UniversalStringTranscoder::fromUtf8(const std::string& text) const {
  const XMLSize_t length = text.size();
  // A UTF-8 text never has more UTF-16 units than bytes: one to three bytes give one unit, four
  // give a pair. The length therefore bounds the output.
  std::u16string units(length + 1, u'\0');
  std::vector<unsigned char> charSizes(length + 2);
  XMLSize_t eaten = 0;
  const XMLSize_t written = transcoder_->transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), length,
                                                       units.data(), length + 1, eaten, charSizes.data());
  units.resize(written);
  // When there is no NUL, find gives npos and substr keeps the whole text.
  return units.substr(0, units.find(u'\0'));
}

}  // namespace kelbonrules_54_0
