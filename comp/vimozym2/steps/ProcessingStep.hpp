// The three kinds of processing step: a request step works on all payload
// blocks of a request, a block step on one block, a block comparison on a
// pair of blocks.
#pragma once

#include <string>
#include <typeinfo>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/steps/ProcessingContext.hpp"
#include "host/IHostErgebnis.hpp"
#include "host/IProcessingParameters.hpp"
#include "host/IProcessingRequest.hpp"

namespace vimo::zym2 {

// Every step answers with a result code of the host's numbering (0 success;
// see ResultCodeMerge.hpp for the codes that let processing go on). A step
// keeps none of its arguments beyond the call and catches nothing: what it
// throws reaches the caller. Steps are owned by the composite or pipeline
// that holds them and are deleted through these interfaces.
//
// countByClassName: how many steps of the class with the run-time type name
// (typeid(...).name()) the step is or holds. A plain step answers 1 for its
// own dynamic class and 0 otherwise, comparing exactly; a step that holds
// children adds their answers.

inline int countIfClassName(const std::type_info& type, const std::string& name) { return name == type.name() ? 1 : 0; }

class IProcessingStep {
 public:
  virtual ~IProcessingStep() = default;
  virtual int execute(vimo::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                      vimo::plugin2::iface::IHostErgebnis& sink) = 0;
  virtual int countByClassName(const std::string& name) const { return countIfClassName(typeid(*this), name); }
};

class INutzdatenProcessingStep {
 public:
  virtual ~INutzdatenProcessingStep() = default;
  virtual int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
                      const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) = 0;
  virtual int countByClassName(const std::string& name) const { return countIfClassName(typeid(*this), name); }
};

class INutzdatenComparison {
 public:
  virtual ~INutzdatenComparison() = default;
  virtual int compare(const ProcessingContext& context, const ZYMDaten& first, const ZYMDaten& other) = 0;
  virtual int countByClassName(const std::string& name) const { return countIfClassName(typeid(*this), name); }
};

}  // namespace vimo::zym2
