// What a parser context keeps between the calls that read one document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/NameTable.hpp"
#include "util/xml/SiblingCounters.hpp"
#include "util/xml/XmlTranscoding.hpp"
#include "util/xml/detail/CurrentPath.hpp"
#include "util/xml/detail/MemoryBudget.hpp"

namespace vimo::util::xml::detail {

// Offsets of one open element.
struct OpenElement {
  std::size_t contentStart;       // right after its start tag
  std::size_t elementStart;       // before the parse step that read the start tag
  std::size_t childCounters = 0;  // sibling counters made for its children
};

// What a failed call answered. The parser cannot go on after a failure, so
// every later call on the context answers the same without touching it.
struct ParseFailure {
  std::int32_t status = 0;
  std::string text;
  bool encodingDeclared = false;
  std::exception_ptr exception;  // raised instead of a status when set
};

struct ParserState {
  TranscoderHandle transcoder = createUtf8Transcoder();
  // The document's memory; declared before the reader, which allocates
  // through it, so that it is destroyed after it.
  MemoryBudget budget;
  // The source of the first call; the parser reads its buffer in later calls.
  std::unique_ptr<xercesc::MemBufInputSource> source;
  std::unique_ptr<xercesc::SAX2XMLReader> reader;
  // The reader's position in the document, while the reader lives.
  const xercesc::Locator* locator = nullptr;
  xercesc::XMLPScanToken scanToken;
  // Bytes of the input before those the parser reads (a byte-order mark of
  // UTF-8, which the parser would pass over without counting it): added to
  // every offset of the parser, so that offsets count from the input's first
  // byte.
  std::size_t sourceBase = 0;
  std::size_t lastOffset = 0;
  NameTable names{transcoder};
  SiblingCounters siblings;
  std::vector<OpenElement> openElements;
  CurrentPath path;
  // Open elements of a subtree in which nothing can match, counted from its
  // outermost element (1) inward; 0 outside such a subtree. Only that
  // element is on the path: the elements inside it are not examined.
  std::size_t skippedDepth = 0;
  // Open elements, those of skipped subtrees included.
  std::size_t depth = 0;
  std::string encoding;
  bool moreInput = true;
  std::optional<ParseFailure> failure;
  // Per open element plus the document level: prefix -> namespace URI.
  std::vector<std::map<std::string, std::string>> prefixScopes{1};
};

// The parser's position as an offset into the input; the reader must exist.
inline std::size_t sourceOffsetOf(const ParserState& state) {
  return state.sourceBase + static_cast<std::size_t>(state.reader->getSrcOffset());
}

}  // namespace vimo::util::xml::detail
