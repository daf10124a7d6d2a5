// What `kamso check` costs beyond the plug-in's own work: the command-line
// host's run of one document in process (file read, its header read, the
// plug-in's read and process, the blocks' tickets, the text report), without
// the process start, against the plug-in's read + process of the same
// document through the small host, interleaved in one run. Documents of
// 1,000 and 5,000 valid blocks, made by tools/gen_examples.py as a user makes
// them.
//
// Counters (per block, CPU time of the thread that runs both, which is
// what a preempted run on a loaded machine still measures right):
//   plugin_us        the plug-in's read + process, as kamso calls them
//   kamso_us         kamso check --jobs 1 of the document in process: its
//                    run and its text report
//   ratio            kamso over the plug-in, median of the rounds, each
//                    round's two runs side by side; ratio_min, ratio_max
//                    the extremes, wall_ratio the median of the wall times'
//   header_us        the host's read of the transfer header
//   tickets_us       the host's scan of the data part for the tickets
//   whole_read_us    the host's read of the whole document, which it makes
//                    only to refuse a document (and with --trace)
//   whole_first_ratio  the ratio when the host read every document whole
//                    before the plug-in: kamso_us with whole_read_us in
//                    place of header_us and tickets_us
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BaselineTiming.hpp"
#include "cli/BlockTickets.hpp"
#include "cli/DocumentRun.hpp"
#include "cli/PluginHost.hpp"
#include "cli/PluginLog.hpp"
#include "cli/ReportWriter.hpp"
#include "cli/TransferFacts.hpp"
#include "host/HostContext.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostMasterData.hpp"
#include "host/HostRequest.hpp"
#include "host/HostServices.hpp"
#include "host/HostSettingKeys.hpp"
#include "host/HostSettings.hpp"
#include "host/TestMarker.hpp"

namespace {

namespace fs = std::filesystem;
using kamso::bench::median;
using kamso::bench::timed;
using kamso::bench::Times;

// The plug-in loaded once, logging into the program's logger as kamso does.
struct LoadedPlugin {
  LoadedPlugin() : log(false) {
    kamso::host::setHostLogger(&log);
    host = std::make_unique<kamso::cli::PluginHost>(kamso::cli::defaultPluginPath());
  }
  ~LoadedPlugin() {
    host.reset();
    kamso::host::setHostLogger(nullptr);
  }
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  kamso::cli::PluginLog log;
  std::unique_ptr<kamso::cli::PluginHost> host;
};

LoadedPlugin& plugin() {
  static LoadedPlugin loaded;
  return loaded;
}

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The document of `blocks` advance returns that the generator writes, once.
fs::path documentFile(std::size_t blocks) {
  const fs::path folder = fs::path(KAMSO_BENCH_OUTPUT);
  fs::create_directories(folder);
  const fs::path file = folder / ("blocks-" + std::to_string(blocks) + ".xml");
  if (!fs::exists(file)) {
    const std::string command = std::string("\"" KAMSO_PYTHON "\" -B \"" KAMSO_SOURCE_DIR "/tools/gen_examples.py\"") +
                                " --blocks " + std::to_string(blocks) + " --out \"" + file.string() + "\"";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("the generator failed: " + command);
  }
  return file;
}

// The plug-in's read and process of the document with the parameters and
// settings kamso check gives it (no test date, every rule); the data part
// the read found.
struct PluginCheck {
  explicit PluginCheck(const std::string& document) : request(document) {
    kamso::cli::TransferFacts facts;
    std::string reason;
    if (kamso::cli::readTransferHeader(document, facts, reason) != 0) throw std::runtime_error(reason);
    auto& parameters = request.parameters;
    parameters.transferHeader.datenart = facts.datenart;
    parameters.headerVersionInfo.version = facts.version;
    parameters.headerVersionInfo.herstellerId = facts.herstellerId;
    parameters.headerVersionInfo.testmerker = facts.testmerker;
    parameters.testCase = kamso::host::isTestCaseMarker(facts.testmerker);
    settings.setBool(kamso::host::kRuleTraceSettingKey, false);
  }

