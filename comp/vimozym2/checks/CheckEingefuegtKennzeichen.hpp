// The block step that refuses payload blocks holding fields the form marks
// as inserted ("eingefuegt": fields the printed form does not show).
#pragma once

#include "comp/vimozym2/checks/PathMemo.hpp"
#include "comp/vimozym2/steps/ProcessingStep.hpp"

namespace kelbonrules_54_0 {
class IMetaDatenartVZApp;
}

namespace vimo::zym2 {

// Looks every entry of the block up in the form's model (borrowed; it must
// outlive the step) and reads the field's "EingefuegtKennzeichen", once per
// path for all blocks of the step; the sink is not used.
class CheckEingefuegtKennzeichen : public INutzdatenProcessingStep {
 public:
  // What the model says of a path.
  enum class Marking { none, inserted, unknown };

  explicit CheckEingefuegtKennzeichen(const kelbonrules_54_0::IMetaDatenartVZApp& meta) : meta_(&meta) {}

  // Examines every entry and logs, at level 4, each field marked "J" or "P";
  // answers VIMO_IO_READER_UNERWARTETE_ELEMENTE when there was one, else 0.
  // An entry the model knows no field for (a group's path, for instance) is
  // logged at level 3 and passed over. A null identifier from the block's
  // iterator and a std::runtime_error of the model end the step with a
  // level-4 line and VIMO_GLOBAL_INTERNER_FEHLER. Other exceptions of the
  // model (boost::bad_any_cast for an answer of another type) pass.
  [[nodiscard]] int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
                            const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) override;

 private:
  const kelbonrules_54_0::IMetaDatenartVZApp* meta_;
  PathMemo<Marking> markings_;
};

}  // namespace vimo::zym2
