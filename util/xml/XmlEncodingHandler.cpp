#include "util/xml/XmlEncodingHandler.hpp"

#include <utility>

#include "util/CharacterTable.hpp"
#include "util/Utf8String.hpp"

namespace vimo::util::xml {

namespace {

std::string comparable(const std::string& name) { return trim(utf8str::toLower(name)); }

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding, TranscoderHandle transcoder)
    : transcoder_(std::move(transcoder)), expectedEncoding_(expectedEncoding) {}

XmlEncodingHandler::~XmlEncodingHandler() = default;

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const declared, const XMLCh* const,
                                 const XMLCh* const) {
  if (declared == nullptr || declared[0] == 0) {
    return;
  }
  encodingDeclared_ = true;
  if (expectedEncoding_.empty()) {
    return;
  }
  encoding_ = toUtf8(declared, transcoder_, TranscodeFailure::Lenient);
  if (comparable(encoding_) != comparable(expectedEncoding_)) {
    throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + encoding_ + "\". Erwartetes Encoding ist \"" +
                                 expectedEncoding_ + "\"");
  }
}

}  // namespace vimo::util::xml
