// Whole requests through the small host and the loaded plug-in: read,
// process and print of transfer documents of 1 to 10,000 valid blocks of the
// form, interleaved in one run with a SAX2 parse of the same bytes validated
// against the payload schema and a bare SAX2 parse; the peak memory of a
// request per document byte; and 1 against 8 threads, each with its own
// document. Times are per block, medians over the rounds.
//
// Counters of BM_Request (per block; "ratio" over the schema validation):
//   schema_us, bare_us            the two baselines
//   read_us, process_us           wall time of the service's read and process
//   read_ratio, read_process_ratio
//   print_us, print_cpu_us        wall and CPU time of print, every block to
//                                 its PDF in a folder of the build tree
//   print_wall_over_cpu
//   plugin_print_us               CPU time of print through the renderer's
//                                 walk of the page description with nothing
//                                 kept, rendered or written
//                                 (RenderOutput::none): the print classes'
//                                 share
//   plugin_print_ratio            plugin_print_us over schema_us
//   renderer_us, pdf_pages        print_cpu_us less plugin_print_us: the
//                                 PDF renderer's own time, and the pages
//                                 of a block's PDF
//   renderer_us_per_page
//   renderer_page_ratio           renderer_us_per_page over schema_us
//   peak_per_byte                 peak memory of read + process + print beyond
//                                 the document itself, over its size; also
//                                 as it stands after read and after process,
//                                 and what read leaves held (the blocks)
// Counters of BM_Kamso (the kamso program on a document of 500 blocks, per
// block, medians of wall times): check_us of `kamso check`, print_us of
// `kamso print` (check, then every block to its PDF), print_beyond_check_us
// and print_beyond_check_ratio (over check_us).
// Counters of BM_Threads: speedup (8 threads' blocks per second over one
// thread's), cpu_us_1, cpu_us_8 (CPU time per block) and cpu_ratio; and the
// same two ratios of eight threads validating against the payload schema
// (schema_speedup, schema_cpu_ratio): what the machine gives such work; the
// same two of a pure-CPU loop per thread in its own cache (control_speedup,
// control_cpu_ratio): the machine's limit; and our speedup over each
// (speedup_over_control, speedup_over_schema).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "bench/BaselineTiming.hpp"
#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "host/HostContext.hpp"
#include "host/HostServices.hpp"
#include "host/IKelbonDataProcessingService.hpp"
#include "host/PluginLoader.hpp"
#include "host/print/TemplateRenderer.hpp"
#include "tests/support/FileText.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/KamsoRequests.hpp"
#include "tests/support/PayloadWriter.hpp"
#include "tests/support/TransferDocument.hpp"
#include "util/xml/XmlParserScope.hpp"

