/*
 * Builds a reader and fixes its features before anyone can parse with it.
 */
#include "util/xml/Sax2Reader.hpp"

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace vimo::util::xml {

std::unique_ptr<xercesc::SAX2XMLReader> createSax2Reader() {
  // Owned at once, so a throwing setFeature does not leak the reader.
  std::unique_ptr<xercesc::SAX2XMLReader> parser(
      xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager, nullptr));
  parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
  parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  parser->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
  // Xerces ignores this setting while validation is on, so it depends on validation being off
  // above.
  parser->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
  return parser;
}

}  // namespace vimo::util::xml
