// The transfer-document query against a bare SAX2 parse of the same bytes
// with an empty handler, at 1, 100 and 10,000 payload blocks. Both run in the
// same loop, interleaved; "ratio" is query time over bare time, and equal
// bytes_per_second across sizes shows cost linear in the document size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "tests/support/TransferDocument.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace {

namespace xc = xercesc;
using Clock = std::chrono::steady_clock;

// The library never initialises the parser; this program does, once.
const struct ParserLifetime {
  ParserLifetime() { xc::XMLPlatformUtils::Initialize(); }
  ~ParserLifetime() { xc::XMLPlatformUtils::Terminate(); }
} parserLifetime;

const std::string& documentOf(std::size_t blocks) {
  static std::map<std::size_t, std::string> documents;
  auto [at, added] = documents.try_emplace(blocks);
  if (added) {
    at->second = vimo::testsupport::makeTransferDocument(blocks);
  }
  return at->second;
}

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
  const std::string& doc = documentOf(static_cast<std::size_t>(state.range(0)));
  const vimo::util::xml::XPathQuery query = vimo::testsupport::transferDocumentQuery();
  Clock::duration bare{};
  Clock::duration queried{};
  for (auto _ : state) {
    const auto start = Clock::now();
    bareParse(doc);
    const auto middle = Clock::now();
    const auto result = vimo::util::xml::queryXml(doc.data(), doc.size(), query, "", nullptr, "UTF-8");
    benchmark::DoNotOptimize(result);
    const auto end = Clock::now();
    if (result.hasError()) {
      state.SkipWithError(result.getErrorText().c_str());
      break;
    }
    bare += middle - start;
    queried += end - middle;
    state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / iterations;
  state.counters["query_us"] = std::chrono::duration<double, std::micro>(queried).count() / iterations;
  state.counters["ratio"] =
      std::chrono::duration<double>(queried).count() / std::chrono::duration<double>(bare).count();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

BENCHMARK(BM_QueryXmlAgainstBareParse)->Arg(1)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
