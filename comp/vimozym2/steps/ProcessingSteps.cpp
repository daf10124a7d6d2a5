/*
 * Runs named lists of steps and frames the runs with log lines. The three classes differ in what
 * they hand to their children and in how much they log, while order, merging and stopping come
 * from runChildren in the Composite base. An exception from a child skips the closing log lines.
 */
#include "comp/vimozym2/steps/ProcessingSteps.hpp"

#include "comp/vimozym2/base/HostLog.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;

int ProcessingSteps::execute(iface::IProcessingRequest& request, const ProcessingContext& context,
                             iface::IHostErgebnis& sink) {
  hostLog(kLogDetail, classicText("Beginne Verarbeitung von ", name_));
  const int merged = runChildren([&](IProcessingStep& step, std::size_t i) {
    hostLog(kLogDetail, classicText("Beginne ", name_, " step[", i, "]"));
    // The step's own code is kept so that the log shows it before merging; the merged code of the
    // whole list is only returned, not logged here.
    const int code = step.execute(request, context, sink);
    hostLog(kLogDetail, classicText("Beende ", name_, " step[", i, "]: ", vimo::util::errorCodeName(code)));
    return code;
  });
  hostLog(kLogDetail, classicText("Beende Verarbeitung von ", name_));
  return merged;
}

int NutzdatenProcessingSteps::execute(iface::IProcessingParameters& parameters, ZYMDaten& block,
                                      const ProcessingContext& context, iface::IHostErgebnis& sink) {
  // The name defaults to empty, which keeps a list that is run once per block from writing two
  // lines for each of them.
  if (!name_.empty()) {
    hostLog(kLogDetail, classicText("Beginne Verarbeitung von ", name_));
  }
  const int merged = runChildren(
      [&](INutzdatenProcessingStep& step, std::size_t) { return step.execute(parameters, block, context, sink); });
  if (!name_.empty()) {
    hostLog(kLogDetail, classicText("Beende Verarbeitung von ", name_));
  }
  return merged;
}

int NutzdatenComparisons::compare(const ProcessingContext& context, const ZYMDaten& first, const ZYMDaten& other) {
  hostLog(kLogDetail, classicText("Beginne ", name_));
  const int merged = runChildren(
      [&](INutzdatenComparison& comparison, std::size_t) { return comparison.compare(context, first, other); });
  hostLog(kLogDetail, classicText("Beende ", name_, ", Ergebnis: ", vimo::util::errorCodeName(merged)));
  return merged;
}

}  // namespace vimo::zym2
