// Check of the encoding that a document's XML declaration names against the
// encoding its reader expects.
#pragma once

#include <stdexcept>
#include <string>

#include "util/xml/AbstractXmlDocumentHandler.hpp"
#include "util/xml/XmlTranscoding.hpp"

namespace vimo::util::xml {

// Raised from XMLDecl through the parser when the declared encoding differs
// from the expected one.
class WrongEncodingException : public std::runtime_error {
 public:
  explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

// Whether the check takes the two names for one encoding: equal once
// lower-cased and without surrounding blanks.
bool isSameEncodingName(const std::string& name, const std::string& other);

// The message of WrongEncodingException for the encoding found where the
// expected one was asked for.
std::string wrongEncodingMessage(const std::string& found, const std::string& expected);

// Records the encoding of the XML declaration. With an expected encoding, a
// declared name that differs from it (compared lower-cased and without
// surrounding blanks, "UTF8" is not "UTF-8") raises WrongEncodingException;
// without one the declared name is noted as declared but not recorded. A
// document without declaration or without encoding passes.
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
 public:
  // transcoder: a UTF-8 transcoder (createUtf8Transcoder), not empty.
  XmlEncodingHandler(const std::string& expectedEncoding, TranscoderHandle transcoder);
  ~XmlEncodingHandler() override;

  void XMLDecl(const XMLCh* const version, const XMLCh* const encoding, const XMLCh* const standalone,
               const XMLCh* const detectedEncoding) override;

  // The declared name (with an expected encoding), else "UTF-8".
  std::string getEncoding() const { return encoding_; }
  bool isEncodingDeclared() const { return encodingDeclared_; }

 private:
  TranscoderHandle transcoder_;
  std::string expectedEncoding_;
  std::string encoding_ = "UTF-8";
  bool encodingDeclared_ = false;
};

}  // namespace vimo::util::xml
