/*
 * Compares the encoding named in a document's XML declaration with the expected one when the
 * parser reports the declaration, and ends the parse by an exception on a mismatch.
 */
#include "util/xml/XmlEncodingHandler.hpp"

#include <utility>

#include "util/CharacterTable.hpp"
#include "util/Utf8String.hpp"

namespace vimo::util::xml {

namespace {

std::string comparable(const std::string& name) { return trim(utf8str::toLower(name)); }

}  // namespace

bool isSameEncodingName(const std::string& name, const std::string& other) {
  return comparable(name) == comparable(other);
}

std::string wrongEncodingMessage(const std::string& found, const std::string& expected) {
  return "Falsches Encoding der XML-Daten: \"" + found + "\". Erwartetes Encoding ist \"" + expected + "\"";
}

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding, TranscoderHandle transcoder)
    : transcoder_(std::move(transcoder)), expectedEncoding_(expectedEncoding) {}

XmlEncodingHandler::~XmlEncodingHandler() = default;

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const declared, const XMLCh* const,
                                 const XMLCh* const) {
  if (declared == nullptr || declared[0] == 0) {
    return;
  }
  // Set before the comparison, so that a caller who catches the exception can still ask whether an
  // encoding was declared.
  encodingDeclared_ = true;
  if (expectedEncoding_.empty()) {
    return;
  }
  // Keeps the declared spelling: "utf-8" passes for an expected "UTF-8" and is then what
  // getEncoding returns.
  encoding_ = toUtf8(declared, transcoder_, TranscodeFailure::Lenient);
  if (!isSameEncodingName(encoding_, expectedEncoding_)) {
    throw WrongEncodingException(wrongEncodingMessage(encoding_, expectedEncoding_));
  }
}

}  // namespace vimo::util::xml
