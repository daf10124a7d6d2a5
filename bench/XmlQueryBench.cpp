// The transfer-document query against a bare SAX2 parse of the same bytes
// with an empty handler, at 1, 100 and 10,000 payload blocks. Both run in the
// same loop, interleaved; "ratio" is query time over bare time, and equal
// bytes_per_second across sizes shows cost linear in the document size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "bench/BaselineTiming.hpp"
#include "tests/support/TransferDocument.hpp"
#include "util/xml/XmlParserScope.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace {

namespace xc = xercesc;

// The library never initialises the parser; the program does, once.
const vimo::util::xml::XmlParserScope xmlParserScope;

// A self-contained parse like one query call: a new reader with the query
// reader's settings, over the caller's buffer without copying it.
void bareParse(const std::string& doc) {
  std::unique_ptr<xc::SAX2XMLReader> reader(xc::XMLReaderFactory::createXMLReader());
  reader->setFeature(xc::XMLUni::fgXercesCalculateSrcOfs, true);
  reader->setFeature(xc::XMLUni::fgXercesSchema, false);
  reader->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
  reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
  reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  reader->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
  reader->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
  xc::DefaultHandler handler;
  reader->setContentHandler(&handler);
  reader->setErrorHandler(&handler);
  xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(doc.data()), doc.size(), "bench");
  source.setCopyBufToStream(false);
  reader->parse(source);
}

void BM_QueryXmlAgainstBareParse(benchmark::State& state) {
  const std::string& doc =
      kamso::bench::documentOfSize(static_cast<std::size_t>(state.range(0)), vimo::testsupport::makeTransferDocument);
  const vimo::util::xml::XPathQuery query = vimo::testsupport::transferDocumentQuery();
  kamso::bench::timeAgainstBaseline(
      state, doc.size(), "query", [&] { bareParse(doc); },
      [&]() -> std::string {
        const auto result = vimo::util::xml::queryXml(doc.data(), doc.size(), query, "", nullptr, "UTF-8");
        benchmark::DoNotOptimize(result);
        return result.hasError() ? result.getErrorText() : "";
      });
}

BENCHMARK(BM_QueryXmlAgainstBareParse)->Arg(1)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
