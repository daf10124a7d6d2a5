// The payload reader into a counting data sink against a bare SAX2 parse of
// the same bytes with an empty handler and the reader's parser features, at
// 10, 1,000 and 100,000 leaves. Both make a new parser per read, as the
// reader does, and run in the same loop, interleaved; "ratio" is reader time
// over bare time, and equal bytes_per_second across sizes shows cost linear in
// the payload size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "rules-runtime/xml/QXMLReader.hpp"
#include "tests/support/PayloadDocument.hpp"
#include "tests/support/PayloadSinks.hpp"

namespace {

namespace xc = xercesc;
using Clock = std::chrono::steady_clock;

// The library never initialises the parser; this program does, once.
const struct ParserLifetime {
  ParserLifetime() { xc::XMLPlatformUtils::Initialize(); }
  ~ParserLifetime() { xc::XMLPlatformUtils::Terminate(); }
} parserLifetime;

const std::string& payloadOf(std::size_t leaves) {
  static std::map<std::size_t, std::string> payloads;
  auto [at, added] = payloads.try_emplace(leaves);
  if (added) {
    at->second = vimo::testsupport::makePayload(leaves);
  }
  return at->second;
}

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
  const std::string& payload = payloadOf(leaves);
  const kelbonrules_54_0::QXMLReader reader(1);
  Clock::duration bare{};
  Clock::duration read{};
  for (auto _ : state) {
    vimo::testsupport::ControlInfo control;
    vimo::testsupport::CountingDaten daten;
    vimo::testsupport::SilentLogger logger;
    std::vector<kelbonrules_54_0::ReadError> errors;
    kelbonrules_54_0::ReaderSinks sinks{&control, &daten, nullptr, nullptr, nullptr};
    const auto start = Clock::now();
    bareParse(payload);
    const auto middle = Clock::now();
    reader.read(payload, &sinks, &logger, &errors);
    const auto end = Clock::now();
    if (daten.values != leaves || !errors.empty()) {
      state.SkipWithError("the reader did not read every leaf");
      break;
    }
    bare += middle - start;
    read += end - middle;
    state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / iterations;
  state.counters["reader_us"] = std::chrono::duration<double, std::micro>(read).count() / iterations;
  state.counters["ratio"] = std::chrono::duration<double>(read).count() / std::chrono::duration<double>(bare).count();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}

BENCHMARK(BM_PayloadReaderAgainstBareParse)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
