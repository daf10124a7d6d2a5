/*
 * Keeps construction and destruction where ParserState is a complete type, which unique_ptr needs
 * to delete it; the header only declares it.
 */
#include "util/xml/XmlParserContext.hpp"

#include "util/xml/detail/ParserState.hpp"

namespace vimo::util::xml {

std::unique_ptr<XmlParserContext> XmlParserContext::create() {
  return std::unique_ptr<XmlParserContext>(new XmlParserContext());
}

XmlParserContext::XmlParserContext() : parserState_(std::make_unique<detail::ParserState>()) {}

XmlParserContext::~XmlParserContext() = default;

}  // namespace vimo::util::xml
