// What a test of a processing step needs around it: a request of the small
// host with a payload list, the processing context over a host context and
// master data, and the result sink.
#pragma once

#include <memory>
#include <string>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/model/ZYMNutzdatenListe.hpp"
#include "comp/vimozym2/steps/ProcessingContext.hpp"
#include "host/HostContext.hpp"
#include "host/HostDefdaten.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostRequest.hpp"

namespace vimo::zym2::testing {

// Everything borrowed by a step lives here for the length of one test. The
// request holds no payload list until addBlock or setList is called.
struct StepScene {
  kamso::host::ContextRecord record;
  kamso::host::HostContext hostContext{nullptr, &record};
  kamso::host::HostDefdaten defdaten;
  ProcessingContext context{hostContext, defdaten};
  kamso::host::HostRequest request;
  kamso::host::HostErgebnis sink;

  kamso::host::HostParameters& parameters() { return request.parameters; }

  // The request's list of the plug-in's own kind, made on first use.
  ZYMNutzdatenListe& list() {
    auto* own = dynamic_cast<ZYMNutzdatenListe*>(request.getNutzdaten());
    if (own == nullptr) {
      own = new ZYMNutzdatenListe();
      request.setNutzdaten(own);
    }
    return *own;
  }

  // Appends a block with the ticket to the request's list.
  ZYMDaten& addBlock(const std::string& ticket) {
    auto block = std::make_unique<ZYMDaten>("/Kelbon/DatenTeil/Nutzdatenblock/Nutzdaten");
    block->setTicket(ticket);
    ZYMDaten& added = *block;
    list().add(std::move(block));
    return added;
  }
};

// A payload list of another kind than the plug-in's own.
class ForeignNutzdaten : public vimo::plugin2::iface::INutzdaten {
 public:
  void dump() const override {}
};

}  // namespace vimo::zym2::testing
