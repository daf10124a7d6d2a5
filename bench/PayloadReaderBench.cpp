// The payload reader into a counting data sink against a bare SAX2 parse of
// the same bytes with an empty handler and the reader's parser features, at
// 10, 1,000 and 100,000 leaves. Both make a new parser per read, as the
// reader does, and run in the same loop, interleaved; "ratio" is reader time
// over bare time, and equal bytes_per_second across sizes shows cost linear in
// the payload size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "bench/BaselineTiming.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "tests/support/PayloadDocument.hpp"
#include "tests/support/PayloadSinks.hpp"
#include "util/xml/XmlParserScope.hpp"

namespace {

namespace xc = xercesc;

// The library never initialises the parser; the program does, once.
const vimo::util::xml::XmlParserScope xmlParserScope;

void bareParse(const std::string& payload) {
  std::unique_ptr<xc::SAX2XMLReader> parser(xc::XMLReaderFactory::createXMLReader());
  parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
  parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
  parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
  parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
  xc::DefaultHandler handler;
  parser->setContentHandler(&handler);
  parser->setErrorHandler(&handler);
  xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(payload.data()), payload.size(), "bench");
  source.setCopyBufToStream(false);
  parser->parse(source);
}

void BM_PayloadReaderAgainstBareParse(benchmark::State& state) {
  const auto leaves = static_cast<std::size_t>(state.range(0));
  const std::string& payload = kamso::bench::documentOfSize(leaves, vimo::testsupport::makePayload);
  const kelbonrules_54_0::QXMLReader reader(1);
  kamso::bench::timeAgainstBaseline(
      state, payload.size(), "reader", [&] { bareParse(payload); },
      [&]() -> std::string {
        vimo::testsupport::ControlInfo control;
        vimo::testsupport::CountingDaten daten;
        vimo::testsupport::SilentLogger logger;
        std::vector<kelbonrules_54_0::ReadError> errors;
        kelbonrules_54_0::ReaderSinks sinks{&control, &daten, nullptr, nullptr, nullptr};
        reader.read(payload, &sinks, &logger, &errors);
        return daten.values == leaves && errors.empty() ? "" : "the reader did not read every leaf";
      });
}

BENCHMARK(BM_PayloadReaderAgainstBareParse)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
