// The block step that admits or refuses the RABE data of a payload block:
// the RabeId, the VerifikationsId and the ReferenzIds that tie fields to
// uploaded receipts.
#pragma once

#include <cstddef>
#include <string>

#include "comp/vimozym2/steps/ProcessingStep.hpp"

namespace kelbonrules_54_0 {
class IMetaDatenartVZApp;
}

namespace vimo::zym2 {

// The annotation of a container or field of the model that admits no
// ReferenzId on it (on a container: on none of its fields).
inline constexpr const char* kKeineRabeFelderAnnotation = "KEINE_RABE_NUTZDATEN_FELDER";
// The longest VerifikationsId, in bytes.
inline constexpr std::size_t kMaxVerifikationsIdLength = 250;

// Reads the model (borrowed; it must outlive the step) and the block; keeps
// no state between blocks. Every finding is a result code with a log line;
// the sink is not used.
class CheckRabeDaten : public INutzdatenProcessingStep {
 public:
  // `allowed`: whether this pipeline admits RABE data at all; with
  // `checkTestMarker` only for the transfer header's test markers listed in
  // `testMarkers` (joined by "|", see isInPipeList).
  CheckRabeDaten(const kelbonrules_54_0::IMetaDatenartVZApp& meta, bool allowed, bool checkTestMarker,
                 std::string testMarkers);

  // 0 for a block without RABE data (before anything else is looked at) and
  // for well-formed RABE data on fields that admit them. Otherwise, at the
  // first fault: VIMO_IO_READER_RABE_FEHLER (not admitted for this pipeline,
  // test marker or data kind, level 4), VIMO_IO_READER_KEINE_RABEID,
  // VIMO_IO_READER_RABEID_UNGUELTIG, VIMO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG,
  // VIMO_IO_READER_RABE_REFERENZID_UNGUELTIG (no UUID, or a field without
  // value), VIMO_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT,
  // VIMO_IO_READER_RABE_REFERENZIDS_NICHT_EINDEUTIG (the same ReferenzId
  // twice, case ignored), each with a level-1 line naming the block's
  // ticket; VIMO_GLOBAL_INTERNER_FEHLER with a level-4 line when the
  // model has no container or field for a ReferenzId's path, or answers one
  // of another type. Other exceptions of the model and the host pass.
  int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
              const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) override;

 private:
  const kelbonrules_54_0::IMetaDatenartVZApp* meta_;
  bool allowed_;
  bool checkTestMarker_;
  std::string testMarkers_;
};

}  // namespace vimo::zym2
