// The form's data-processing service: reads a transfer document into payload
// blocks, runs the form's pipeline over them and prints them.
#pragma once

#include <cstddef>

#include "comp/vimozym2/services/KelbonDataProcessingService.hpp"
#include "rules-runtime/core/ITQValidator.hpp"

namespace vimo::kamso {

// Read-only after construction: several host threads may call it, each call
// building its own reader or pipeline. Catches nothing: exceptions of the
// reader, the pipeline and the print path reach the host.
class KamsoDataProcessingService : public vimo::zym2::KelbonDataProcessingService {
 public:
  // Borrows the validator and the packed print template (static data of the
  // library); takes ownership of `context` as KelbonDataProcessingService.
  KamsoDataProcessingService(const kelbonrules_54_0::ITQValidator& validator, const unsigned char* printTemplate,
                             std::size_t packedSize, std::size_t unpackedSize,
                             const vimo::zym2::ProcessingInformation& information,
                             vimo::plugin2::iface::IPluginContext* context);

  // readNutzdaten of the request's document with a fresh reader; see
  // NutzdatenReader.hpp for the codes.
  int read(vimo::plugin2::iface::IProcessingRequest& request) override;
  // Not offered: VIMO_GLOBAL_FUNKTION_NICHT_ERLAUBT, whatever the arguments.
  int readSection(vimo::plugin2::iface::IProcessingRequest& request, std::size_t position, std::size_t length) override;
  int checkOnly(vimo::plugin2::iface::IProcessingRequest& request,
                const vimo::plugin2::iface::IDefdatenService& defdaten,
                vimo::plugin2::iface::IHostErgebnis& sink) override;
  // Runs the form's pipeline, named after the transfer header's Datenart,
  // over the blocks of the last read and returns its merged code
  // (VIMO_GLOBAL_ILLEGAL_STATE when the request holds no blocks of this
  // plug-in). Exceptions of the pipeline's construction and run pass.
  int process(vimo::plugin2::iface::IProcessingRequest& request, const vimo::plugin2::iface::IDefdatenService& defdaten,
              vimo::plugin2::iface::IHostErgebnis& sink) override;
  // Prints every block of the last read into its PDF (printRequest of
  // KamsoPrint.hpp, with the held template, list and validator).
  int print(vimo::plugin2::iface::IProcessingRequest& request, const vimo::plugin2::iface::IDefdatenService& defdaten,
            vimo::print2::IPdfRenderer& renderer) override;

  // The packed built-in print template and its two sizes, as given.
  const unsigned char* printTemplate() const { return printTemplate_; }
  std::size_t packedSize() const { return packedSize_; }
  std::size_t unpackedSize() const { return unpackedSize_; }

 private:
  const kelbonrules_54_0::ITQValidator* validator_;
  const unsigned char* printTemplate_;
  std::size_t packedSize_;
  std::size_t unpackedSize_;
};

}  // namespace vimo::kamso