// Counting every allocation of the process, the plug-in's included, while a
// measurement asks for it.
namespace {

std::atomic<bool> countingOn{false};
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void* counted(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  if (countingOn.load(std::memory_order_relaxed)) {
    const long long now = liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                          static_cast<long long>(malloc_usable_size(p));
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
  }
  return p;
}

void uncounted(void* p) noexcept {
  if (p == nullptr) return;
  if (countingOn.load(std::memory_order_relaxed)) {
    liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
  }
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return counted(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return counted(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { uncounted(p); }

namespace {

namespace xc = xercesc;
namespace fs = std::filesystem;
namespace iface = vimo::plugin2::iface;
using vimo::kamso::testing::KamsoRequest;

// The library never initialises the parser; the program does, once.
const vimo::util::xml::XmlParserScope xmlParserScope;

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

const std::string& payloadSchema() {
  static const std::string schema =
      ::kamso::testing::readFileText(fs::path(KAMSO_SOURCE_DIR) / "resources/Kamso-2026.xsd");
  return schema;
}

std::string payloadNamespace() {
  const std::string key = "targetNamespace=\"";
  const std::size_t start = payloadSchema().find(key) + key.size();
  return payloadSchema().substr(start, payloadSchema().find('"', start) - start);
}

// The transfer document of `blocks` copies of the form's valid advance
// return (tickets "1", "2", ...), its payload in the payload schema's
// namespace and the model's order.
std::string requestDocument(std::size_t blocks) {
  static const vimo_kamso_2026::TQValidator_vimo_kamso_2026 validator;
  const std::string payload =
      kelbonrules_54_0::testing::PayloadWriter(*validator.getMeta(), kelbonrules_54_0::testing::validAdvanceReturn())
          .document("");
  const std::string root = "<Anmeldungssteuern>";
  const std::string elements = payload.substr(payload.find(root) + root.size(),
                                              payload.rfind("</Anmeldungssteuern>") - payload.find(root) - root.size());
  std::string one = replacedAll(vimo::testsupport::makeTransferDocument(1), "xmlns=\"urn:kamso:anmeldung:2026\"",
                                "xmlns=\"" + payloadNamespace() + "\"");
  const std::size_t open = one.find('>', one.find("<Anmeldungssteuern")) + 1;
  one.replace(open, one.find("</Anmeldungssteuern>", open) - open, elements);
  one = replacedAll(one, std::string(">") + vimo::testsupport::kRecipient + "<", ">2812<");
  const std::size_t start = one.find("    <Nutzdatenblock>");
  const std::string closing = "</Nutzdatenblock>\n";
  const std::size_t end = one.find(closing) + closing.size();
  const std::string block = one.substr(start, end - start);
  const std::string ticket = "<NutzdatenTicket>1</NutzdatenTicket>";
  std::string document = one.substr(0, start);
  for (std::size_t k = 1; k <= blocks; ++k) {
    document += replacedAll(block, ticket, "<NutzdatenTicket>" + std::to_string(k) + "</NutzdatenTicket>");
  }
  return document + one.substr(end);
}

// The envelope of the baseline: the transfer and block headers skipped, each
// Nutzdaten strictly one payload of the payload schema.
std::string envelopeSchema() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:p=\"" +
         payloadNamespace() +
         "\" targetNamespace=\"urn:kamso:transfer:11\" xmlns=\"urn:kamso:transfer:11\""
         " elementFormDefault=\"qualified\">"
         "<xs:import namespace=\"" +
         payloadNamespace() +
         "\"/>"
         "<xs:complexType name=\"Skipped\"><xs:sequence><xs:any processContents=\"skip\" minOccurs=\"0\""
         " maxOccurs=\"unbounded\"/></xs:sequence><xs:anyAttribute processContents=\"skip\"/></xs:complexType>"
         "<xs:element name=\"Kelbon\"><xs:complexType><xs:sequence>"
         "<xs:element name=\"TransferHeader\" type=\"Skipped\"/>"
         "<xs:element name=\"DatenTeil\"><xs:complexType><xs:sequence>"
         "<xs:element name=\"Nutzdatenblock\" maxOccurs=\"unbounded\"><xs:complexType><xs:sequence>"
         "<xs:element name=\"NutzdatenHeader\" type=\"Skipped\"/>"
         "<xs:element name=\"Nutzdaten\"><xs:complexType><xs:sequence><xs:element ref=\"p:Anmeldungssteuern\"/>"
         "</xs:sequence></xs:complexType></xs:element>"
         "</xs:sequence></xs:complexType></xs:element>"
         "</xs:sequence></xs:complexType></xs:element>"
         "</xs:sequence><xs:anyAttribute processContents=\"skip\"/></xs:complexType></xs:element>"
         "</xs:schema>";
}

class CountingHandler : public xc::DefaultHandler {
 public:
  void error(const xc::SAXParseException& e) override { note(e); }
  void fatalError(const xc::SAXParseException& e) override { note(e); }
  int errors = 0;
  std::string first;

 private:
  void note(const xc::SAXParseException& e) {
    if (errors++ == 0) {
      char* text = xc::XMLString::transcode(e.getMessage());
      first = text;
      xc::XMLString::release(&text);
    }
  }
};

// One SAX2 parser, made once and reused for every parse: with the payload
// schema and the envelope loaded and cached and every element validated, or
// bare.
class BaselineParser {
 public:
  explicit BaselineParser(bool validating) : parser_(xc::XMLReaderFactory::createXMLReader()) {
    parser_->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser_->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    parser_->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser_->setFeature(xc::XMLUni::fgSAX2CoreValidation, validating);
    parser_->setFeature(xc::XMLUni::fgXercesSchema, validating);
    parser_->setContentHandler(&handler_);
    parser_->setErrorHandler(&handler_);
    if (validating) {
      parser_->setFeature(xc::XMLUni::fgXercesDynamic, false);
      parser_->setFeature(xc::XMLUni::fgXercesUseCachedGrammarInParse, true);
      parser_->setFeature(xc::XMLUni::fgXercesHandleMultipleImports, true);
      load(payloadSchema(), "payload.xsd");
      load(envelopeSchema(), "envelope.xsd");
      if (handler_.errors != 0) throw std::runtime_error("the baseline's schemas do not load: " + handler_.first);
    }
  }

  // The number of errors of the parse.
  int parse(const std::string& document) {
    handler_.errors = 0;
    handler_.first.clear();
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "bench");
    source.setCopyBufToStream(false);
    parser_->parse(source);
    return handler_.errors;
  }
  const std::string& firstError() const { return handler_.first; }

 private:
  void load(const std::string& schema, const char* name) {
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(schema.data()), schema.size(), name);
    if (parser_->loadGrammar(source, xc::Grammar::SchemaGrammarType, true) == nullptr) {
      throw std::runtime_error(std::string("the baseline cannot load ") + name);
    }
  }

  std::unique_ptr<xc::SAX2XMLReader> parser_;
  CountingHandler handler_;
};

const kamso::host::PluginLoader& plugin() {
  static const kamso::host::PluginLoader loader = [] {
    kamso::host::offerHostFactories();
    return kamso::host::PluginLoader(KAMSO_PLUGIN_PATH);
  }();
  return loader;
}

const fs::path& printFolder() {
  static const fs::path folder = [] {
    const fs::path path = fs::path(KAMSO_BENCH_OUTPUT) / "print";
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

// A renderer writing every block's PDF into the print folder, or one that
// only walks the page description and writes nothing.
vimo::print2::TemplateRenderer printRenderer(vimo::print2::RenderOutput output) {
  vimo::print2::TemplateRendererSettings settings;
  settings.outputDirectory = printFolder().string();
  settings.output = output;
  return vimo::print2::TemplateRenderer(settings);
}

// The pages of a PDF the renderer wrote: its page objects.
int pdfPages(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  return pages;
}

// One request of the host: the document, the host's objects around it and a
// new service of the plug-in.
struct Request {
  explicit Request(const std::string& document) : host(document) {
    host.request.parameters.pdfFileName = "C:\\Ausgabe\\Kamso.pdf";
    service = plugin().createService<iface::IKelbonDataProcessingService>(
        "vimo_plugin_get_dataprocessing_service_kamso",
        std::make_unique<kamso::host::HostContext>(&host.settings, &host.record));
  }

  void read() {
    if (service->read(host.request) != 0) throw std::runtime_error("read failed");
  }
  void process() {
    const int code = service->process(host.request, host.master, host.sink);
    if (code != 0) throw std::runtime_error("process answered " + std::to_string(code));
  }
  void print(vimo::print2::IPdfRenderer& renderer) {
    const int code = service->print(host.request, host.master, renderer);
    if (code != 0) throw std::runtime_error("print answered " + std::to_string(code));
  }

  KamsoRequest host;
  std::unique_ptr<iface::IKelbonDataProcessingService> service;
};

using kamso::bench::median;
using kamso::bench::threadCpuNanos;
using kamso::bench::timed;
using kamso::bench::Times;

// Peak bytes of one request beyond what was held before it started, as they
// stand after read, after process and after print, and the bytes still held
// after read (the blocks).
struct Peaks {
  double read = 0;
  double process = 0;
  double print = 0;
  double heldAfterRead = 0;
};

Peaks requestPeaks(const std::string& document) {
  Request request(document);
  vimo::print2::TemplateRenderer renderer = printRenderer(vimo::print2::RenderOutput::pdf);
  Peaks peaks;
  liveBytes = 0;
  peakBytes = 0;
  countingOn = true;
  request.read();
  peaks.read = static_cast<double>(peakBytes.load());
  peaks.heldAfterRead = static_cast<double>(liveBytes.load());
  request.process();
  peaks.process = static_cast<double>(peakBytes.load());
  request.print(renderer);
  peaks.print = static_cast<double>(peakBytes.load());
  countingOn = false;
  return peaks;
}

void BM_Request(benchmark::State& state) {
  const auto blocks = static_cast<std::size_t>(state.range(0));
  const std::string& document = kamso::bench::documentOfSize(blocks, requestDocument);
  // The baseline validates the same bytes with the art attribute, which the
  // payload schema does not declare, blanked.
  const std::string validated = replacedAll(document, "art=\"Kamso\"", "           ");
  BaselineParser schema(true);
  BaselineParser bare(false);
  if (schema.parse(validated) != 0) {
    state.SkipWithError(("the baseline finds the document invalid: " + schema.firstError()).c_str());
    return;
  }
  // REQUEST_BENCH_ROUNDS sets the rounds, for a run under a profiler;
  // REQUEST_BENCH_WALK_ONLY leaves out the PDF print, so that a profile of
  // print is the plug-in's share alone (the PDF counters are left out).
  const char* roundsSetting = std::getenv("REQUEST_BENCH_ROUNDS");
  const bool walkOnly = std::getenv("REQUEST_BENCH_WALK_ONLY") != nullptr;
  const int rounds = roundsSetting != nullptr ? std::max(1, std::atoi(roundsSetting))
                                              : static_cast<int>(std::clamp<std::size_t>(3000 / blocks, 1, 30));
  std::vector<double> schemaNs, bareNs, readNs, processNs, printNs, printCpuNs, walkCpuNs;
  int pages = 0;
  for (auto _ : state) {
    for (int round = 0; round < rounds; ++round) {
      schemaNs.push_back(timed([&] { schema.parse(validated); }).wall);
      bareNs.push_back(timed([&] { bare.parse(document); }).wall);
      Request request(document);
      readNs.push_back(timed([&] { request.read(); }).wall);
      processNs.push_back(timed([&] { request.process(); }).wall);
      vimo::print2::TemplateRenderer walk = printRenderer(vimo::print2::RenderOutput::none);
      walkCpuNs.push_back(timed([&] { request.print(walk); }).cpu);
      if (walkOnly) continue;
      vimo::print2::TemplateRenderer renderer = printRenderer(vimo::print2::RenderOutput::pdf);
      const Times print = timed([&] { request.print(renderer); });
      printNs.push_back(print.wall);
      printCpuNs.push_back(print.cpu);
      pages = pdfPages(::kamso::testing::readFileText(renderer.getWrittenFiles().front()));
    }
  }
  const double perBlock = 1e3 * static_cast<double>(blocks);
  const double schemaUs = median(schemaNs) / perBlock;
  const double readUs = median(readNs) / perBlock;
  const double processUs = median(processNs) / perBlock;
  const double printCpuUs = median(printCpuNs) / perBlock;
  const double walkCpuUs = median(walkCpuNs) / perBlock;
  state.counters["schema_us"] = schemaUs;
  state.counters["bare_us"] = median(bareNs) / perBlock;
  state.counters["read_us"] = readUs;
  state.counters["process_us"] = processUs;
  state.counters["read_ratio"] = readUs / schemaUs;
  state.counters["read_process_ratio"] = (readUs + processUs) / schemaUs;
  state.counters["plugin_print_us"] = walkCpuUs;
  state.counters["plugin_print_ratio"] = walkCpuUs / schemaUs;
  if (!walkOnly) {
    state.counters["print_us"] = median(printNs) / perBlock;
    state.counters["print_cpu_us"] = printCpuUs;
    state.counters["print_wall_over_cpu"] = median(printNs) / median(printCpuNs);
    state.counters["renderer_us"] = printCpuUs - walkCpuUs;
    state.counters["pdf_pages"] = pages;
    state.counters["renderer_us_per_page"] = pages > 0 ? (printCpuUs - walkCpuUs) / pages : 0.0;
    state.counters["renderer_page_ratio"] = pages > 0 ? (printCpuUs - walkCpuUs) / pages / schemaUs : 0.0;
    const Peaks peaks = requestPeaks(document);
    const auto perByte = [&](double bytes) { return bytes / static_cast<double>(document.size()); };
    state.counters["peak_per_byte"] = perByte(peaks.print);
    state.counters["peak_read_per_byte"] = perByte(peaks.read);
    state.counters["peak_process_per_byte"] = perByte(peaks.process);
    state.counters["held_after_read_per_byte"] = perByte(peaks.heldAfterRead);
  }
  state.counters["doc_bytes_per_block"] = static_cast<double>(document.size()) / static_cast<double>(blocks);
  state.counters["rounds"] = rounds;
}

BENCHMARK(BM_Request)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Wall time of one run of the shell command; throws when it fails.
double commandNanos(const std::string& command) {
  int status = 0;
  const double nanos = kamso::bench::elapsedNanos([&] { status = std::system(command.c_str()); });
  if (status != 0) throw std::runtime_error("failed: " + command);
  return nanos;
}

void BM_Kamso(benchmark::State& state) {
  // Enough blocks that the program's start counts little.
  constexpr std::size_t kBlocks = 500;
  constexpr int kRounds = 3;
  const fs::path folder = fs::path(KAMSO_BENCH_OUTPUT) / "kamso";
  fs::create_directories(folder / "pdf");
  const fs::path document = folder / "requests.xml";
  std::ofstream(document, std::ios::binary) << requestDocument(kBlocks);
  const std::string program = std::string(KAMSO_PROGRAM_PATH) + " ";
  // One document runs on one thread either way; --jobs is check's alone.
  const std::string options = "--quiet --test-date 2026-06-01 ";
  std::vector<double> checkNs, printNs;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      checkNs.push_back(commandNanos(program + "check --jobs 1 " + options + document.string() + " >/dev/null"));
      printNs.push_back(commandNanos(program + "print " + options + "--out " + (folder / "pdf").string() + " " +
                                     document.string() + " >/dev/null"));
    }
  }
  const double checkUs = median(checkNs) / 1e3 / kBlocks;
  const double printUs = median(printNs) / 1e3 / kBlocks;
  state.counters["check_us"] = checkUs;
  state.counters["print_us"] = printUs;
  state.counters["print_beyond_check_us"] = printUs - checkUs;
  state.counters["print_beyond_check_ratio"] = (printUs - checkUs) / checkUs;
}

BENCHMARK(BM_Kamso)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Wall time of `threads` threads, each running its own `job` once they all
// stand at the start, and the CPU time the jobs took together.
template <typename Job>
Times runThreads(std::vector<Job>& jobs) {
  const auto threads = static_cast<std::ptrdiff_t>(jobs.size());
  std::barrier start(threads + 1);
  std::barrier end(threads + 1);
  std::atomic<long long> cpuNanos{0};
  std::vector<std::thread> pool;
  for (Job& job : jobs) {
    pool.emplace_back([&] {
      start.arrive_and_wait();
      const double cpu = threadCpuNanos();
      job();
      cpuNanos += static_cast<long long>(threadCpuNanos() - cpu);
      end.arrive_and_wait();
    });
  }
  const auto begin = std::chrono::steady_clock::now();
  start.arrive_and_wait();
  end.arrive_and_wait();
  const std::chrono::duration<double, std::nano> wall = std::chrono::steady_clock::now() - begin;
  for (auto& thread : pool) thread.join();
  return {wall.count(), static_cast<double>(cpuNanos.load())};
}

// `threads` threads, each reading and processing its own document `requests`
// times.
Times runRequestThreads(int threads, int requests, const std::vector<std::string>& documents) {
  struct Job {
    std::vector<std::unique_ptr<Request>> requests;
    void operator()() {
      for (auto& request : requests) {
        request->read();
        request->process();
      }
    }
  };
  std::vector<Job> jobs(static_cast<std::size_t>(threads));
  for (std::size_t t = 0; t < jobs.size(); ++t) {
    for (int r = 0; r < requests; ++r) jobs[t].requests.push_back(std::make_unique<Request>(documents[t]));
  }
  return runThreads(jobs);
}

// The baseline: `threads` threads, each validating its own copy of the
// document against the payload schema `requests` times. It shows what the
// machine itself gives eight threads of such work.
Times runSchemaThreads(int threads, int requests, const std::vector<std::string>& documents) {
  struct Job {
    std::unique_ptr<BaselineParser> parser;
    std::string document;
    int requests;
    void operator()() {
      for (int r = 0; r < requests; ++r) parser->parse(document);
    }
  };
  std::vector<Job> jobs;
  for (int t = 0; t < threads; ++t) {
    jobs.push_back({std::make_unique<BaselineParser>(true),
                    replacedAll(documents[static_cast<std::size_t>(t)], "art=\"Kamso\"", "           "), requests});
  }
  return runThreads(jobs);
}

// The pure-CPU control: `threads` threads, each running a loop over a small
// buffer of its own (well inside its core's first-level cache) for `requests`
// rounds of a fixed amount of work. No memory traffic and no sharing: its
// scaling is what the machine's cores give at best.
Times runControlThreads(int threads, int requests, const std::vector<std::string>&) {
  constexpr std::size_t kWords = 2048;  // 16 KiB
  constexpr int kPassesPerRequest = 2000;
  struct Job {
    std::vector<std::uint64_t> buffer = std::vector<std::uint64_t>(kWords, 1);
    int requests = 0;
    std::uint64_t result = 0;
    void operator()() {
      std::uint64_t state = 0x9e3779b97f4a7c15U;
      for (int pass = 0; pass < requests * kPassesPerRequest; ++pass) {
        for (std::uint64_t& word : buffer) {
          state ^= state << 13;
          state ^= state >> 7;
          state ^= state << 17;
          word += state;
        }
      }
      result = buffer[state % kWords];
      benchmark::DoNotOptimize(result);
    }
  };
  std::vector<Job> jobs(static_cast<std::size_t>(threads));
  for (Job& job : jobs) job.requests = requests;
  return runThreads(jobs);
}

// The best of the runs of one thread against eight, each thread doing
// `requests` documents of `blocks` blocks.
class Scaling {
 public:
  Scaling(int threads, int requests, std::size_t blocks)
      : threads_(threads), requests_(requests), blocks1_(requests * static_cast<double>(blocks)) {}

  template <typename Run>
  void add(Run run, const std::vector<std::string>& documents) {
    const Times one = run(1, requests_, documents);
    const Times eight = run(threads_, requests_, documents);
    wall1_ = std::min(wall1_, one.wall);
    wall8_ = std::min(wall8_, eight.wall);
    cpu1_ = std::min(cpu1_, one.cpu);
    cpu8_ = std::min(cpu8_, eight.cpu);
  }

  double speedup() const { return (threads_ * blocks1_ / wall8_) / (blocks1_ / wall1_); }
  double cpuPerBlock1() const { return cpu1_ / blocks1_; }
  double cpuPerBlock8() const { return cpu8_ / (threads_ * blocks1_); }

 private:
  int threads_;
  int requests_;
  double blocks1_;
  double wall1_ = 1e300, wall8_ = 1e300, cpu1_ = 1e300, cpu8_ = 1e300;
};

void BM_Threads(benchmark::State& state) {
  constexpr std::size_t kBlocks = 100;
  constexpr int kThreads = 8;
  constexpr int kRequests = 4;
  constexpr int kRounds = 3;
  const std::vector<std::string> documents(kThreads, requestDocument(kBlocks));
  Scaling ours(kThreads, kRequests, kBlocks);
  Scaling schema(kThreads, kRequests, kBlocks);
  Scaling control(kThreads, kRequests, kBlocks);
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      // Interleaved, so that all three meet the same machine.
      ours.add(runRequestThreads, documents);
      schema.add(runSchemaThreads, documents);
      control.add(runControlThreads, documents);
    }
  }
  state.counters["speedup"] = ours.speedup();
  state.counters["cpu_us_1"] = ours.cpuPerBlock1() / 1e3;
  state.counters["cpu_us_8"] = ours.cpuPerBlock8() / 1e3;
  state.counters["cpu_ratio"] = ours.cpuPerBlock8() / ours.cpuPerBlock1();
  state.counters["schema_speedup"] = schema.speedup();
  state.counters["schema_cpu_ratio"] = schema.cpuPerBlock8() / schema.cpuPerBlock1();
  state.counters["control_speedup"] = control.speedup();
  state.counters["control_cpu_ratio"] = control.cpuPerBlock8() / control.cpuPerBlock1();
  state.counters["speedup_over_control"] = ours.speedup() / control.speedup();
  state.counters["speedup_over_schema"] = ours.speedup() / schema.speedup();
}

BENCHMARK(BM_Threads)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
