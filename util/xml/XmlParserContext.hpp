// The parser and the reading state that carry one document across several
// calls of the XML query reader.
#pragma once

#include <memory>

namespace vimo::util::xml {

namespace detail {
struct ParserState;
}

// Owned by the caller. The first query call that is given the context starts
// the document and keeps the parser; later calls continue it after the step
// at which the previous one stopped. Every call must pass the same buffer,
// which must stay alive and unchanged until the context is destroyed. A call
// that fails finishes the context: later calls answer that failure again.
// Serves one call at a time.
class XmlParserContext {
 public:
  static std::unique_ptr<XmlParserContext> create();

  XmlParserContext(const XmlParserContext&) = delete;
  XmlParserContext& operator=(const XmlParserContext&) = delete;
  ~XmlParserContext();

  // For the query reader.
  detail::ParserState& state() { return *parserState_; }

 private:
  XmlParserContext();

  std::unique_ptr<detail::ParserState> parserState_;
};

}  // namespace vimo::util::xml