  void run() {
    const auto service = plugin().host->dataProcessing(&settings, &record);
    if (const int code = service->read(request); code != 0) {
      throw std::runtime_error("read answered " + std::to_string(code));
    }
    const kamso::host::HostMasterData master = kamso::host::oneStateMasterData();
    kamso::host::HostErgebnis sink;
    if (const int code = service->process(request, master, sink); code != 0) {
      throw std::runtime_error("process answered " + std::to_string(code));
    }
  }

  std::string_view datenTeil() const {
    return std::string_view(request.getXml()).substr(request.datenTeilPosition, request.datenTeilLength);
  }

  kamso::host::HostSettings settings;
  kamso::host::ContextRecord record;
  kamso::host::HostRequest request;
};

// kamso check --jobs 1 FILE in process: the document's run and its text
// report, kept in memory.
void kamsoCheck(const fs::path& file) {
  kamso::cli::RunSettings settings;
  const kamso::cli::DocumentReport report = kamso::cli::runDocument(*plugin().host, file.string(), settings);
  if (report.code != 0) throw std::runtime_error("kamso check found " + report.failure);
  std::ostringstream out;
  kamso::cli::writeText(out, report, kamso::cli::TextStyle{false, false});
  benchmark::DoNotOptimize(out.str().size());
}

// Keeps the calling thread on the CPU it runs on: this machine's virtual
// CPUs differ in speed, and both sides of a ratio must meet the same one.
void stayOnThisCpu() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  CPU_SET(static_cast<std::size_t>(sched_getcpu()), &cpus);
  sched_setaffinity(0, sizeof cpus, &cpus);
}

void BM_KamsoCheck(benchmark::State& state) {
  const auto blocks = static_cast<std::size_t>(state.range(0));
  stayOnThisCpu();
  // Loaded before anything is read: the plug-in's host sets up the parser.
  plugin();
  const fs::path file = documentFile(blocks);
  const std::string document = fileText(file);
  // CLI_BENCH_ROUNDS sets the rounds, for a run under a profiler.
  const char* roundsSetting = std::getenv("CLI_BENCH_ROUNDS");
  const int rounds = roundsSetting != nullptr ? std::max(1, std::atoi(roundsSetting))
                                              : static_cast<int>(std::clamp<std::size_t>(9000 / blocks, 5, 9));
  std::vector<double> pluginNs, kamsoNs, ratios, wallRatios, headerNs, ticketsNs, wholeNs;
  for (auto _ : state) {
    for (int round = 0; round < rounds; ++round) {
      PluginCheck check(document);
      Times ours;
      Times theirs;
      // Each goes first in every other round: neither always meets the
      // caches the other left.
      for (int turn = 0; turn < 2; ++turn) {
        if ((round + turn) % 2 == 0) {
          theirs = timed([&] { check.run(); });
        } else {
          ours = timed([&] { kamsoCheck(file); });
        }
      }
      pluginNs.push_back(theirs.cpu);
      kamsoNs.push_back(ours.cpu);
      ratios.push_back(ours.cpu / theirs.cpu);
      wallRatios.push_back(ours.wall / theirs.wall);
      kamso::cli::TransferFacts facts;
      std::string reason;
      headerNs.push_back(timed([&] { kamso::cli::readTransferHeader(document, facts, reason); }).cpu);
      ticketsNs.push_back(
          timed([&] { benchmark::DoNotOptimize(kamso::cli::readBlockTickets(check.datenTeil())); }).cpu);
      wholeNs.push_back(timed([&] { kamso::cli::readTransferFacts(document, facts, reason); }).cpu);
    }
  }
  const double perBlock = 1e3 * static_cast<double>(blocks);
  state.counters["plugin_us"] = median(pluginNs) / perBlock;
  state.counters["kamso_us"] = median(kamsoNs) / perBlock;
  state.counters["ratio"] = median(ratios);
  state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
  state.counters["wall_ratio"] = median(wallRatios);
  state.counters["header_us"] = median(headerNs) / perBlock;
  state.counters["tickets_us"] = median(ticketsNs) / perBlock;
  state.counters["whole_read_us"] = median(wholeNs) / perBlock;
  state.counters["whole_first_ratio"] =
      (median(kamsoNs) - median(headerNs) - median(ticketsNs) + median(wholeNs)) / median(pluginNs);
  state.counters["rounds"] = rounds;
}

BENCHMARK(BM_KamsoCheck)->Arg(1000)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
