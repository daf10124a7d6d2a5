#include "util/xml/XmlEncodingHandler.hpp"

#include <utility>

#include "util/CharacterTable.hpp"
#include "util/Utf8String.hpp"

namespace vimo::util::xml {

namespace {

std::string comparable(const std::string& name) { return trim(utf8str::toLower(name), " \t\r\n"); }

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding, TranscoderHandle transcoder)
    : transcoder(std::move(transcoder)), expectedEncoding(expectedEncoding) {}

XmlEncodingHandler::~XmlEncodingHandler() = default;

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const declared, const XMLCh* const,
                                 const XMLCh* const) {
  if (declared == nullptr || declared[0] == 0) {
    return;
  }
  encodingDeclared = true;
  if (expectedEncoding.empty()) {
    return;
  }
  encoding = toUtf8(declared, transcoder, TranscodeFailure::Lenient);
  if (comparable(encoding) != comparable(expectedEncoding)) {
    throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + encoding + "\". Erwartetes Encoding ist \"" +
                                 expectedEncoding + "\"");
  }
}

}  // namespace vimo::util::xml
