// What a parser context keeps between the calls that read one document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/NameTable.hpp"
#include "util/xml/SiblingCounters.hpp"
#include "util/xml/detail/CurrentPath.hpp"
#include "util/xml/XmlTranscoding.hpp"

namespace vimo::util::xml::detail {

// Offsets of one open element.
struct OpenElement {
  std::size_t contentStart;  // right after its start tag
  std::size_t elementStart;  // before the parse step that read the start tag
};

struct ParserState {
  TranscoderHandle transcoder = createUtf8Transcoder();
  // The source of the first call; the parser reads its buffer in later calls.
  std::unique_ptr<xercesc::MemBufInputSource> source;
  std::unique_ptr<xercesc::SAX2XMLReader> reader;
  xercesc::XMLPScanToken scanToken;
  std::size_t lastOffset = 0;
  NameTable names{transcoder};
  SiblingCounters siblings;
  std::vector<OpenElement> openElements;
  CurrentPath path;
  // Open elements of a subtree in which nothing can match, counted from its
  // outermost element (1) inward; 0 outside such a subtree. Only that
  // element is on the path: the elements inside it are not examined.
  std::size_t skippedDepth = 0;
  std::string encoding;
  bool moreInput = true;
  // Per open element plus the document level: prefix -> namespace URI.
  std::vector<std::map<std::string, std::string>> prefixScopes{1};
};

}  // namespace vimo::util::xml::detail
