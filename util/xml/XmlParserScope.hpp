// The lifetime of the XML parser in a process: what a host, the kamso
// program, the test programs, benchmarks and fuzz targets hold around every
// use of the library. The library itself never makes one.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class MemoryManager;
XERCES_CPP_NAMESPACE_END

namespace vimo::util::xml {

// Initialises the parser (Xerces-C++) on construction and terminates it on
// destruction. Scopes may nest: the parser counts them, is torn down with the
// last one and keeps the memory manager of the first. Make and destroy a
// scope while no other thread uses the parser; between the two, any number
// of threads may parse. Construction passes on what the parser's
// initialisation throws (xercesc::XMLException).
class XmlParserScope {
 public:
  // `memory` (may be null: the parser's own) serves all of the parser's
  // allocations and must outlive the scope.
  explicit XmlParserScope(xercesc::MemoryManager* memory = nullptr);
  ~XmlParserScope();
  XmlParserScope(const XmlParserScope&) = delete;
  XmlParserScope& operator=(const XmlParserScope&) = delete;
};

}  // namespace vimo::util::xml
