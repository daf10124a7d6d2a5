/*
 * Ties the parser's process-wide Initialize and Terminate to an object's lifetime, so leaving the
 * scope by an exception also terminates it.
 */
#include "util/xml/XmlParserScope.hpp"

#include <xercesc/util/PlatformUtils.hpp>

namespace vimo::util::xml {

XmlParserScope::XmlParserScope(xercesc::MemoryManager* memory) {
  xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, memory);
}

XmlParserScope::~XmlParserScope() { xercesc::XMLPlatformUtils::Terminate(); }

}  // namespace vimo::util::xml
