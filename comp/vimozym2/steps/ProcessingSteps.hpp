// The composites that run a named list of steps in order: request steps,
// block steps over one block, and comparisons over one pair of blocks.
#pragma once

#include <string>

#include "comp/vimozym2/steps/Composite.hpp"
#include "comp/vimozym2/steps/ProcessingStep.hpp"

namespace vimo::zym2 {

// Request steps in order. Logs at level 1 "Beginne Verarbeitung von " + name,
// for each child i "Beginne " + name + " step[i]" and, after it,
// "Beende " + name + " step[i]: " + the name of its result code, and at the
// end "Beende Verarbeitung von " + name (also after a stop). Returns the
// merged code, 0 without children.
class ProcessingSteps : public Composite<IProcessingStep> {
 public:
  explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}

  int execute(vimo::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
              vimo::plugin2::iface::IHostErgebnis& sink) override;

  const std::string& getName() const { return name_; }

 private:
  std::string name_;
};

// Block steps in order over one block; itself a block step. Only a named
// list logs, at level 1, "Beginne Verarbeitung von " + name before and
// "Beende Verarbeitung von " + name after its children; nothing per child.
class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
 public:
  explicit NutzdatenProcessingSteps(std::string name = "") : name_(std::move(name)) {}

  int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
              const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) override;

  const std::string& getName() const { return name_; }

 private:
  std::string name_;
};

// Comparisons in order over one pair of blocks; itself a comparison. Logs at
// level 1 "Beginne " + name before and "Beende " + name + ", Ergebnis: " +
// the name of the merged code after its children, also for an empty name.
class NutzdatenComparisons : public Composite<INutzdatenComparison> {
 public:
  explicit NutzdatenComparisons(std::string name) : name_(std::move(name)) {}

  int compare(const ProcessingContext& context, const ZYMDaten& first, const ZYMDaten& other) override;

  const std::string& getName() const { return name_; }

 private:
  std::string name_;
};

}  // namespace vimo::zym2
